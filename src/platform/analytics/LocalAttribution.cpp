/*
 * Writes tracked events to the local analytics log, but only once a configuration exists. A single
 * function-local State holds the config and the queue, and an empty config means not started.
 * Until then TrackEvent queues; Start sets the config and flushes the queue through the same Write
 * that later events reach directly. SdkLog needs the config's delegate, so messages before the
 * start go to Log instead.
 */
#include "platform/analytics/LocalAttribution.h"

#include <algorithm>
#include <deque>
#include <optional>

#include "platform/analytics/LocalAnalytics.h"
#include "platform/system/Log.h"

namespace Platform {
namespace {

struct Pending {
  AttributionEvent event;
  // Taken when the event is tracked, because the write may come much later.
  std::string time;
};

struct State {
  std::optional<AttributionConfig> config;  // set once started
  std::deque<Pending> pending;
};

State& S() {
  static State state;
  return state;
}

void SdkLog(AttributionLogLevel level, const std::string& text) {
  if (!S().config || !S().config->logDelegate) return;
  // Levels compare by their order in the enum. No line logged here is as high as Suppress, so that
  // setting silences them all.
  if (static_cast<int>(level) < static_cast<int>(S().config->logLevel)) return;
  S().config->logDelegate("[attribution] " + text);
}

// App tokens are shown by their last four characters only.
std::string Masked(const std::string& token) {
  // "abcdefgh" becomes "****efgh"; a token of four characters or fewer turns entirely into stars.
  if (token.size() <= 4) return std::string(token.size(), '*');
  return std::string(token.size() - 4, '*') + token.substr(token.size() - 4);
}

void Write(const AttributionEvent& event, const std::string& trackedAt) {
  nlohmann::ordered_json fields;
  fields["token"] = event.eventToken();
  // Set even without parameters, so that the record then holds an empty object.
  fields["params"] = nlohmann::ordered_json::object();
  for (const auto& [name, value] : event.callbackParameters()) fields["params"][name] = value;
  if (!trackedAt.empty()) fields["trackedAt"] = trackedAt;
  LocalAnalytics::Append("attribution", fields);
  SdkLog(AttributionLogLevel::Verbose, "event tracked: " + event.eventToken());
}

}  // namespace

void AttributionEvent::AddCallbackParameter(const std::string& key, const std::string& value) {
  auto it = std::find_if(parameters_.begin(), parameters_.end(), [&](const auto& p) { return p.first == key; });
  if (it != parameters_.end()) it->second = value;
  else parameters_.emplace_back(key, value);
}

void LocalAttribution::Start(const AttributionConfig& config) {
  if (S().config) {
    SdkLog(AttributionLogLevel::Warn, "already started; the second start is ignored");
    return;
  }
  if (config.appToken.empty()) {
    Log::Error("attribution: missing app token; the SDK is not started");
    return;
  }
  S().config = config;
  SdkLog(AttributionLogLevel::Info,
         std::string("started, app token ") + Masked(config.appToken) + ", environment " +
             (config.environment == AttributionEnvironment::Production ? "production" : "sandbox"));
  // Emptied before writing, since Write can run the game's log delegate, and a call from there
  // back into this class must not alter the deque being walked.
  std::deque<Pending> waiting = std::move(S().pending);
  S().pending.clear();
  for (const Pending& p : waiting) Write(p.event, p.time);
}

bool LocalAttribution::IsStarted() { return S().config.has_value(); }

void LocalAttribution::TrackEvent(const AttributionEvent& event) {
  if (event.eventToken().empty()) {
    if (S().config) SdkLog(AttributionLogLevel::Error, "event without a token is not tracked");
    else Log::Warn("attribution: event without a token is not tracked");
    return;
  }
  if (!S().config) {
    // With 1000 events waiting, the next one pushes out the oldest.
    if (S().pending.size() >= MaxPendingEvents) {
      Log::Warn("attribution: not started; oldest waiting event {} dropped", S().pending.front().event.eventToken());
      S().pending.pop_front();
    }
    S().pending.push_back({event, LocalAnalytics::LocalTimeText()});
    return;
  }
  Write(event, {});
}

size_t LocalAttribution::PendingCount() { return S().pending.size(); }

void LocalAttribution::Reset() { S() = State(); }

}  // namespace Platform
