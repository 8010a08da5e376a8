/*
 * Holds one counter for the whole process, starting at 1.
 */
#include "platform/engine/HierarchyVersion.h"

namespace Platform::HierarchyVersion {

namespace {
uint64_t counter = 1;
}

uint64_t Current() { return counter; }
void Bump() { ++counter; }

}  // namespace Platform::HierarchyVersion
