// The canvas sorting layers, lowest drawn first; their names are the platform's layer names.
#pragma once

#include <cstdint>
#include <string_view>

namespace BINGO {

enum class LayerSorting : int32_t {
  Default = 0,
  Background0 = 1,
  Background1 = 2,
  Background2 = 3,
  Base1 = 4,
  Base2 = 5,
  Base3 = 6,
  Pop1 = 7,
  Pop2 = 8,
  Pop3 = 9,
  Top = 10,
  OverLayer = 11,
  OverScreen = 12,
};

// "Pop1"; "Default" for a value outside the list.
std::string_view ToString(LayerSorting layer);

}  // namespace BINGO
