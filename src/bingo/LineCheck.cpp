/*
 * Turns each candidate line into a bit mask and compares it with the daubed tiles. CountLines
 * expects the bit of the new tile to be set already, since every line it tests contains that tile.
 */
#include "bingo/LineCheck.h"

#include <array>
#include <cstddef>

namespace BINGO {

namespace {

using Line = std::array<int, 5>;

constexpr Line Row(int r) { return {r * 5, r * 5 + 1, r * 5 + 2, r * 5 + 3, r * 5 + 4}; }
constexpr Line Column(int c) { return {c, c + 5, c + 10, c + 15, c + 20}; }
constexpr Line kMainDiagonal = {0, 6, 12, 18, 24};
constexpr Line kOtherDiagonal = {4, 8, 12, 16, 20};
constexpr std::array<int, 4> kCorners = {0, 4, 20, 24};

template <std::size_t N>
constexpr uint32_t MaskOf(const std::array<int, N>& tiles) {
  uint32_t m = 0;
  for (int t : tiles) m |= 1u << t;
  return m;
}

template <std::size_t N>
bool Complete(uint32_t daubed, const std::array<int, N>& tiles, std::vector<int>* out) {
  const uint32_t mask = MaskOf(tiles);
  // All five bits, or four for the corners, must be set; extra daubed tiles don't matter.
  if ((daubed & mask) != mask) return false;
  if (out) out->insert(out->end(), tiles.begin(), tiles.end());
  return true;
}

}  // namespace

int LineCheck::CountLines(uint32_t daubed, int index, std::vector<int>* tiles) {
  if (index < 0 || index >= 25) return 0;
  // Tile 12 gives row 2 and column 2, so it lies on both diagonals; tile 4 gives 0 and 4, on the
  // second diagonal and a corner.
  const int r = index / 5, c = index % 5;
  int lines = 0;
  lines += Complete(daubed, Row(r), tiles);
  lines += Complete(daubed, Column(c), tiles);
  if (r == c) lines += Complete(daubed, kMainDiagonal, tiles);
  if (r + c == 4) lines += Complete(daubed, kOtherDiagonal, tiles);
  if ((r == 0 || r == 4) && (c == 0 || c == 4)) lines += Complete(daubed, kCorners, tiles);
  return lines;
}

}  // namespace BINGO
