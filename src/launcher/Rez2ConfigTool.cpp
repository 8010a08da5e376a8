/*
 * Holds the launcher tables and JSON configurations and creates them when first asked for. The
 * table getters go through Get, which calls Update on an empty slot and logs its errors; the
 * public update methods call Update directly and let errors out. Key lookups build on the getters,
 * so they can trigger a load too. References handed out point into the shared state and end when
 * that table is updated or Reset runs.
 */
#include "launcher/Rez2ConfigTool.h"

#include "launcher/Rez2AESTool.h"
#include "launcher/Rez2LoadConfig2Downloader.h"
#include "launcher/Rez2Text.h"
#include "platform/system/Log.h"

namespace Rez2 {
namespace {

// Everything held sits in this one struct, so Reset can clear it with a single assignment; state
// kept elsewhere would survive.
struct State {
  std::unique_ptr<LaunchConfig> launch;
  std::unique_ptr<SDKTokenConfig> sdkToken;
  std::unique_ptr<WebConfig> web;
  std::unique_ptr<FamilyConfig> family;
  std::unique_ptr<Rez2Config> webJson;
  std::unique_ptr<Rez2SDKTokenDicer> dicer;
  std::map<std::string, std::unique_ptr<Rez2Config>> configMap;
};

State& S() {
  static State state;
  return state;
}

// Reads and deciphers first; only then is the held table replaced (by an empty one when the
// text does not parse).
template <class Table>
void Update(std::unique_ptr<Table>& held, const char* name) {
  const std::string text = AesDecryptConfig::GetText(Rez2LoadConfig2Downloader::GetConfigText(name));
  held = std::make_unique<Table>();
  held->Load(text);
}

template <class Table>
Table& Get(std::unique_ptr<Table>& held, const char* name) {
  if (!held) {
    try {
      Update(held, name);
    } catch (const std::exception& e) {
      Platform::Log::Warn("launcher table {} not loaded: {}", name, e.what());
      // Update may have stored an empty table before Load threw, so one is made only when the slot
      // is still null. The filled slot also stops further load attempts.
      if (!held) held = std::make_unique<Table>();
    }
  }
  return *held;
}

template <class Table>
std::string Value(Table& table, const std::string& key) {
  // Find_参数 exists only on the key/value tables, so this does not compile for FamilyConfig. A
  // missing key and a blank value both give an empty string.
  const auto row = table.Find_参数(Trim(key));
  return row ? Trim(row->数值) : std::string();
}

}  // namespace

LaunchConfig& Rez2ConfigTool::GetLaunchConfig() { return Get(S().launch, "LaunchConfig"); }
SDKTokenConfig& Rez2ConfigTool::GetSDKTokenConfig() { return Get(S().sdkToken, "SDKTokenConfig"); }
WebConfig& Rez2ConfigTool::GetWebConfig() { return Get(S().web, "WebConfig"); }
FamilyConfig& Rez2ConfigTool::GetFamilyConfig() { return Get(S().family, "FamilyConfig"); }

void Rez2ConfigTool::UpdateLaunchConfig() { Update(S().launch, "LaunchConfig"); }
void Rez2ConfigTool::UpdateSDKTokenConfig() { Update(S().sdkToken, "SDKTokenConfig"); }
void Rez2ConfigTool::UpdateWebConfig() { Update(S().web, "WebConfig"); }
void Rez2ConfigTool::UpdateFamilyConfig() { Update(S().family, "FamilyConfig"); }

std::string Rez2ConfigTool::GetLaunchConfig2Key(const std::string& key) { return Value(GetLaunchConfig(), key); }
std::string Rez2ConfigTool::GetSDKTokenConfig2Key(const std::string& key) { return Value(GetSDKTokenConfig(), key); }
std::string Rez2ConfigTool::GetWebConfig2Key(const std::string& key) { return Value(GetWebConfig(), key); }

const std::vector<FamilyConfig::Row>& Rez2ConfigTool::GetFamilyList() { return GetFamilyConfig().GetRowList(); }

std::string Rez2ConfigTool::GetOriginalText(const std::string& text) { return AesDecryptConfig::GetText(text); }

Rez2Config& Rez2ConfigTool::GetConfig(const std::string& keyname) {
  // Only the object is made here; its file is read at the first nConfig call.
  auto& slot = S().configMap[keyname];
  if (!slot) slot = std::make_unique<Rez2Config>(keyname);
  return *slot;
}

// Uses the same logical file name as GetWebConfig but reads it as JSON, and is a separate object
// from the one GetConfig would make for that name.
Rez2Config& Rez2ConfigTool::WebConfigJson() {
  if (!S().webJson) S().webJson = std::make_unique<Rez2Config>("WebConfig");
  return *S().webJson;
}

Rez2SDKTokenDicer& Rez2ConfigTool::SDKTokenDicer() {
  if (!S().dicer) S().dicer = std::make_unique<Rez2SDKTokenDicer>();
  return *S().dicer;
}

void Rez2ConfigTool::Reset() { S() = State(); }

}  // namespace Rez2
