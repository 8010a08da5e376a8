/*
 * Keeps tweens and callbacks on one timeline and plays them by moving a local time along it. The
 * building methods place items and keep `length_` and the inherited `duration` equal. During play
 * Apply turns eased progress into a local time, and Seek compares it with `lastLocal_` to decide
 * which children to move and which callbacks to fire. Children are driven through Goto, so tweens
 * and callbacks have to be added before the sequence starts.
 */
#include "platform/anim/SequenceCore.h"

#include <algorithm>

#include "platform/engine/Diagnostics.h"

namespace Platform {

// Linear keeps timeline time proportional to progress; another ease would speed up and slow down
// the whole sequence.
SequenceCore::SequenceCore() { ease = Ease::Linear; }

bool SequenceCore::CanAdd(const std::shared_ptr<TweenCore>& tween) const {
  if (!tween || tween.get() == this || tween->parent || tween->killed() || tween->started()) {
    Diagnostics::Warn("Sequence: a tween that is null, started, killed or already nested cannot be added");
    return false;
  }
  if (started()) {
    Diagnostics::Warn("Sequence: cannot add to a sequence that has started");
    return false;
  }
  return true;
}

// The loop count is settled first because End() below needs a finite full duration. The tween's
// own delay becomes part of its position: placed at 1 with a delay of 0.5, it starts at 1.5.
void SequenceCore::Place(double at, const std::shared_ptr<TweenCore>& tween) {
  if (tween->loops < 0) {
    Diagnostics::Warn("Sequence: a nested tween cannot loop forever; it plays once");
    tween->loops = 1;
  }
  tween->parent = this;
  at = std::max(0.0, at + tween->delay);
  items_.push_back({at, tween, nullptr});
  // The max matters for items placed inside the existing timeline, which must not shorten it.
  length_ = std::max(length_, items_.back().End());
  duration = static_cast<float>(length_);
}

bool SequenceCore::Append(const std::shared_ptr<TweenCore>& tween) {
  if (!CanAdd(tween)) return false;
  // Recorded before Place extends the timeline, so a following Join starts beside this tween. With
  // a length of 2, both begin at 2 plus their own delays.
  lastStart_ = length_;
  Place(length_, tween);
  return true;
}

bool SequenceCore::Join(const std::shared_ptr<TweenCore>& tween) {
  if (!CanAdd(tween)) return false;
  Place(lastStart_, tween);
  return true;
}

bool SequenceCore::Insert(double at, const std::shared_ptr<TweenCore>& tween) {
  if (!CanAdd(tween)) return false;
  // An inserted tween also becomes the one that a later Join lines up with.
  lastStart_ = std::max(0.0, at);
  Place(lastStart_, tween);
  return true;
}

// Leaves `lastStart_` alone, so Join after an interval still lines up with the last tween, not
// with the end of the gap.
void SequenceCore::AppendInterval(double seconds) {
  length_ += std::max(0.0, seconds);
  duration = static_cast<float>(length_);
}

void SequenceCore::PrependInterval(double seconds) {
  seconds = std::max(0.0, seconds);
  // Items and `lastStart_` move by the same amount, so Join keeps its alignment.
  for (auto& item : items_) item.at += seconds;
  length_ += seconds;
  lastStart_ += seconds;
  duration = static_cast<float>(length_);
}

void SequenceCore::AppendCallback(std::function<void()> callback) { InsertCallback(length_, std::move(callback)); }

void SequenceCore::InsertCallback(double at, std::function<void()> callback) {
  if (!callback) return;
  if (started()) {
    Diagnostics::Warn("Sequence: cannot add to a sequence that has started");
    return;
  }
  at = std::max(0.0, at);
  items_.push_back({at, nullptr, std::move(callback)});
  length_ = std::max(length_, at);
  duration = static_cast<float>(length_);
}

void SequenceCore::Apply(float eased, int loop) {
  if (loop != lastLoop_) {
    // A restarting loop puts the children back and resets `lastLocal_`, which lets callbacks fire
    // again. A yoyo keeps its position, so Seek sees time falling and plays the tweens backwards.
    if (loopType != LoopType::Yoyo) Rewind();
    lastLoop_ = loop;
  }
  Seek(static_cast<double>(eased) * length_);
}

void SequenceCore::Seek(double local) {
  // An ease that overshoots would otherwise leave the timeline.
  local = std::clamp(local, 0.0, length_);
  const double last = lastLocal_;
  lastLocal_ = local;
  if (local >= last) {
    // Forwards: in timeline order, so that a later tween of the same value starts from where
    // the earlier one ended. Nothing can be added once started; a callback may kill us.
    for (size_t i = 0; i < items_.size() && !killed(); ++i) {
      Item& item = items_[i];
      if (item.tween) {
        if (item.tween->killed()) continue;
        // Runs a tween if this step touches its span, and stops it exactly at its end. For a span
        // of 1 to 2, a step from 0.9 to 2.5 calls Goto(1), and the next step skips it.
        if (local >= item.at && last < item.End()) item.tween->Goto(std::min(local, item.End()) - item.at);
      } else if (last < item.at && item.at <= local) {
        // The start of the step is excluded and its end included, so two neighbouring steps cannot
        // both fire one callback.
        Fire(item.callback, "a callback of a sequence");
      }
    }
  } else {
    // Backwards (a yoyo's return): in reverse order, tweens only.
    for (size_t i = items_.size(); i-- > 0 && !killed();) {
      Item& item = items_[i];
      if (!item.tween || item.tween->killed() || !item.tween->started()) continue;
      // Going back past a tween's start puts it at exactly 0: for a span of 1 to 2, a step from
      // 1.5 to 0.5 calls Goto(0).
      if (local < item.End() && last > item.at) item.tween->Goto(std::max(local - item.at, 0.0));
    }
  }
}

void SequenceCore::Rewind() {
  // In reverse, so when several tweens drive one value, the first one added writes last and its
  // starting value stands.
  for (size_t i = items_.size(); i-- > 0;) {
    Item& item = items_[i];
    if (item.tween && !item.tween->killed() && item.tween->started()) item.tween->Goto(0);
  }
  lastLocal_ = -1;
}

void SequenceCore::OnRewind() {
  Rewind();
  // Matches the first loop, so the next Apply does not take it for a loop change.
  lastLoop_ = 0;
}

// Children end together with the sequence and in the same manner: dropped if it ended silently,
// killed otherwise.
void SequenceCore::OnKilled(bool silent) {
  for (auto& item : items_)
    if (item.tween) {
      if (silent) item.tween->Drop();
      else item.tween->Kill(false);
    }
}

}  // namespace Platform
