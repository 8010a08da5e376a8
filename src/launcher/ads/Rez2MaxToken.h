// The ad unit ids of the two ad kinds, read from the token table when the ad SDK starts.
#pragma once

#include <string>

namespace Rez2 {

struct Rez2MaxToken {
  std::string RVKey;  // rewarded ad unit id
  std::string IVKey;  // interstitial ad unit id
};

}  // namespace Rez2
