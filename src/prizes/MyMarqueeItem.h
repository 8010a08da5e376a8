// A slot of the prize screen's draw ring: the jackpot entry it shows (the product's picture
// and detail) and its claimed mark, which pops in when the entry is claimed.
#pragma once

#include "core/save/ItemData_Prize.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ptr.h"

namespace Platform {
class GameObject;
class Image;
class Text;
}  // namespace Platform
namespace V_Module {
class MarqueeItem;
}

namespace BINGO {

class MyMarqueeItem : public Platform::Behaviour {
 public:
  Platform::Ptr<V_Module::MarqueeItem> mMarqueeItem;
  Platform::Ptr<Platform::Image> mIcon;
  Platform::Ptr<Platform::Text> mDetail;
  Platform::Ptr<Platform::Text> mCount;
  Platform::Ptr<Platform::GameObject> mClaimed;

  static constexpr float kClaimPopScale = 1.3f;
  static constexpr float kClaimPopTime = 0.5f;

  // Selection hidden, the entry's picture, detail and amount, its claimed mark (no pop).
  void Bind(const ItemData_Prize::Jackpot& entry);
  // Shows or hides the claimed mark; shown with `pop`, it shrinks from 1.3x to 1x.
  void SetClaimed(bool claimed, bool pop);
  bool IsClaimedShown() const;

  std::string_view TypeName() const override { return "MyMarqueeItem"; }
  void Fields(Platform::FieldVisitor& v) override;

 private:
  Platform::Vector2 iconSize_;
};

}  // namespace BINGO
