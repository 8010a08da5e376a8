// One promoted sibling app, filled from one row of the family table.
#pragma once

#include <memory>
#include <string>

namespace Platform {
class Sprite;
}

namespace BINGO {

struct PromationData {
  std::string name;
  std::string targetUrl;  // the app's store link
  std::string iconUrl;    // icon file name
  int rewardType = 0;
  int rewardCount = 0;
  std::string description;
  std::shared_ptr<Platform::Sprite> sprite;  // made from the icon once it is loaded
};

}  // namespace BINGO
