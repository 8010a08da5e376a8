/*
 * Turns launcher happenings into attribution events. The Send methods build a parameter list,
 * SendByKey looks up the token, and PutEvent tracks the event and logs it. StartTime links a
 * stage's start to its end, from which the duration is taken.
 */
#include "launcher/ads/Rez2AdjustManager.h"

#include "launcher/Rez2ConfigTool.h"
#include "platform/analytics/LocalAttribution.h"
#include "platform/system/Clock.h"
#include "platform/system/Log.h"

namespace Rez2 {
namespace {

// Gives "0" for IV and "1" for RV, so renumbering the enum changes what is reported.
std::string TypeText(Rez2AdsType type) { return std::to_string(static_cast<int>(type)); }

}  // namespace

Rez2AdjustManager::Rez2AdjustManager() : StartTime(Platform::Clock::Now()) {}

// Instance() creates the manager if it does not exist yet.
void Rez2AdjustManager::ResetInstance() { Instance().StartTime = Platform::Clock::Now(); }

void Rez2AdjustManager::InitConfig() {
  const std::string appToken = Rez2ConfigTool::GetSDKTokenConfig2Key("adjustID");
  if (appToken.empty()) return;
  Platform::AttributionConfig config(appToken, Platform::AttributionEnvironment::Production);
  config.logLevel = Platform::AttributionLogLevel::Verbose;
  config.logDelegate = [](const std::string& line) { Platform::Log::Info(line); };
  Platform::LocalAttribution::Start(config);
}

void Rez2AdjustManager::PutEvent(const std::string& eventToken, const Parameters& list) {
  Platform::AttributionEvent event(eventToken);
  for (const auto& [name, value] : list) event.AddCallbackParameter(name, value);
  Platform::LocalAttribution::TrackEvent(event);
  Platform::Log::Info("Event: " + eventToken);
}

void Rez2AdjustManager::PutEvent(const std::string& eventToken) { PutEvent(eventToken, {}); }

bool Rez2AdjustManager::SendByKey(const std::string& key, const Parameters& list) {
  const std::string token = Rez2ConfigTool::GetSDKTokenConfig2Key(key);
  if (token.empty()) return false;
  PutEvent(token, list);
  return true;
}

void Rez2AdjustManager::SendAdEvent(const std::string& desc, Rez2AdsType type) {
  SendByKey("ad", {{"id", desc}, {"type", TypeText(type)}});
}

void Rez2AdjustManager::SendNoAdEvent(const std::string& desc, Rez2AdsType type) {
  SendByKey("noad", {{"id", desc}, {"type", TypeText(type)}});
}

void Rez2AdjustManager::SendOpenEvent() { SendByKey("open"); }

void Rez2AdjustManager::SendStageStartEvent(int level) {
  // Set before the token lookup, so the clock restarts even when no event is sent.
  StartTime = Platform::Clock::Now();
  SendByKey("stage_start", {{"id", std::to_string(level)}});
}

void Rez2AdjustManager::SendStageEndEvent(int level, bool result) {
  // Whole seconds, cut off: 12.9 s gives 12. Without a stage start, the time runs from creation or
  // the last reset.
  const int64_t seconds = (Platform::Clock::Now() - StartTime).Ticks() / Platform::TimeSpan::TicksPerSecond;
  // `level` is widened before adding 1, so the largest int does not overflow.
  SendByKey("stage_end", {{"id", std::to_string(level)},
                          {"next_stage_id", std::to_string(static_cast<int64_t>(level) + 1)},
                          {"time", std::to_string(seconds)},
                          {"result", result ? "3" : "0"}});
}

}  // namespace Rez2
