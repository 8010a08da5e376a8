// A headless engine with in-memory preferences, a fixed clock, a token table that gives every
// key the token "tok_<key>", the ad network reset, and the event log in a temporary folder.
#pragma once

#include <nlohmann/json.hpp>

#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "ads_analytics/MaxManager.h"
#include "launcher/Rez2ConfigTool.h"
#include "launcher/ads/Rez2MaxManager.h"
#include "platform/ads/SimulatedAdNetwork.h"
#include "platform/analytics/LocalAnalytics.h"
#include "platform/analytics/LocalAppAnalytics.h"
#include "platform/analytics/LocalAttribution.h"
#include "platform/system/Clock.h"
#include "platform/system/Log.h"
#include "platform/system/PlayerPrefs.h"
#include "support/GameHarness.h"
#include "support/TempFolder.h"

// Every key of the game's and the launcher's event tables, and the SDK ids.
inline const std::vector<std::string>& AllTokenKeys() {
  // The lambda runs once, on the first call. Later calls return a reference to the same vector.
  static const std::vector<std::string> keys = [] {
    std::vector<std::string> k = {"adjustID", "maxID", "maxRV", "maxINT", "open", "close", "ad", "noad",
                                  "stage_start", "stage_end"};
    // Six levels by four steps give 24 keys, from task100_1 to task2500_4.
    for (const char* level : {"100", "150", "250", "500", "1000", "2500"})
      for (int i = 1; i <= 4; ++i) k.push_back(std::string("task") + level + "_" + std::to_string(i));
    for (int i = 1; i <= 4; ++i) {
      k.push_back("A_task_" + std::to_string(i));
      k.push_back("W_task_" + std::to_string(i));
    }
    for (const char* gold : {"10", "20", "50", "80", "100", "200", "500", "1000", "2000"})
      k.push_back(std::string("GOLD_") + gold);
    for (const char* s : {"iPhone_10", "iPhone_20", "iPhone_30", "cashbuy_120", "cashbuy_240", "goldbuy_120",
                          "goldbuy_240", "Daily_reward", "1card", "2card", "4card", "upWithdraw_Click",
                          "upWithdraw_OK", "upPUZZLE_Click", "upPUZZLE_OK", "upTask_Click", "upTask_OK",
                          "A_OpenApp", "A_CloseApp", "A_ADS", "A_NoADS", "A_Stage_start_TOKEN", "A_Stage_end_TOKE",
                          "A_ClickCash", "A_WheelSpin", "A_NotWheelSpin", "A_TriggerDownload", "A_SelDownload"})
      k.push_back(s);
    for (int i = 1; i <= 7; ++i) k.push_back("guide_" + std::to_string(i));
    return k;
  }();
  return keys;
}

// One parsed line of the event log. ordered_json keeps the parameters in the order they were
// written, so a test can compare params.dump() with an exact string.
struct TrackedEvent {
  std::string sdk;
  std::string name;  // the token (attribution) or the event name (analytics)
  nlohmann::ordered_json params;
};

class AnalyticsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    TestSupport::StartEngine();
    Platform::Log::SetConsoleEnabled(false);
    // The sink holds a pointer to this fixture, so TearDown has to clear the sinks before the
    // fixture is destroyed.
    Platform::Log::AddSink([this](Platform::Log::Level, const std::string& text) { logLines.push_back(text); });
    Platform::PlayerPrefs::OpenInMemory();
    // Log lines carry this time, which lets a test compare whole lines as text.
    Platform::Clock::Set(Platform::DateTime(2024, 3, 7, 12, 0, 0));
    Platform::LocalAnalytics::Reset();
    Platform::LocalAnalytics::SetOutputFile(folder / "events.jsonl");
    UseTokens(AllTokenKeys(), {});
  }
  void TearDown() override {
    // The engine stops first, while the preferences, the clock and the log sink set up above are
    // still in place for whatever runs during its shutdown.
    TestSupport::StopEngine();
    Platform::LocalAnalytics::Reset();
    Platform::PlayerPrefs::Close();
    Platform::Clock::UseSystem();
    Platform::Log::ClearSinks();
    Platform::Log::SetConsoleEnabled(true);
  }

  // The token table: "tok_<key>" for every key of `keys` except those in `without`.
  static void UseTokens(const std::vector<std::string>& keys, const std::vector<std::string>& without) {
    std::string csv = "参数,数值,说明\n";
    // A key in `without` gets no row at all, not a row with an empty value. For maxRV the row is
    // "maxRV,tok_maxRV," with the last column left empty.
    for (const std::string& key : keys)
      if (std::find(without.begin(), without.end(), key) == without.end()) csv += key + ",tok_" + key + ",\n";
    // Reset comes before Load because a test may call this a second time, after SetUp has already
    // loaded the full table.
    Rez2::Rez2ConfigTool::Reset();
    Rez2::Rez2ConfigTool::GetSDKTokenConfig().Load(csv);
  }

  // Reads the log again from its start and builds a new vector on each call. A log that does not
  // exist yet gives an empty vector, and a malformed line throws. Rotated files such as
  // events.1.jsonl are not read.
  std::vector<TrackedEvent> Tracked() const {
    std::vector<TrackedEvent> out;
    std::ifstream in(folder / "events.jsonl");
    std::string line;
    while (std::getline(in, line)) {
      const auto json = nlohmann::ordered_json::parse(line);
      // The two SDKs write the name under different keys, and at() throws on a missing one, so the
      // sdk field decides which key to ask for.
      const bool attribution = json.at("sdk") == "attribution";
      out.push_back({json.at("sdk"), json.at(attribution ? "token" : "event"), json.at("params")});
    }
    return out;
  }
  // The tokens written so far, in order.
  std::vector<std::string> Tokens() const {
    std::vector<std::string> out;
    for (const TrackedEvent& e : Tracked()) out.push_back(e.name);
    return out;
  }

  TestSupport::TempFolder folder;
  std::vector<std::string> logLines;
};
