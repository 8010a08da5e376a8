// Facts about the running application (identifier, version, platform, data folders) and the
// two device services the game asks for: opening a URL and vibrating.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace Platform {

class AppInfo {
 public:
  // Loads `settingsPath` (Settings::Load) and takes the identifier, product name and version
  // from it, then applies the folder overrides that are not empty. Throws SettingsError for a
  // broken settings file and std::invalid_argument for an identifier unfit for a folder name.
  static void Configure(const std::filesystem::path& settingsPath,
                        const std::filesystem::path& dataDir = {},
                        const std::filesystem::path& contentDir = {});

  static const std::string& identifier();
  static const std::string& version();
  static const std::string& productName();
  // The runtime platform as SDL names it: "Linux", "Android", ...
  static std::string platformName();

  // The writable data folder: the override; else the folder at $XDG_DATA_HOME/<identifier>
  // (~/.local/share/<identifier>) when it exists; else SDL_GetPrefPath's folder for the
  // identifier (the same place on Linux, the app's storage on Android). Created when first
  // asked for. Throws std::runtime_error when it cannot be made, std::logic_error when there
  // is neither an override nor an identifier.
  static std::filesystem::path persistentDataPath();
  // The read-only data folder: the override, else data/ beside the executable; on Android an
  // empty path, the package's assets (ContentFiles reads names below it).
  static std::filesystem::path streamingAssetsPath();

  // Used by main() and tests; an empty value restores the default.
  static void SetIdentifier(std::string_view identifier);
  static void SetVersion(std::string_view version);
  static void SetProductName(std::string_view name);
  static void SetPersistentDataPath(const std::filesystem::path& path);
  static void SetStreamingAssetsPath(const std::filesystem::path& path);
  // Forgets every value and override.
  static void Reset();

  // Opens an http(s) address in the system's browser when a display is up; headless, or for
  // any other scheme, it only writes a log line. Returns whether the browser was asked.
  static bool OpenURL(std::string_view url);
  // Desktop phones do not vibrate: writes a log line.
  static void Vibrate();
};

}  // namespace Platform
