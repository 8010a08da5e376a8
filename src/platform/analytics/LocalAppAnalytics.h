// The app analytics SDK of this machine: named events with string or number parameters,
// written to the local event log while collection is enabled.
#pragma once

#include "platform/engine/ResetHooks.h"

#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Platform {

enum class DependencyStatus { Available, UnavailableDisabled, UnavailableInvalid, UnavailableMissing,
                              UnavailablePermission, UnavailableUpdating, UnavailableUpdaterequired, UnavailableOther };
std::string_view DependencyStatusName(DependencyStatus status);

struct AnalyticsParameter {
  AnalyticsParameter(std::string name, std::string value) : name(std::move(name)), value(std::move(value)) {}
  AnalyticsParameter(std::string name, const char* value) : name(std::move(name)), value(std::string(value)) {}
  AnalyticsParameter(std::string name, double value) : name(std::move(name)), value(value) {}
  std::string name;
  std::variant<std::string, double> value;
};

class LocalAppAnalytics {
 public:
  static constexpr const char* ParameterValue = "value";
  static constexpr const char* ParameterCurrency = "currency";

  // Delivers the dependency status from the frame loop (the next frame).
  static void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done);
  // What the check reports (Available unless a test says otherwise).
  static void SetSimulatedDependencyStatus(DependencyStatus status);

  static void SetAnalyticsCollectionEnabled(bool enabled);
  static bool IsCollectionEnabled();
  // Dropped while collection is disabled; an empty name is refused with a warning.
  static void LogEvent(const std::string& name);
  static void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters);

  // Forgets the state and settings (also on Application::Reset()).
  static void Reset();
  static inline const bool resetHooked_ = Platform::ResetHooks::Add(&Reset);
};

}  // namespace Platform
