// A sequence: tweens and callbacks placed on one timeline, stepped as one tween.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/anim/TweenCore.h"

namespace Platform {

class SequenceCore final : public TweenCore {
 public:
  SequenceCore();

  // Each returns false (and changes nothing) when the tween cannot join: null, already
  // started, already in a sequence, killed, or this sequence itself.
  bool Append(const std::shared_ptr<TweenCore>& tween);
  bool Join(const std::shared_ptr<TweenCore>& tween);
  bool Insert(double at, const std::shared_ptr<TweenCore>& tween);
  void AppendInterval(double seconds);
  void PrependInterval(double seconds);
  void AppendCallback(std::function<void()> callback);
  void InsertCallback(double at, std::function<void()> callback);

  double length() const { return length_; }

 protected:
  void Apply(float eased, int loop) override;
  void OnKilled(bool silent) override;
  void OnRewind() override;

 private:
  struct Item {
    double at = 0;
    std::shared_ptr<TweenCore> tween;  // or
    std::function<void()> callback;
    double End() const { return tween ? at + tween->FullDuration() : at; }
  };
  bool CanAdd(const std::shared_ptr<TweenCore>& tween) const;
  void Place(double at, const std::shared_ptr<TweenCore>& tween);
  void Seek(double local);
  void Rewind();

  std::vector<Item> items_;
  double length_ = 0;
  double lastStart_ = 0;  // where the last appended item began (Join)
  double lastLocal_ = -1;  // -1: before the start, so items at 0 run too
  int lastLoop_ = 0;
};

}  // namespace Platform
