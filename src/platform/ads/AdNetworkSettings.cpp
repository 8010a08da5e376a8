/*
 * Turns the build settings into a checked set of numbers for the simulated ad network.
 * FromBuildSettings starts from the struct's defaults, lets ReadNumber replace those that the
 * "adNetwork" section names, and ends with Validate, so a caller gets a checked result or an
 * exception. Wrong JSON types surface as SettingsError and out-of-range values as
 * std::invalid_argument.
 */
#include "platform/ads/AdNetworkSettings.h"

#include <cmath>
#include <stdexcept>

#include "platform/system/Settings.h"

namespace Platform {
namespace {

// The range test is negated as a whole so that NaN, for which both comparisons are false, is
// rejected too. 0 and 1 themselves pass.
void CheckRate(double value, const char* name) {
  if (!(value >= 0 && value <= 1))
    throw std::invalid_argument(std::string("ad network: ") + name + " must be between 0 and 1");
}

// Infinity would pass the sign test alone, hence the isfinite check.
void CheckTime(double value, const char* name) {
  if (!std::isfinite(value) || value < 0)
    throw std::invalid_argument(std::string("ad network: ") + name + " must be a time of 0 s or more");
}

// An absent member leaves `out` as it was, which is how the default survives. Integers count as
// numbers: 2 is read as 2.0.
void ReadNumber(const nlohmann::json& section, const char* name, double& out) {
  auto it = section.find(name);
  if (it == section.end()) return;
  if (!it->is_number()) throw SettingsError(std::string("Settings: 'adNetwork/") + name + "' is not a number");
  out = it->get<double>();
}

}  // namespace

void AdNetworkSettings::Validate() const {
  CheckTime(initLatencySeconds, "initLatencySeconds");
  CheckTime(loadLatencySeconds, "loadLatencySeconds");
  CheckRate(fillRate, "fillRate");
  CheckRate(displayFailureRate, "displayFailureRate");
  if (!std::isfinite(revenuePerImpression) || revenuePerImpression < 0)
    throw std::invalid_argument("ad network: revenuePerImpression must be 0 or more");
  CheckTime(rewardedVideoSeconds, "rewardedVideoSeconds");
  CheckTime(interstitialVideoSeconds, "interstitialVideoSeconds");
  CheckTime(closeEarlyAfterSeconds, "closeEarlyAfterSeconds");
}

AdNetworkSettings AdNetworkSettings::FromBuildSettings() {
  AdNetworkSettings s;
  if (!Settings::IsLoaded() || !Settings::Has("adNetwork")) return s;
  const nlohmann::json& section = Settings::Get("adNetwork");
  if (!section.is_object()) throw SettingsError("Settings: 'adNetwork' is not an object");
  ReadNumber(section, "initLatencySeconds", s.initLatencySeconds);
  ReadNumber(section, "loadLatencySeconds", s.loadLatencySeconds);
  ReadNumber(section, "fillRate", s.fillRate);
  ReadNumber(section, "displayFailureRate", s.displayFailureRate);
  ReadNumber(section, "revenuePerImpression", s.revenuePerImpression);
  ReadNumber(section, "rewardedVideoSeconds", s.rewardedVideoSeconds);
  ReadNumber(section, "interstitialVideoSeconds", s.interstitialVideoSeconds);
  ReadNumber(section, "closeEarlyAfterSeconds", s.closeEarlyAfterSeconds);
  s.networkName = Settings::GetString("adNetwork/networkName", s.networkName);
  s.seed = Settings::GetInt("adNetwork/seed", s.seed);
  // Runs after the last override: a fillRate of 1.5 is read without complaint above and throws
  // here.
  s.Validate();
  return s;
}

}  // namespace Platform
