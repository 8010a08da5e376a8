/*
 * Passes named events to the local event log and answers a dependency check with a preset status.
 * LogEvent builds the event and its parameters as ordered JSON and hands them to
 * LocalAnalytics::Append, while the check is answered a frame later by the Deliver routine. Both
 * read one shared State, whose generation lets Reset cancel answers still on their way.
 */
#include "platform/analytics/LocalAppAnalytics.h"

#include "platform/analytics/LocalAnalytics.h"
#include "platform/engine/Routine.h"
#include "platform/system/Log.h"

namespace Platform {
namespace {

struct State {
  DependencyStatus status = DependencyStatus::Available;
  bool collection = true;
  uint64_t generation = 1;
};

State& S() {
  static State state;
  return state;
}

// The status is the one at the time of the request, so a change during the wait does not affect
// it. An empty `done` is skipped.
Routine Deliver(uint64_t generation, DependencyStatus status, std::function<void(DependencyStatus)> done) {
  co_await Wait::Frame();
  if (generation == S().generation && done) done(status);
}

}  // namespace

std::string_view DependencyStatusName(DependencyStatus status) {
  switch (status) {
    case DependencyStatus::Available: return "Available";
    case DependencyStatus::UnavailableDisabled: return "UnavailableDisabled";
    case DependencyStatus::UnavailableInvalid: return "UnavailableInvalid";
    case DependencyStatus::UnavailableMissing: return "UnavailableMissing";
    case DependencyStatus::UnavailablePermission: return "UnavailablePermission";
    case DependencyStatus::UnavailableUpdating: return "UnavailableUpdating";
    case DependencyStatus::UnavailableUpdaterequired: return "UnavailableUpdaterequired";
    case DependencyStatus::UnavailableOther: return "UnavailableOther";
  }
  // Reached only by a value outside the enumerators, such as one cast from an integer.
  return "UnavailableOther";
}

void LocalAppAnalytics::CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) {
  Scheduler::Start(Deliver(S().generation, S().status, std::move(done)), nullptr);
}

void LocalAppAnalytics::SetSimulatedDependencyStatus(DependencyStatus status) { S().status = status; }
void LocalAppAnalytics::SetAnalyticsCollectionEnabled(bool enabled) { S().collection = enabled; }
bool LocalAppAnalytics::IsCollectionEnabled() { return S().collection; }

void LocalAppAnalytics::LogEvent(const std::string& name) { LogEvent(name, {}); }

void LocalAppAnalytics::LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) {
  // Tested before the collection switch, so the warning appears even while collection is off.
  if (name.empty()) {
    Log::Warn("analytics: an event without a name is not logged");
    return;
  }
  if (!S().collection) return;
  nlohmann::ordered_json fields;
  fields["event"] = name;
  // Set up front so that an event without parameters is written with "params":{} rather than
  // without the member.
  fields["params"] = nlohmann::ordered_json::object();
  // A name given twice keeps its last value. The variant holds a string or a double, so the else
  // branch can take the double without a check.
  for (const AnalyticsParameter& p : parameters) {
    if (const auto* text = std::get_if<std::string>(&p.value)) fields["params"][p.name] = *text;
    else fields["params"][p.name] = std::get<double>(p.value);
  }
  // The result is dropped: a failed write loses the event without telling the caller.
  LocalAnalytics::Append("analytics", fields);
}

// Raises the generation across the reset, so a check requested before it is not answered
// afterwards.
void LocalAppAnalytics::Reset() {
  const uint64_t generation = S().generation + 1;
  S() = State();
  S().generation = generation;
}

}  // namespace Platform
