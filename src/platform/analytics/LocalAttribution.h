// The attribution SDK of this machine. Tracked events go to the local event log once the SDK
// has been started; events tracked before that wait in order (up to MaxPendingEvents) and
// are written when it starts.
#pragma once

#include "platform/engine/ResetHooks.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace Platform {

enum class AttributionEnvironment { Sandbox, Production };
enum class AttributionLogLevel { Verbose, Debug, Info, Warn, Error, Suppress };

struct AttributionConfig {
  AttributionConfig(std::string appToken, AttributionEnvironment environment)
      : appToken(std::move(appToken)), environment(environment) {}
  std::string appToken;
  AttributionEnvironment environment;
  AttributionLogLevel logLevel = AttributionLogLevel::Info;
  // Receives the SDK's log lines; none: they go nowhere.
  std::function<void(const std::string&)> logDelegate;
};

class AttributionEvent {
 public:
  explicit AttributionEvent(std::string eventToken) : token_(std::move(eventToken)) {}
  // A second parameter of the same name replaces the value and keeps the first place.
  void AddCallbackParameter(const std::string& key, const std::string& value);
  const std::string& eventToken() const { return token_; }
  const std::vector<std::pair<std::string, std::string>>& callbackParameters() const { return parameters_; }

 private:
  std::string token_;
  std::vector<std::pair<std::string, std::string>> parameters_;
};

class LocalAttribution {
 public:
  static constexpr size_t MaxPendingEvents = 1000;

  // Starts once; an empty app token is refused and the SDK stays unstarted.
  static void Start(const AttributionConfig& config);
  static bool IsStarted();
  // An event with an empty token is refused (logged through the SDK's log).
  static void TrackEvent(const AttributionEvent& event);
  // Events tracked before the start, oldest first.
  static size_t PendingCount();

  // Forgets the state and settings (also on Application::Reset()).
  static void Reset();
  static inline const bool resetHooked_ = Platform::ResetHooks::Add(&Reset);
};

}  // namespace Platform
