// The facade over the launcher tables: each loaded on first use, values looked up by key.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "launcher/Rez2Config.h"
#include "launcher/Rez2ConfigTables.h"
#include "platform/engine/ResetHooks.h"

namespace Rez2 {

class Rez2ConfigTool {
 public:
  // The table, loaded first if it has not been. A failed first load is logged and leaves an
  // empty table until the next update.
  static LaunchConfig& GetLaunchConfig();
  static SDKTokenConfig& GetSDKTokenConfig();
  static WebConfig& GetWebConfig();
  static FamilyConfig& GetFamilyConfig();

  // Read the table's file again and replace the held table; errors are raised.
  static void UpdateLaunchConfig();
  static void UpdateSDKTokenConfig();
  static void UpdateWebConfig();
  static void UpdateFamilyConfig();

  // The trimmed value of the trimmed key; the empty string on any failure.
  static std::string GetLaunchConfig2Key(const std::string& key);
  static std::string GetSDKTokenConfig2Key(const std::string& key);
  static std::string GetWebConfig2Key(const std::string& key);

  static const std::vector<FamilyConfig::Row>& GetFamilyList();
  // Plain text of an enciphered configuration text.
  static std::string GetOriginalText(const std::string& text);
  // The named JSON configuration, created and remembered on first request.
  static Rez2Config& GetConfig(const std::string& keyname);

  // The named JSON configuration "WebConfig" and the token dictionary.
  static Rez2Config& WebConfigJson();
  static Rez2SDKTokenDicer& SDKTokenDicer();

  // Forgets every held table and configuration (on Application::Reset()).
  static void Reset();
  static inline const bool resetHooked_ = Platform::ResetHooks::Add(&Reset);
};

}  // namespace Rez2
