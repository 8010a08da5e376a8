/*
 * Moves num to a target and prints it through mNumFormat at each step. StartRollOffset runs a
 * coroutine held in roll_ and stops the previous one first; the timed StartRollEnd runs a tween
 * that writes through SetNum. Both fire OnRollStart before moving and OnRollEnd on arrival.
 */
#include "widgets/RollNum.h"

#include "basics/text/Format.h"
#include "basics/text/NumberFormat.h"
#include "platform/engine/Fields.h"
#include "platform/system/Log.h"
#include "platform/ui/Text.h"

namespace V_Module {

void RollNum::Fields(Platform::FieldVisitor& v) {
  v.Field("mNum", mNum);
  v.Field("mRollStepPerFrame", mRollStepPerFrame);
  v.Field("mNumFormat", mNumFormat);
  v.Field("num", num);
}

const std::string& RollNum::GetRollText() const {
  static const std::string empty;
  return mNum.IsAlive() ? mNum->text : empty;
}

void RollNum::SetNumFormat(std::string format) { mNumFormat = std::move(format); }

void RollNum::Show() {
  if (!mNum.IsAlive()) return;
  try {
    mNum->text = BINGO::Format(mNumFormat, num);
  } catch (const BINGO::FormatError& e) {
    Platform::Log::Error("RollNum: {}", e.what());
    mNum->text = BINGO::NumberFormat::Shortest(num);
  }
}

void RollNum::SetNum(float n) {
  num = n;
  Show();
}

void RollNum::StartRollOffset(float offset) {
  OnRollStart.Invoke();
  roll_.Stop();
  const float end = num + offset;
  // An offset of 0 counts as down; with a positive step the first frame then lands on end and
  // finishes.
  roll_ = StartCoroutine(Roll(end, offset > 0));
}

Platform::Routine RollNum::Roll(float end, bool up) {
  for (;;) {
    co_await Platform::Wait::Frame();
    if (up) {
      num += mRollStepPerFrame;
      // The clamp makes the equality test below exact: from 0 to 0.25 by 0.1, the third step would
      // pass the end and is cut to 0.25.
      if (num >= end) num = end;
    } else {
      num -= mRollStepPerFrame;
      if (num <= end) num = end;
    }
    Show();
    if (num == end) {
      OnRollEnd.Invoke();
      co_return;
    }
  }
}

void RollNum::StartRollEnd(float end, float time) {
  OnRollStart.Invoke();
  Platform::Tween::To([this] { return num; }, [this](float v) { SetNum(v); }, end, time)
      .SetTarget(this)
      .OnComplete([this] { OnRollEnd.Invoke(); });
}

}  // namespace V_Module
