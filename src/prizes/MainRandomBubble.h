// The home screen's random bubble, inside the glass ball that floats over the home screen
// once the prize feature is downloaded: it cycles through the pictures of what it may hold;
// a tap draws (or shows again the draw not yet claimed) and opens the matching reward pop-up,
// claimed through an ad.
#pragma once

#include <memory>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ptr.h"
#include "platform/engine/Routine.h"

namespace Platform {
class Button;
class Image;
class Sprite;
}  // namespace Platform

namespace BINGO {

class MainRandomBubble : public Platform::Behaviour {
 public:
  Platform::Ptr<Platform::Image> RewardImage;
  Platform::Ptr<Platform::Button> Btn_Self;
  float ChangeTime = 0.5f;
  int ShowIndex = 0;
  std::vector<std::shared_ptr<Platform::Sprite>> AllShowSprites;

  static constexpr Platform::Vector2 kIconBox{125, 105};
  static constexpr const char* kAd = "主页随机气泡";

  void OnBubbleClick();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  std::string_view TypeName() const override { return "MainRandomBubble"; }
  void Fields(Platform::FieldVisitor& v) override;

 private:
  void CollectSprites();
  Platform::Routine ShowSprites();
  Platform::RoutineHandle cycle_;
};

}  // namespace BINGO
