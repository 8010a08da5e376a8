// A bundle of named assets held in memory: a zip archive whose entries are asset files
// ("Sprites/Ball_B.png", "layouts/Home.json"). While loaded, Resources searches it first.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/resources/Resources.h"

namespace Platform {

class ZipReader;

class AssetBundle {
 public:
  // Opens the archive and adds the bundle to the loaded ones. Null (with an error naming the
  // bundle) when the bytes are not a zip archive or a bundle of that name is loaded already.
  // An empty name gets a generated one.
  static std::shared_ptr<AssetBundle> LoadFromMemory(std::vector<std::uint8_t> bytes, std::string name = {});
  // Newest first: the order in which Resources searches them.
  static std::vector<std::shared_ptr<AssetBundle>> GetAllLoadedAssetBundles();
  static void UnloadAllAssetBundles();

  ~AssetBundle();
  AssetBundle(const AssetBundle&) = delete;
  AssetBundle& operator=(const AssetBundle&) = delete;

  const std::string& name() const { return name_; }
  bool isLoaded() const { return reader_ != nullptr; }

  // Entry names in archive order.
  std::vector<std::string> GetAllAssetNames() const;
  // True for an entry name, or a name that a registered extension completes.
  bool Contains(std::string_view name) const;

  template <class T>
  std::shared_ptr<T> LoadAsset(std::string_view name) {
    return std::static_pointer_cast<T>(LoadAssetRaw(T::AssetType, name));
  }
  // Null with one warning when absent, unloaded, or the loader fails. Cached per bundle.
  std::shared_ptr<void> LoadAssetRaw(std::string_view type, std::string_view name);

  // The entry that `name` stands for under the extensions of `type`; empty when none.
  std::string ResolveEntry(std::string_view type, std::string_view name) const;
  bool ReadEntry(const std::string& entry, AssetBytes& out) const;

  // Leaves the loaded bundles and frees the archive. Assets already handed out stay valid.
  void Unload();

  // Loads a resolved entry under the asset name it was asked for (cached per bundle).
  std::shared_ptr<void> LoadResolved(std::string_view type, const std::string& entry, const std::string& assetName);

 private:
  AssetBundle() = default;
  std::string name_;
  std::unique_ptr<ZipReader> reader_;
  std::map<std::pair<std::string, std::string>, std::shared_ptr<void>> cache_;
};

}  // namespace Platform
