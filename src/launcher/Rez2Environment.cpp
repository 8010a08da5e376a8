/*
 * Copies facts from Platform::AppInfo and the loaded settings into plain strings for the launcher.
 * Build() checks the content-key parameters as it copies them, so a caller gets either a complete
 * record or an exception. The other functions forward one value each. Nothing is kept between
 * calls.
 */
#include "launcher/Rez2Environment.h"

#include "launcher/Rez2Text.h"
#include "platform/system/AppInfo.h"
#include "platform/system/Settings.h"

namespace Rez2 {
namespace {

// Counts UTF-16 code units, not UTF-8 bytes: "é" takes two bytes but counts as 1, while a
// character outside the basic plane counts as 2 and so fails the one-character check.
std::size_t CodeUnits(const std::string& text) { return Utf8ToUtf16(text).size(); }

}  // namespace

Rez2BuildSettings Rez2Environment::Build() {
  using Platform::Settings;
  Rez2BuildSettings s;
  s.applicationIdentifier = Platform::AppInfo::identifier();
  s.versionText = Platform::AppInfo::version();
  s.keyVersionText = Settings::GetString("contentKey/versionText");
  if (CodeUnits(s.keyVersionText) != 5)
    throw Platform::SettingsError("contentKey.versionText must have five characters");
  const auto& separators = Settings::Get("contentKey/separators");
  // The array test comes first so that the size is only asked of a list, and the size test keeps
  // indexes 0 to 2 in range below.
  if (!separators.is_array() || separators.size() != 3)
    throw Platform::SettingsError("contentKey.separators must list three characters");
  for (std::size_t i = 0; i < 3; ++i) {
    if (!separators[i].is_string() || CodeUnits(separators[i].get<std::string>()) != 1)
      throw Platform::SettingsError("contentKey.separators must list three characters");
    s.keySeparators[i] = separators[i].get<std::string>();
  }
  s.storePagePrefix = Settings::GetString("storePagePrefix", "");
  return s;
}

std::string Rez2Environment::Identifier() { return Platform::AppInfo::identifier(); }
std::string Rez2Environment::VersionText() { return Platform::AppInfo::version(); }
std::string Rez2Environment::PersistentDataPath() { return Platform::AppInfo::persistentDataPath().string(); }
std::string Rez2Environment::CachePath() { return (Platform::AppInfo::persistentDataPath() / "content-cache").string(); }
std::string Rez2Environment::StreamingAssetsPath() { return Platform::AppInfo::streamingAssetsPath().string(); }
std::string Rez2Environment::PlatformName() { return Platform::AppInfo::platformName(); }

}  // namespace Rez2
