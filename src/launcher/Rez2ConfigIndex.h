// Signed releases cover the configuration files too: beside the manifest a release holds an
// index of its configuration files (stored key -> SHA-256, the manifest's JSON form) and the
// index's signature. With a release key set, a configuration file from a server is saved only
// when the signed index names it with its digest.
#pragma once

#include <optional>
#include <string>

#include "launcher/Rez2AESTool.h"
#include "launcher/Rez2Manifest.h"
#include "platform/engine/ResetHooks.h"
#include "platform/engine/Routine.h"

namespace Rez2 {

class Rez2ConfigIndex {
 public:
  // The index's stored name (the manifest's with ".configs") and its signature's (".sig").
  static std::string IndexName();
  static std::string SignatureName();

  // True without a release key or from the packaged folder; otherwise when the signed index
  // (fetched once a run) lists `key` with the digest of `body`. Refusals are logged.
  static Platform::Task<bool> Admits(std::string key, const Bytes& body);

 private:
  static Platform::Task<std::optional<Rez2Dic>> Fetch(Bytes publicKey);
  static std::optional<Rez2Dic> index_;
  static bool fetched_, fetching_;
  static void Reset();
  static inline const bool resetHooked_ = Platform::ResetHooks::Add(&Reset);
};

}  // namespace Rez2
