// Ad revenue and named events to the app analytics SDK. Revenue is added up and reported
// once the sum reaches one cent; a smaller sum waits in the preferences for later runs.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "basics/SceneSingleton.h"

namespace BINGO {

class FirebaseTackingManager : public Module_Singleton::GenericSingleton<FirebaseTackingManager> {
 public:
  bool isInitialized = false;
  double _AdRevenueSum = 0;  // revenue not yet reported
  const std::string _AdRevenueName = "QX517_Ad_Impression_Revenue";
  bool _AdRevenueLoad = false;  // the stored sum has been read in this run

  // Dropped while the SDK is not initialised.
  void TrackAdRevenue(double adRevenue, const std::string& adRevenueCurrency, const std::string& adNetwork,
                      const std::string& adFormat);
  void TrackEvent(const std::string& id);
  void TrackEvent(const std::string& id, const std::vector<std::pair<std::string, std::string>>& list);

  std::string_view TypeName() const override { return "FirebaseTackingManager"; }
  void Awake() override;
  void Start() override;
};

}  // namespace BINGO
