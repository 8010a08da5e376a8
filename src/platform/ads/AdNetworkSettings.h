// How the simulated ad network behaves: latencies, fill and failure rates, revenue and video
// lengths. The defaults make an ad available a second or two after it is asked for.
#pragma once

#include <string>

namespace Platform {

struct AdNetworkSettings {
  double initLatencySeconds = 0.5;     // from InitializeSdk to the initialised notification
  double loadLatencySeconds = 1.5;     // from a load request to loaded or load failed
  double fillRate = 0.9;               // share of loads that get an ad
  double displayFailureRate = 0.02;    // share of shows that fail to display
  double revenuePerImpression = 0.004; // US dollars
  double rewardedVideoSeconds = 15;
  double interstitialVideoSeconds = 5;
  double closeEarlyAfterSeconds = 3;   // the close button works this long after the start
  std::string networkName = "SimulatedNetwork";
  int seed = 517;                      // of the network's own random numbers

  // Throws std::invalid_argument for a rate outside 0..1 or a negative or non-finite time.
  void Validate() const;

  // The defaults, overridden by the members of the "adNetwork" object of the loaded build
  // settings (same names as above). Nothing loaded or no such object: the defaults.
  // Throws SettingsError for a member of the wrong type, std::invalid_argument for a bad value.
  static AdNetworkSettings FromBuildSettings();
};

}  // namespace Platform
