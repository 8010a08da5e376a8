/*
 * Looks up a layer's position in Names by exact, case-sensitive comparison.
 */
#include "platform/ui/SortingLayers.h"

namespace Platform::SortingLayers {

int IndexOf(std::string_view name) {
  for (size_t i = 0; i < Names.size(); ++i)
    if (Names[i] == name) return static_cast<int>(i);
  return -1;
}

}  // namespace Platform::SortingLayers
