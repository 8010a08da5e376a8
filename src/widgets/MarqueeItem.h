// One slot of the draw ring: icon, count and detail, a highlight that flashes as the ring
// passes and stays on the slot the ring stops on, and a claimed mark.
#pragma once

#include "platform/anim/Tween.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ptr.h"
#include "tables/MarqueeItemDataConfig.h"

namespace Platform {
class GameObject;
class Image;
class Text;
}  // namespace Platform

namespace V_Module {

class MarqueeItem : public Platform::Behaviour {
 public:
  Platform::Ptr<Platform::Image> mIcon;
  Platform::Ptr<Platform::Text> mCount;
  Platform::Ptr<Platform::Text> mDetail;
  Platform::Ptr<Platform::GameObject> mSelect;  // carries a CanvasGroup for the flash
  Platform::Ptr<Platform::GameObject> mClaimed;
  int mItemIndex = 0;
  float mShineTime = 0.2f;
  BINGO::MarqueeItemData MarqueeItemData;

  int ItemIndex() const { return mItemIndex; }
  bool IsSelect() const;
  bool IsClaimed() const;
  void SetSelect(bool select);
  void SetClaim(bool claimed);
  void SetMarqueeItemData(const BINGO::MarqueeItemData& data);
  // One flash of the highlight: faded in over half of mShineTime and out over the other half.
  void Shine();

  std::string_view TypeName() const override { return "MarqueeItem"; }
  void Fields(Platform::FieldVisitor& v) override;

 private:
  Platform::Sequence shine_;
};

}  // namespace V_Module
