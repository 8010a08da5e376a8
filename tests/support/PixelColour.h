// Colour arithmetic on rendered pixels: relative luminance and contrast ratio (sRGB, as the
// web's accessibility guidelines define them), CIE L*a*b* differences, and colour-vision
// deficiency simulation (protanopia, deuteranopia, tritanopia) with the Machado, Oliveira and
// Fernandes matrices at full severity, applied in linear RGB.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/engine/Math.h"

namespace Look {

// Decodes one sRGB channel in 0..1 to linear light: 0.5 becomes about 0.214. Very dark values use
// the straight segment.
inline double Linear(double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); }
inline double Encode(double c) {
  // Simulate can leave the 0..1 range: pure green under protanopia gives a red of 1.052583, which
  // becomes 1 here.
  c = std::clamp(c, 0.0, 1.0);
  return c <= 0.0031308 ? c * 12.92 : 1.055 * std::pow(c, 1 / 2.4) - 0.055;
}

inline double Luminance(const Platform::Color& c) {
  return 0.2126 * Linear(c.r) + 0.7152 * Linear(c.g) + 0.0722 * Linear(c.b);
}

// Takes two luminances, in either order, not colours. The result runs from 1 for equal values to
// 21 for black on white: 1.05 / 0.05.
inline double ContrastRatio(double l1, double l2) {
  return (std::max(l1, l2) + 0.05) / (std::min(l1, l2) + 0.05);
}

// Sum of the channel differences on the encoded values, from 0 to 3; alpha is ignored.
inline double Distance(const Platform::Color& a, const Platform::Color& b) {
  return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

struct Lab {
  double L, a, b;
};

inline Lab ToLab(const Platform::Color& c) {
  const double r = Linear(c.r), g = Linear(c.g), b = Linear(c.b);
  const double x = (0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.95047;
  const double y = 0.2126 * r + 0.7152 * g + 0.0722 * b;
  const double z = (0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.08883;
  // The straight piece avoids the cube root's steep slope near zero. For black f is 16/116, so L
  // comes out as 0.
  auto f = [](double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116; };
  return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

// Straight-line distance in Lab; black against white gives about 100.
inline double DeltaE(const Platform::Color& p, const Platform::Color& q) {
  const Lab a = ToLab(p), b = ToLab(q);
  return std::sqrt((a.L - b.L) * (a.L - b.L) + (a.a - b.a) * (a.a - b.a) + (a.b - b.b) * (a.b - b.b));
}

enum class Deficiency { Protanopia, Deuteranopia, Tritanopia };

inline Platform::Color Simulate(const Platform::Color& c, Deficiency d) {
  using M = std::array<double, 9>;
  static const M protan{0.152286, 1.052583, -0.204868, 0.114503, 0.786281, 0.099216, -0.003882, -0.048116, 1.051998};
  static const M deutan{0.367322, 0.860646, -0.227968, 0.280085, 0.672501, 0.047413, -0.011820, 0.042940, 0.968881};
  static const M tritan{1.255528, -0.076749, -0.178779, -0.078411, 0.930809, 0.147602, 0.004733, 0.691367, 0.303900};
  // Each matrix row sums to 1 within rounding, so greys come out unchanged. Alpha is passed
  // through.
  const M& m = d == Deficiency::Protanopia ? protan : d == Deficiency::Deuteranopia ? deutan : tritan;
  const double r = Linear(c.r), g = Linear(c.g), b = Linear(c.b);
  return {static_cast<float>(Encode(m[0] * r + m[1] * g + m[2] * b)),
          static_cast<float>(Encode(m[3] * r + m[4] * g + m[5] * b)),
          static_cast<float>(Encode(m[6] * r + m[7] * g + m[8] * b)), c.a};
}

}  // namespace Look
