// Assets by name: searched in the loaded asset bundles (newest first), then in the read-only
// data folder, with the extensions registered for the asset type ("Sprites/Ball_B" ->
// "Sprites/Ball_B.png"). Each type registers one loader that turns bytes into the asset.
// Loaded assets are cached until ClearCache; a miss returns null with one warning.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

using AssetBytes = std::vector<std::uint8_t>;
// Makes an asset from a file's bytes; `name` is the name it was asked for. Returns null or
// throws (std::exception) when the bytes are not a valid asset.
using AssetLoader = std::function<std::shared_ptr<void>(const AssetBytes& bytes, const std::string& name)>;

class AssetBundle;

class Resources {
 public:
  // Registers (or replaces) the loader of an asset type. `extensions` are tried in order
  // when a name has none of them; an empty list means the name must be the full file name.
  static void RegisterLoader(std::string type, AssetLoader loader, std::vector<std::string> extensions = {});
  static bool HasLoader(std::string_view type);
  static const std::vector<std::string>& Extensions(std::string_view type);

  // Asset types declare `static constexpr std::string_view AssetType`.
  template <class T>
  static std::shared_ptr<T> Load(std::string_view name) {
    return std::static_pointer_cast<T>(LoadRaw(T::AssetType, name));
  }
  // Null (with one warning) when there is no such asset, no loader or the loader fails.
  static std::shared_ptr<void> LoadRaw(std::string_view type, std::string_view name);
  // As LoadRaw, but a missing asset is not reported (the caller reports it in its own terms).
  // A file that exists and fails to load is still reported.
  static std::shared_ptr<void> TryLoadRaw(std::string_view type, std::string_view name);

  // Runs the loader of `type` on bytes; a failure is reported naming `source`. Null on failure.
  static std::shared_ptr<void> Decode(std::string_view type, const std::string& name, const AssetBytes& bytes,
                                      const std::string& source);

  // The raw bytes of a file by its full name (bundles first, then the folder); empty when
  // there is none. `source` receives where it came from, for messages.
  static bool ReadBytes(std::string_view fileName, AssetBytes& out, std::string* source = nullptr);

  // The read-only data folder: the one set here (tests), else AppInfo::streamingAssetsPath().
  static void SetFolder(const std::filesystem::path& folder);
  static std::filesystem::path Folder();

  // Forgets cached assets (all of them, or those that came from one bundle).
  static void ClearCache();
  static void ForgetBundle(const AssetBundle* bundle);
  // Forgets the cache, the folder override and the warnings given; loaders stay.
  static void Reset();

  // A resource name that stays inside its folder: relative, no "..", no empty part, no '\'.
  static bool IsSafeName(std::string_view name);
};

}  // namespace Platform
