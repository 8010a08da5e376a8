// One segment of a full wheel: an icon and a count, filled from its WheelItemConfig row.
// Without a config it shows its index until its owner fills it.
#pragma once

#include <memory>
#include <string_view>

#include "minigames/WheelItemConfig.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ptr.h"

namespace Platform {
class Image;
class Text;
}  // namespace Platform

namespace V_Module::Wheel {

class WheelItem : public Platform::Behaviour {
 public:
  Platform::Ptr<Platform::Image> mIcon;
  Platform::Ptr<Platform::Text> mCount;
  std::shared_ptr<WheelItemConfig> mWheelItemConfig;
  Platform::Vector2 mIconSize{150, 150};
  int itemIndex = -1;  // 1-based once built

  // Takes segment `index` and shows its config row.
  void InitItem(int index);

  std::string_view TypeName() const override { return "WheelItem"; }
  void Fields(Platform::FieldVisitor& v) override;
};

}  // namespace V_Module::Wheel
