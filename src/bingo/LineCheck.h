// Counting the lines a newly daubed tile completes on a 5 x 5 card: its row, its column, the
// diagonals through it and, for a corner, the four corners. Only lines through that tile are
// examined, so each line is counted once, when its last tile is daubed.
#pragma once

#include <cstdint>
#include <vector>

namespace BINGO {

class LineCheck {
 public:
  // Bit i of `daubed` is tile i (row-major). Returns the lines completed through `index`
  // (0 to 5); when `tiles` is given the tiles of those lines are appended, line by line.
  static int CountLines(uint32_t daubed, int index, std::vector<int>* tiles = nullptr);
};

}  // namespace BINGO
