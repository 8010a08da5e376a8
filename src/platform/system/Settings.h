// The build settings file (settings.json) shared by the program and the packing tool:
// application identifier, version text, content-key parameters and addresses. It never
// holds credentials.
#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Platform {

class SettingsError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Settings {
 public:
  // Reads and parses the file; throws SettingsError (naming the file and the fault) when it
  // is missing, unreadable, not JSON or not a JSON object. A failed load keeps what was
  // loaded before.
  static void Load(const std::filesystem::path& path);
  static bool IsLoaded();
  static const std::filesystem::path& Path();
  static void Clear();

  // Paths name nested members with '/', e.g. "contentKey/versionText"; a number selects an
  // array element ("contentKey/separators/0").
  static bool Has(std::string_view path);
  // Throws SettingsError when nothing is loaded or the path is missing.
  static const nlohmann::json& Get(std::string_view path);
  // Throw SettingsError when the value is missing or of another type.
  static std::string GetString(std::string_view path);
  static int GetInt(std::string_view path);
  static bool GetBool(std::string_view path);
  // Return `fallback` when the value is missing; throw SettingsError when it has another type
  // or nothing is loaded.
  static std::string GetString(std::string_view path, std::string_view fallback);
  static int GetInt(std::string_view path, int fallback);
  static bool GetBool(std::string_view path, bool fallback);

  static const nlohmann::json& Root();
};

}  // namespace Platform
