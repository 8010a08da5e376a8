// Configuration files and icons fetched by name (no manifest), the lookup of stored
// configuration text, and the launch switches.
#pragma once

#include <optional>
#include <string>

#include "launcher/Rez2AESTool.h"
#include "platform/engine/Routine.h"

namespace Rez2 {

class Rez2LoadConfig2Downloader {
 public:
  // Fetches Config/<name>.bytes (stored names) into the cache.
  static Platform::Task<bool> DownloadFileConfig(std::string Name);
  // Fetches Icon/<name> from the platform folder into the cache.
  static Platform::Task<bool> DownloadIcon(std::string Name);
  // The cached icon's image bytes; none when it is not cached or cannot be read.
  static Platform::Task<std::optional<Bytes>> GetIcon(std::string Name);

  // The stored (enciphered) text: the downloaded copy in the writable data folder, else the
  // built-in resource. Throws Rez2Error when neither exists or the name is unsafe.
  static std::string GetConfigText(const std::string& Name);
  // A built-in configuration resource: Resources/<resource>, else Resources/<resource>.bytes
  // of the read-only data; nothing when neither can be read.
  static std::optional<std::string> ReadBuiltInResource(const std::string& resource);

  static bool Config2IsGotoB();
  static bool Config2IsGotoUpdate();
  static bool Config2IsShowFamily();
};

}  // namespace Rez2
