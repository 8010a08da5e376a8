// A counter that moves whenever the shape of the scene changes: an object made, deleted,
// moved to another parent or place among its siblings, a component added or deleted. What
// caches a walk of the tree (the UI draw list, a button's canvas groups) rebuilds it when the
// counter has moved; what the walk reads from live objects (active flags, enabled flags,
// transforms, field values) it still reads each time.
#pragma once

#include <cstdint>

namespace Platform::HierarchyVersion {

uint64_t Current();
void Bump();

}  // namespace Platform::HierarchyVersion
