/*
 * Keeps downloaded bundles as files in a cache and turns them into loaded bundles shared by the
 * whole process. Bytes go in through WriteCacheFile and come back through GetAB; LoadLocalAB2File
 * compares them with their value in fdic before it deciphers and loads them. A bundle can
 * therefore load only when fdic, or the manifest file in the cache, names it. Results, failed ones
 * included, are kept in assetBundle, which Reset empties together with the rest of the state.
 */
#include "launcher/Rez2LoadAB2File.h"

#include "launcher/Rez2Error.h"
#include "launcher/Rez2LoadAB2Config.h"
#include "launcher/Rez2ReleaseSignature.h"
#include "launcher/Rez2SafeName.h"
#include "platform/system/AtomicFile.h"
#include "platform/system/ContentFiles.h"
#include "platform/system/Log.h"

namespace Rez2 {

std::map<std::string, Rez2AB2FileInfo> Rez2LoadAB2File::abFileInfo;
std::map<std::string, std::shared_ptr<Rez2AssetBundle>> Rez2LoadAB2File::assetBundle;
std::vector<std::string> Rez2LoadAB2File::updatelist;
Rez2Dic Rez2LoadAB2File::wdic;
Rez2Dic Rez2LoadAB2File::fdic;

bool Rez2LoadAB2File::WriteCacheFile(const std::string& key, const Bytes& bytes) {
  // The key becomes part of a path, so a refused name has to stop here, before GetFilePath is
  // asked for it.
  if (!IsSafeStoredName(key, "cache file name")) return false;
  try {
    // A warm start downloads the same files again: those already there as they are stay untouched.
    Platform::AtomicFile::WriteIfChanged(Rez2LoadAB2Config::GetFilePath(key),
                                         std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    return true;
  } catch (const std::exception& e) {
    // A failed write becomes a log line and false, so DoSaveAssetBundle and SaveManifest need no
    // handler for it.
    Platform::Log::Error("保存失败 {}: {}", key, e.what());
    return false;
  }
}

// Both parameters are taken by value: the coroutine's frame then owns them, while references could
// dangle once the caller goes on during a suspension.
Platform::Task<bool> Rez2LoadAB2File::DoSaveAssetBundle(std::string key, Bytes bytes) {
  Platform::Log::Info("保存~~~~~ " + key);
  if (!WriteCacheFile(key, bytes)) co_return false;
  Platform::Log::Info("保存~~~~~完毕  " + key);
  co_await Platform::Wait::Seconds(0.5);
  co_return true;
}

void Rez2LoadAB2File::SaveManifest() {
  const std::string json = fdic.ToJson();
  const std::string key = Rez2LoadAB2Config::Manifest();
  Platform::Log::Info("保存~~~~~ " + key);
  if (WriteCacheFile(key, Bytes(json.begin(), json.end()))) Platform::Log::Info("保存~~~~~完毕  " + key);
}

std::optional<Bytes> Rez2LoadAB2File::GetAB(const std::string& name) {
  if (!IsSafeStoredName(name, "cache file name")) return std::nullopt;
  const auto bytes = Platform::ContentFiles::TryReadFile(Rez2LoadAB2Config::GetFilePath(name));
  if (!bytes) return std::nullopt;
  return Bytes(bytes->begin(), bytes->end());
}

const std::string* Rez2LoadAB2File::LocalValue(const std::string& name) {
  // An empty fdic counts as not read yet, so while the cached manifest is missing, unreadable or
  // without members, each call tries the file again.
  if (fdic.empty()) {
    // No comparison ran in this process yet (the manifest could not be fetched): the cache's
    // own manifest says what its files are.
    if (auto bytes = GetAB(Rez2LoadAB2Config::Manifest())) {
      try {
        if (auto parsed = Rez2Dic::Parse(std::string(bytes->begin(), bytes->end()))) fdic = std::move(*parsed);
      } catch (const std::exception& e) {
        Platform::Log::Error("local manifest unreadable: {}", e.what());
      }
    }
  }
  // The pointer leads into fdic's own entries; clearing or replacing fdic, or adding a name to it,
  // can invalidate it.
  return fdic.Find(name);
}

std::shared_ptr<Rez2AssetBundle> Rez2LoadAB2File::LoadLocalAB2File(const std::string& name) {
  // A hit is returned even when it is null, so a bundle that failed once is not tried again while
  // its entry stays in the map.
  if (auto it = assetBundle.find(name); it != assetBundle.end()) return it->second;
  // A bundle found here is loaded but has no entry in the map; it is unloaded before a second one
  // of the same name is made.
  if (auto other = Rez2AssetBundle::FindLoaded(name)) {
    Platform::Log::Warn("重复的bundle.name: " + name);
    other->Unload(true);
  }
  std::shared_ptr<Rez2AssetBundle> bundle;
  try {
    auto bytes = GetAB(name);
    if (!bytes) throw Rez2Error("bundle " + name + " is not in the cache");
    const std::string* expected = LocalValue(name);
    if (!expected) throw Rez2Error("bundle " + name + " is not in the local manifest");
    // The manifest value is the digest of the stored, still enciphered bytes, so this check comes
    // before AesDecrypt.
    if (!MatchesManifestValue(*expected, *bytes)) throw Rez2Error("bundle " + name + " does not match the local manifest");
    bundle = Rez2AssetBundle::LoadFromMemory(name, Rez2AESTool::AesDecrypt(*bytes, Rez2AESTool::ContentKey()));
  } catch (const std::exception& e) {
    Platform::Log::Error("bundle {} not loaded: {}", name, e.what());
  }
  assetBundle[name] = bundle;
  return bundle;
}

void Rez2LoadAB2File::Reset() {
  abFileInfo.clear();
  // Other holders may share these pointers, so clearing the map alone might leave bundles loaded.
  // Null entries stand for failed loads and are skipped.
  for (auto& [name, bundle] : assetBundle)
    if (bundle) bundle->Unload(true);
  assetBundle.clear();
  updatelist.clear();
  wdic.clear();
  fdic.clear();
}

}  // namespace Rez2
