// The canvas sorting layers, lowest drawn first.
#pragma once

#include <array>
#include <string_view>

namespace Platform::SortingLayers {

inline constexpr std::array<std::string_view, 13> Names = {
    "Default", "Background0", "Background1", "Background2", "Base1", "Base2", "Base3",
    "Pop1",    "Pop2",        "Pop3",        "Top",         "OverLayer", "OverScreen"};

// The draw index of a layer name; -1 for an unknown name.
int IndexOf(std::string_view name);

}  // namespace Platform::SortingLayers
