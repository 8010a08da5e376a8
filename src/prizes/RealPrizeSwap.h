// The prize carousel: two images take turns showing the daily prize candidates' pictures;
// the shown one slides off down-left and shrinks while the next slides in from down-right.
#pragma once

#include <memory>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ptr.h"
#include "platform/engine/Routine.h"

namespace Platform {
class Image;
class Sprite;
}  // namespace Platform

namespace BINGO {

class RealPrizeSwap : public Platform::Behaviour {
 public:
  Platform::Ptr<Platform::Image> mImageA;
  Platform::Ptr<Platform::Image> mImageB;
  float ShowTime = 1.5f;
  float MoveTime = 0.4f;
  float MoveDis = 60;

  int ShownIndex() const { return index_; }
  int SpriteCount() const { return static_cast<int>(sprites_.size()); }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  std::string_view TypeName() const override { return "RealPrizeSwap"; }
  void Fields(Platform::FieldVisitor& v) override;

 private:
  Platform::Routine Cycle();
  void Fit(Platform::Image& image, int index);

  std::vector<std::shared_ptr<Platform::Sprite>> sprites_;
  Platform::Vector2 home_, size_;
  int index_ = 0;
  Platform::RoutineHandle cycle_;
};

}  // namespace BINGO
