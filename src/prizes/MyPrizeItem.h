// An exchange tile of the prize screen: one product with its picture, its detail and a bar of
// the pieces held out of those one exchange needs; with enough pieces the bar gives way to
// the exchange button.
#pragma once

#include <functional>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ptr.h"
#include "tables/PrizeDataConfig.h"

namespace Platform {
class Animator;
class Button;
class Image;
class Text;
}  // namespace Platform
namespace V_Module {
class Progress;
}

namespace BINGO {

class MyPrizeItem : public Platform::Behaviour {
 public:
  Platform::Ptr<Platform::Image> mIcon;
  Platform::Ptr<Platform::Text> mDetail;
  Platform::Ptr<V_Module::Progress> mProgress;
  Platform::Ptr<Platform::Text> mProgressText;
  Platform::Ptr<Platform::Button> mExchangeButton;
  Platform::Ptr<Platform::Animator> mExchangeAnimator;

  // Called when the exchange button is pressed (the prize screen decides).
  std::function<void(MyPrizeItem&)> onExchange;

  void Bind(const PrizeItemData& row);
  const PrizeItemData& Row() const { return row_; }
  // Pieces held, the bar and "{held}/{all}", or the exchange button once enough are held.
  void Refresh();
  bool CanExchange() const;

  void Awake() override;
  std::string_view TypeName() const override { return "MyPrizeItem"; }
  void Fields(Platform::FieldVisitor& v) override;

 private:
  PrizeItemData row_;
  Platform::Vector2 iconSize_;
};

}  // namespace BINGO
