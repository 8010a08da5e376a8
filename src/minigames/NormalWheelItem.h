// The view on a segment of the normal or the cash wheel: its table row's icon and an
// amount, written in the row's unit.
#pragma once

#include <string_view>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ptr.h"
#include "tables/WheelConfig.h"

namespace Platform {
class Image;
class Text;
}  // namespace Platform
namespace V_Module::Wheel {
class WheelItem;
}

namespace BINGO {

class NormalWheelItem : public Platform::Behaviour {
 public:
  Platform::Ptr<V_Module::Wheel::WheelItem> mWheelItem;
  Platform::Ptr<Platform::Text> mItemDetail;
  Platform::Ptr<Platform::Image> mIcon;
  WheelConfigData mItemData;

  static constexpr Platform::Vector2 kIconSize{150, 150};

  // Shows the row's icon (its kind's icon when the row names none) and a teaser amount.
  void SetItemData(const WheelConfigData& row);
  // A segment without a row shows nothing.
  void ClearItem();
  void ShowAmount(int amount);
  // Where a win on this segment flies from (world position).
  Platform::Vector2 FlyStart() const;

  std::string_view TypeName() const override { return "NormalWheelItem"; }
  void Fields(Platform::FieldVisitor& v) override;
};

// The cash wheel's segment. It reads like the normal wheel's: each amount in its row's unit.
class CashWheelItem : public NormalWheelItem {
 public:
  std::string_view TypeName() const override { return "CashWheelItem"; }
};

}  // namespace BINGO
