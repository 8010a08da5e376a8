// What the launcher needs to know about the build and the running application: the shared
// build settings (identifier, version text, content-key parameters, store prefix), the data
// folders and the platform name. All of it comes from the platform's settings and app facts.
#pragma once

#include <array>
#include <string>

namespace Rez2 {

struct Rez2BuildSettings {
  std::string applicationIdentifier;
  std::string versionText;
  std::string keyVersionText;                // five characters
  std::array<std::string, 3> keySeparators;  // one character each
  std::string storePagePrefix;
};

class Rez2Environment {
 public:
  // The settings in force, read from the loaded settings file and the app facts. Throws
  // Platform::SettingsError when a key is missing or the key parameters have the wrong length.
  static Rez2BuildSettings Build();

  static std::string Identifier();
  static std::string VersionText();
  // Writable data folder (the cache) and read-only application data (packaged content).
  static std::string PersistentDataPath();
  // The content cache: a folder of its own inside the writable data, apart from the player's
  // records, logs and event log.
  static std::string CachePath();
  static std::string StreamingAssetsPath();
  // The platform's name as the engine spells it ("Linux", "Android").
  static std::string PlatformName();
};

}  // namespace Rez2
