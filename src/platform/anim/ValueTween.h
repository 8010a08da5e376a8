// A tween of one value read and written through a getter and a setter.
#pragma once

#include <cmath>
#include <functional>
#include <utility>

#include "platform/anim/TweenCore.h"
#include "platform/engine/Math.h"

namespace Platform {

// The values a tween can move.
template <class T>
struct TweenValue;

// Add, Sub and Mul are the whole arithmetic ValueTween asks of a type: a delta, a scaled delta and
// a sum. A further type joins by its own specialisation.
template <>
struct TweenValue<float> {
  static float Add(float a, float b) { return a + b; }
  static float Sub(float a, float b) { return a - b; }
  static float Mul(float a, float s) { return a * s; }
};
template <>
struct TweenValue<double> {
  static double Add(double a, double b) { return a + b; }
  static double Sub(double a, double b) { return a - b; }
  static double Mul(double a, float s) { return a * s; }
};
template <>
struct TweenValue<int> {
  static int Add(int a, int b) { return a + b; }
  static int Sub(int a, int b) { return a - b; }
  // Rounds to the nearest int, where a plain cast would drop the fraction: a delta of 10 at 0.25
  // gives 2.5 and so 3, not 2.
  static int Mul(int a, float s) { return static_cast<int>(std::lround(a * static_cast<double>(s))); }
};
template <>
struct TweenValue<Vector2> {
  static Vector2 Add(Vector2 a, Vector2 b) { return a + b; }
  static Vector2 Sub(Vector2 a, Vector2 b) { return a - b; }
  static Vector2 Mul(Vector2 a, float s) { return a * s; }
};
template <>
struct TweenValue<Color> {
  static Color Add(Color a, Color b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }
  static Color Sub(Color a, Color b) { return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a}; }
  // Channels are not clamped, since a delta may be negative: a fade from 1 to 0.2 has an alpha
  // delta of -0.8.
  static Color Mul(Color a, float s) { return {a.r * s, a.g * s, a.b * s, a.a * s}; }
};

// The primary template is only declared, so a type without a specialisation is refused here. Only
// Add is tested, yet a specialisation must bring Sub and Mul too.
template <class T>
concept Tweenable = requires { TweenValue<T>::Add; };

template <Tweenable T>
class ValueTween final : public TweenCore {
 public:
  ValueTween(std::function<T()> getter, std::function<void(T)> setter, T end, float duration)
      : get_(std::move(getter)), set_(std::move(setter)), param_(end) {
    this->duration = duration;
  }

 protected:
  // Fixes both ends from the value read now, not at construction. With a current value of 5 and a
  // parameter of 3, a relative tween runs 5 to 8, and a relative "from" tween runs 8 to 5.
  void OnCapture() override {
    using V = TweenValue<T>;
    const T current = get_();
    if (isFrom) {
      start_ = relative ? V::Add(current, param_) : param_;
      end_ = current;
      // A "from" tween jumps to its start at once, so the target does not keep its old value until
      // the first Apply.
      set_(start_);
    } else {
      start_ = current;
      end_ = relative ? V::Add(current, param_) : param_;
    }
  }
  void Apply(float eased, int loop) override {
    using V = TweenValue<T>;
    const T delta = V::Sub(end_, start_);
    // Each completed loop shifts the start by one whole delta. For 0 to 10, loop 2 at eased 0.5
    // starts from 20 and sets 25.
    const T from = loop ? V::Add(start_, V::Mul(delta, static_cast<float>(loop))) : start_;
    set_(V::Add(from, V::Mul(delta, eased)));
  }

 private:
  std::function<T()> get_;
  std::function<void(T)> set_;
  T param_{}, start_{}, end_{};
};

// A tween that computes its own values: `capture` runs once at the start (given the tween, for
// its settings), `apply` receives the eased time (paths, punches, shakes).
class FunctionTween final : public TweenCore {
 public:
  FunctionTween(std::function<void(const TweenCore&)> capture, std::function<void(float eased, int loop)> apply, float duration)
      : capture_(std::move(capture)), apply_(std::move(apply)) {
    this->duration = duration;
  }

 protected:
  void OnCapture() override {
    if (capture_) capture_(*this);
  }
  // Unlike the capture function, this one is called untested, so it must not be empty.
  void Apply(float eased, int loop) override { apply_(eased, loop); }

 private:
  std::function<void(const TweenCore&)> capture_;
  std::function<void(float, int)> apply_;
};

}  // namespace Platform
