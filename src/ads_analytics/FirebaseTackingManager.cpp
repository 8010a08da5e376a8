/*
 * Passes ad revenue and named events to LocalAppAnalytics once its dependency check has succeeded.
 * Start begins that check, and its callback sets isInitialized, which every Track method tests
 * first. TrackAdRevenue joins the sum kept in memory with the one stored by earlier runs, then
 * either stores the new total or reports it and clears both.
 */
#include "ads_analytics/FirebaseTackingManager.h"

#include <exception>

#include "platform/analytics/LocalAppAnalytics.h"
#include "platform/engine/Scene.h"
#include "platform/system/Log.h"
#include "platform/system/PlayerPrefs.h"

namespace BINGO {
namespace {

using Platform::LocalAppAnalytics;

const char* BoolText(bool value) { return value ? "True" : "False"; }

}  // namespace

// The object is kept across scene loads, so the unreported sum and the initialised state survive a
// scene change.
void FirebaseTackingManager::Awake() {
  GenericSingleton::Awake();
  Platform::DontDestroyOnLoad(gameObject());
}

// The callback may come after the manager was destroyed, so it holds a Ptr and checks it before
// use. With any status but Available, isInitialized stays false and later events are dropped.
void FirebaseTackingManager::Start() {
  try {
    Platform::Ptr<FirebaseTackingManager> self(this);
    LocalAppAnalytics::CheckAndFixDependenciesAsync([self](Platform::DependencyStatus status) {
      FirebaseTackingManager* manager = self.Get();
      if (!manager) return;
      if (status != Platform::DependencyStatus::Available) {
        Platform::Log::Error("Could not resolve all analytics dependencies: {}",
                             Platform::DependencyStatusName(status));
        return;
      }
      Platform::Log::Info("Enabling data collection.");
      LocalAppAnalytics::SetAnalyticsCollectionEnabled(true);
      Platform::Log::Info("Set user properties.");
      manager->isInitialized = true;
    });
  } catch (const std::exception& e) {
    Platform::Log::Error(std::string("FirebaseTackingManager:") + e.what());
  }
}

// Small amounts gather until they reach 0.01: with 0.004 stored, an ad worth 0.003 makes 0.007,
// which is stored again; a further 0.005 makes 0.012, which is reported. The currency, network and
// format sent are those of the last ad, though the value may cover several.
void FirebaseTackingManager::TrackAdRevenue(double adRevenue, const std::string& adRevenueCurrency,
                                            const std::string& adNetwork, const std::string& adFormat) {
  if (!isInitialized) return;
  try {
    if (!_AdRevenueLoad) {
      // Added rather than assigned: a sum kept while the preferences could not be read stays.
      _AdRevenueSum += Platform::PlayerPrefs::GetFloat(_AdRevenueName, 0.f);
      // Set only after a successful read, so a failed one is tried again with the next ad.
      _AdRevenueLoad = true;
    }
  } catch (const std::exception& e) {
    Platform::Log::Error("TrackAdRevenue: the unreported revenue cannot be read: {}", e.what());
  }
  _AdRevenueSum += adRevenue;
  Platform::Log::Info("TrackAdRevenue: {}, {}, {}, {}, {}, {}", BoolText(isInitialized), _AdRevenueSum, adRevenue,
                      adRevenueCurrency, adNetwork, adFormat);
  try {
    if (_AdRevenueSum < 0.01) {
      // If the stored sum could not be read it is not overwritten, as that would lose the revenue
      // of earlier runs.
      if (_AdRevenueLoad) Platform::PlayerPrefs::SetFloat(_AdRevenueName, static_cast<float>(_AdRevenueSum));
      return;
    }
    LocalAppAnalytics::LogEvent(_AdRevenueName, {{LocalAppAnalytics::ParameterValue, _AdRevenueSum},
                                                 {LocalAppAnalytics::ParameterCurrency, adRevenueCurrency},
                                                 {"adNetwork", adNetwork},
                                                 {"adFormat", adFormat}});
    // Cleared only after LogEvent has returned: if it throws, the sum stays in memory and is tried
    // again with the next ad.
    _AdRevenueSum = 0;
    if (_AdRevenueLoad) Platform::PlayerPrefs::DeleteKey(_AdRevenueName);
  } catch (const std::exception& e) {
    Platform::Log::Error("TrackAdRevenue: the unreported revenue cannot be stored: {}", e.what());
  }
}

void FirebaseTackingManager::TrackEvent(const std::string& id) {
  if (isInitialized) LocalAppAnalytics::LogEvent(id);
}

void FirebaseTackingManager::TrackEvent(const std::string& id,
                                        const std::vector<std::pair<std::string, std::string>>& list) {
  if (!isInitialized) return;
  std::vector<Platform::AnalyticsParameter> parameters;
  for (const auto& [name, value] : list) parameters.emplace_back(name, value);
  LocalAppAnalytics::LogEvent(id, parameters);
}

}  // namespace BINGO
