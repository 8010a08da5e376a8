// Registers the ad and analytics managers for layout templates (safe to call again).
#pragma once

namespace BINGO {
void RegisterAdsAnalyticsComponents();
}
