// One floating tip message: each time it becomes active it starts at its place, rises for
// 2.5 s and fades out after 2 s, then goes inactive (back to the pool).
#pragma once

#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ptr.h"

namespace Platform {
class Text;
class CanvasGroup;
}  // namespace Platform

namespace BINGO {

class GameTipItem : public Platform::Behaviour {
 public:
  Platform::Ptr<Platform::Text> mTip;
  Platform::Ptr<Platform::CanvasGroup> mCanvasGroup;

  static constexpr float kFadeDelay = 2.f;
  static constexpr float kFadeTime = 0.5f;
  static constexpr float kRiseTime = 2.5f;
  // The rise ends 0.5 world units above the screen centre; a world unit is a tenth of the
  // screen height.
  static constexpr float kRiseEndWorldY = 0.5f;

  const std::string& Content() const { return content; }
  void Show(const std::string& text);

  void OnEnable() override;
  std::string_view TypeName() const override { return "GameTipItem"; }
  void Fields(Platform::FieldVisitor& v) override;

 private:
  std::string content;
};

}  // namespace BINGO
