// Small value types of the table rows: integer and float pairs (ranges and brackets).
#pragma once

namespace BINGO {

struct Vector2Int {
  int x = 0;
  int y = 0;
  constexpr bool operator==(const Vector2Int&) const = default;
};

struct FloatPair {
  float x = 0;
  float y = 0;
  constexpr bool operator==(const FloatPair&) const = default;
};

// x <= value < y.
template <class T, class P>
constexpr bool InBracket(T value, const P& bracket) {
  return bracket.x <= value && value < bracket.y;
}

}  // namespace BINGO
