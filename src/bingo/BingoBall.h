// One called ball in the queue: its number, its column's look and the countdown ring.
#pragma once

#include <string>
#include <string_view>

#include "bingo/BingoNum.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ptr.h"

namespace Platform {
class Image;
class Text;
}  // namespace Platform

namespace BINGO {

class BingoBall : public Platform::Behaviour {
 public:
  Platform::Ptr<Platform::Image> mProgress;  // the countdown ring (a radial fill)
  Platform::Ptr<Platform::Text> mNum;
  Platform::Ptr<Platform::Text> mCue;  // the column's shape (shown with colour-blind-safe cues)
  Platform::Ptr<Platform::Image> mBallIcon;
  std::string mBallSpriteFolder;  // "<folder>B" ... "<folder>O": the look when the table has none
  int mBallNum = 0;
  BingoNumType mBallType = BingoNumType::B;

  void SetBall(int num);
  // Sets the ring at once.
  void SetProgress(float value);
  void ShowProgress(bool show);
  // Slides to a queue slot (world position) over 0.5 s: to scale 1, or shrinking away and
  // then hiding when `hide`.
  void MoveTo(Platform::Vector2 position, bool hide);
  // The column's ball sprite and text colour from the ball table; shows the ring.
  void UpdateUI();

  std::string_view TypeName() const override { return "BingoBall"; }
  void Fields(Platform::FieldVisitor& v) override;

 private:
  std::string iconName_;  // the sprite set last, so a redraw does not look it up again
};

}  // namespace BINGO
