// A loaded content bundle: a zip archive of named assets, held in memory. Loaded bundles are
// registered by name so that a second load of the same name can be found and replaced.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "launcher/Rez2AESTool.h"
#include "launcher/Rez2Asset.h"

namespace Platform {
class ZipReader;
}

namespace Rez2 {

class Rez2AssetBundle {
 public:
  // Opens the archive bytes; throws Platform::ArchiveError when they are not an archive.
  static std::shared_ptr<Rez2AssetBundle> LoadFromMemory(const std::string& name, Bytes archive);
  // A loaded (and not unloaded) bundle of that name, or null.
  static std::shared_ptr<Rez2AssetBundle> FindLoaded(const std::string& name);
  ~Rez2AssetBundle();

  const std::string& name() const { return name_; }
  bool isUnloaded() const { return unloaded_; }
  // Drops the bundle from the registry; with `unloadAllLoadedObjects` its archive is freed.
  void Unload(bool unloadAllLoadedObjects);

  const std::vector<std::string>& GetAllAssetNames() const;
  // Entries with a scene extension (".scene", ".unity").
  std::vector<std::string> GetAllScenePaths() const;
  // The entry of an asset: the exact entry name, else the first entry whose file name, or
  // whose file name without its extension, equals `asset` ignoring case; entries are limited
  // to the given extensions when any are given. None when there is no such entry.
  std::optional<std::string> FindEntry(std::string_view asset, std::span<const std::string_view> extensions = {}) const;
  static std::optional<std::string> FindEntryIn(const std::vector<std::string>& entries, std::string_view asset,
                                                std::span<const std::string_view> extensions = {});
  // The entry's bytes; throws Rez2Error when the bundle is unloaded or the entry is missing.
  Bytes ReadEntry(const std::string& entry) const;
  // The asset of that kind read from `entry`, read once and then held by the bundle.
  std::shared_ptr<const Rez2Asset> HeldAsset(Rez2AssetKind kind, const std::string& entry, const std::string& name);

 private:
  Rez2AssetBundle() = default;
  std::string name_;
  std::unique_ptr<Platform::ZipReader> reader_;
  bool unloaded_ = false;
  std::map<std::pair<Rez2AssetKind, std::string>, std::shared_ptr<const Rez2Asset>> held_;
};

}  // namespace Rez2
