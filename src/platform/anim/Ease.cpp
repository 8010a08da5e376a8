/*
 * Computes eased progress from a normalised time with closed formulas and no stored state.
 * Evaluate picks the formula, handing the power, elastic and bounce families to the helpers above
 * it, and FromName finds an ease through the name table. In the InOut forms two half-size curves
 * meet at 0.5. Back and Elastic results can leave 0..1 on the way, so callers must accept values
 * outside that range.
 */
#include "platform/anim/Ease.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Platform::Easing {

namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kTwoPi = 2 * kPi;

// Four parabolas of equal steepness, each moved to its own centre and lifted so that it touches 1
// where it meets the next. Since n equals d squared, the first reaches 1 at t = 1 / d; the second,
// centred on 1.5 / d, gives 0.25 + 0.75 = 1 at t = 2 / d.
float OutBounce(float t) {
  constexpr float n = 7.5625f, d = 2.75f;
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

// The phase shift of an elastic wave; an amplitude below 1 is raised to 1.
float ElasticShift(float& a, float p) {
  // `a` is a reference, so the raised amplitude also reaches the caller's wave formula. Without
  // the raise, asin below would get an argument above 1 and return NaN.
  if (a < 1) {
    a = 1;
    // The same value the general formula gives for a = 1, where asin(1) is a quarter turn: a
    // period of 0.3 shifts by 0.075.
    return p / 4;
  }
  // Chosen so that a * sin(s * 2 pi / p) is 1, which makes the wave land on its end point for
  // larger amplitudes too.
  return p / kTwoPi * std::asin(1 / a);
}

// The ends are returned directly because the decaying wave is still about a thousandth of its size
// at the far end, not zero.
float InElastic(float t, float a, float p) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  const float s = ElasticShift(a, p);
  const float u = t - 1;
  return -(a * std::pow(2.f, 10 * u) * std::sin((u - s) * kTwoPi / p));
}

float OutElastic(float t, float a, float p) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  const float s = ElasticShift(a, p);
  return a * std::pow(2.f, -10 * t) * std::sin((t - s) * kTwoPi / p) + 1;
}

float InOutElastic(float t, float a, float p) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  const float s = ElasticShift(a, p);
  // u runs from -1 to 1. At u = 0 both branches come to 0.5, so the growing and the fading wave
  // join without a jump.
  const float u = 2 * t - 1;
  if (u < 0) return -0.5f * a * std::pow(2.f, 10 * u) * std::sin((u - s) * kTwoPi / p);
  return 0.5f * a * std::pow(2.f, -10 * u) * std::sin((u - s) * kTwoPi / p) + 1;
}

float InPow(float t, int n) { return std::pow(t, static_cast<float>(n)); }
float OutPow(float t, int n) { return 1 - std::pow(1 - t, static_cast<float>(n)); }
float InOutPow(float t, int n) {
  // The factor 2^(n-1) brings the first half to exactly 0.5 at the middle: for n = 3, 4 * 0.125.
  // The second half is the same curve mirrored.
  return t < 0.5f ? std::pow(2.f, static_cast<float>(n - 1)) * std::pow(t, static_cast<float>(n))
                  : 1 - std::pow(-2 * t + 2, static_cast<float>(n)) / 2;
}

// Must stay in the order of the Ease enum, because FromName casts the index found here straight to
// an Ease.
constexpr std::array<std::string_view, 31> kNames = {
    "Linear",    "InSine",     "OutSine",      "InOutSine",  "InQuad",    "OutQuad",      "InOutQuad",
    "InCubic",   "OutCubic",   "InOutCubic",   "InQuart",    "OutQuart",  "InOutQuart",   "InQuint",
    "OutQuint",  "InOutQuint", "InExpo",       "OutExpo",    "InOutExpo", "InCirc",       "OutCirc",
    "InOutCirc", "InBack",     "OutBack",      "InOutBack",  "InElastic", "OutElastic",   "InOutElastic",
    "InBounce",  "OutBounce",  "InOutBounce"};

}  // namespace

// One optional serves two families: Back reads it as `s`, Elastic as `a`, each with its own
// default. `t` is not clamped, so Linear passes an outside value through.
float Evaluate(Ease ease, float t, std::optional<float> overshootOrAmplitude, std::optional<float> period) {
  const float s = overshootOrAmplitude.value_or(kBackOvershoot);
  const float a = overshootOrAmplitude.value_or(kElasticAmplitude);
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return 1 - std::cos(t * kPi / 2);
    case Ease::OutSine: return std::sin(t * kPi / 2);
    case Ease::InOutSine: return -(std::cos(kPi * t) - 1) / 2;
    case Ease::InQuad: return InPow(t, 2);
    case Ease::OutQuad: return OutPow(t, 2);
    case Ease::InOutQuad: return InOutPow(t, 2);
    case Ease::InCubic: return InPow(t, 3);
    case Ease::OutCubic: return OutPow(t, 3);
    case Ease::InOutCubic: return InOutPow(t, 3);
    case Ease::InQuart: return InPow(t, 4);
    case Ease::OutQuart: return OutPow(t, 4);
    case Ease::InOutQuart: return InOutPow(t, 4);
    case Ease::InQuint: return InPow(t, 5);
    case Ease::OutQuint: return OutPow(t, 5);
    case Ease::InOutQuint: return InOutPow(t, 5);
    // 2^-10 is about 0.001, so without the test the curve would not start at exactly 0. OutExpo
    // has the same gap at its end.
    case Ease::InExpo: return t <= 0 ? 0 : std::pow(2.f, 10 * t - 10);
    case Ease::OutExpo: return t >= 1 ? 1 : 1 - std::pow(2.f, -10 * t);
    case Ease::InOutExpo:
      if (t <= 0) return 0;
      if (t >= 1) return 1;
      return t < 0.5f ? std::pow(2.f, 20 * t - 10) / 2 : (2 - std::pow(2.f, -20 * t + 10)) / 2;
    // The max keeps sqrt from returning NaN when t is slightly outside 0..1: t = 1.1 gives 1 and
    // not an invalid number.
    case Ease::InCirc: return 1 - std::sqrt(std::max(0.f, 1 - t * t));
    case Ease::OutCirc: return std::sqrt(std::max(0.f, 1 - (t - 1) * (t - 1)));
    case Ease::InOutCirc:
      return t < 0.5f ? (1 - std::sqrt(std::max(0.f, 1 - 4 * t * t))) / 2
                      : (std::sqrt(std::max(0.f, 1 - (-2 * t + 2) * (-2 * t + 2))) + 1) / 2;
    case Ease::InBack: return t * t * ((s + 1) * t - s);
    case Ease::OutBack: {
      const float u = t - 1;
      return u * u * ((s + 1) * u + s) + 1;
    }
    case Ease::InOutBack: {
      // Each half is drawn at half height, so the overshoot is enlarged to stay visible. The
      // halves still meet at 0.5 whatever the value of `s`.
      const float s2 = s * 1.525f;
      const float u = 2 * t;
      if (u < 1) return u * u * ((s2 + 1) * u - s2) / 2;
      const float v = u - 2;
      return (v * v * ((s2 + 1) * v + s2) + 2) / 2;
    }
    case Ease::InElastic: return InElastic(t, a, period.value_or(kElasticPeriod));
    case Ease::OutElastic: return OutElastic(t, a, period.value_or(kElasticPeriod));
    case Ease::InOutElastic: return InOutElastic(t, a, period.value_or(kElasticInOutPeriod));
    // The mirror of OutBounce in both time and value. InOutBounce below joins the two at half
    // size: t = 0.25 gives (1 - OutBounce(0.5)) / 2, about 0.117.
    case Ease::InBounce: return 1 - OutBounce(1 - t);
    case Ease::OutBounce: return OutBounce(t);
    case Ease::InOutBounce: return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
  }
  // Reached when `ease` holds a number outside the enum; it then acts as Linear.
  return t;
}

std::optional<Ease> FromName(std::string_view name) {
  for (size_t i = 0; i < kNames.size(); ++i)
    if (kNames[i] == name) return static_cast<Ease>(i);
  return std::nullopt;
}

}  // namespace Platform::Easing
