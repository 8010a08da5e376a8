// Stored names come from manifests, init files and keys: they must stay inside the cache.
#pragma once

#include <string>

namespace Rez2 {

// True for a relative name whose steps are all plain names: not empty, not absolute, no ".."
// step, no backslash and no NUL. Logs the refusal with `what` when it is false.
bool IsSafeStoredName(const std::string& name, const char* what = "stored name");

}  // namespace Rez2
