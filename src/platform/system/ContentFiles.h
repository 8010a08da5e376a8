// Reading whole files: the read-only data by relative name, the writable data folder, or any
// path. Everything goes through SDL_RWFromFile, which on Android also reads the package's
// assets (a relative name there is an asset of the package).
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

class ContentFileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class ContentFiles {
 public:
  // `name` below the read-only data folder (AppInfo::streamingAssetsPath()). A name is
  // relative, '/'-separated and never climbs out with "..": anything else is refused with
  // ContentFileError, as is a file that is missing or cannot be read.
  static std::string ReadContent(std::string_view name);
  // As ReadContent, but a file that cannot be opened or read gives nothing, with `why` (when
  // given) set to the path and the reason; a refused name still throws.
  static std::optional<std::string> TryReadContent(std::string_view name, std::string* why = nullptr);

  // `name` below the writable data folder (AppInfo::persistentDataPath()), checked the same way.
  static std::string ReadData(std::string_view name);
  static std::optional<std::string> TryReadData(std::string_view name, std::string* why = nullptr);

  // `name` below `folder`, checked the same way.
  static std::string ReadIn(const std::filesystem::path& folder, std::string_view name);
  static std::optional<std::string> TryReadIn(const std::filesystem::path& folder, std::string_view name,
                                              std::string* why = nullptr);

  // Any file by its path.
  static std::string ReadFile(const std::filesystem::path& path);
  static std::optional<std::string> TryReadFile(const std::filesystem::path& path, std::string* why = nullptr);
  // The same into bytes, in one read of the file's size; false (with why) when it cannot.
  static bool TryReadBytes(const std::filesystem::path& path, std::vector<uint8_t>& out, std::string* why = nullptr);

  // The file URL that HttpRequest reads `name` of the read-only data from: file:// with the
  // absolute path, or file:<name> when the data is the package's assets (no folder).
  static std::string ContentUrl(std::string_view name);
  // Reads a file URL: file:///<path> (or file://localhost/<path>, or file:/<path>), and
  // file:<name> for a name of the read-only data. Percent escapes are decoded; a URL with
  // another host, a bad escape or a refused name throws ContentFileError.
  static std::string ReadUrl(std::string_view url);

  // Throws ContentFileError unless `name` is a relative name that stays inside its folder.
  static void CheckName(std::string_view name);
};

}  // namespace Platform
