// The process-wide cache state: per-file states of this run, loaded bundles, the update list
// and the remote and local manifests; cache writes and reads.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "launcher/Rez2AB2FileInfo.h"
#include "launcher/Rez2AESTool.h"
#include "launcher/Rez2AssetBundle.h"
#include "launcher/Rez2Manifest.h"
#include "platform/engine/ResetHooks.h"
#include "platform/engine/Routine.h"

namespace Rez2 {

class Rez2LoadAB2File {
 public:
  static std::map<std::string, Rez2AB2FileInfo> abFileInfo;
  static std::map<std::string, std::shared_ptr<Rez2AssetBundle>> assetBundle;  // null: failed
  static std::vector<std::string> updatelist;
  static Rez2Dic wdic;  // remote manifest of this run
  static Rez2Dic fdic;  // local manifest: what the cache holds

  static bool CheckInNeedUpDate() { return !updatelist.empty(); }
  // Writes fdic as the local manifest (atomically, before it returns).
  static void SaveManifest();
  // Writes a cache file, then waits half a second. False when the name is unsafe or the
  // write fails; the old file is then kept.
  static Platform::Task<bool> DoSaveAssetBundle(std::string key, Bytes bytes);
  // The synchronous, atomic part of DoSaveAssetBundle: a temporary file moved into place.
  static bool WriteCacheFile(const std::string& key, const Bytes& bytes);
  // Bytes of a cached file; none when it is missing, unreadable or the name is unsafe.
  static std::optional<Bytes> GetAB(const std::string& name);
  // The loaded bundle (deciphered in memory), or null; failures are remembered.
  // A bundle is loaded only when its cached bytes match its value in the local manifest.
  static std::shared_ptr<Rez2AssetBundle> LoadLocalAB2File(const std::string& name);
  // The local manifest's value of `name` (fdic, read from the cache when still empty).
  static const std::string* LocalValue(const std::string& name);

  // Forgets the state of this run (on Application::Reset()).
  static void Reset();
  static inline const bool resetHooked_ = Platform::ResetHooks::Add(&Reset);
};

}  // namespace Rez2
