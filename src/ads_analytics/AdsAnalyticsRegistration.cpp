/*
 * Makes the three managers known to the component registry, which has to happen before a layout
 * template that names one of them is built.
 */
#include "ads_analytics/AdsAnalyticsRegistration.h"

#include "ads_analytics/AdjustEventManager.h"
#include "ads_analytics/FirebaseTackingManager.h"
#include "ads_analytics/MaxManager.h"
#include "platform/templates/ComponentRegistry.h"

namespace BINGO {

void RegisterAdsAnalyticsComponents() {
  Platform::ComponentRegistry::Register<MaxManager>();
  Platform::ComponentRegistry::Register<AdjustEventManager>();
  Platform::ComponentRegistry::Register<FirebaseTackingManager>();
}

}  // namespace BINGO
