/*
 * Checks the whole name first, then each "/"-separated step, and one refusal anywhere, as in
 * "a/../b", is final.
 */
#include "launcher/Rez2SafeName.h"

#include "platform/system/Log.h"

namespace Rez2 {

bool IsSafeStoredName(const std::string& name, const char* what) {
  bool ok = !name.empty() && name.front() != '/' && name.find('\\') == std::string::npos &&
            name.find('\0') == std::string::npos;
  std::size_t start = 0;
  // `<=` also checks the step after a trailing "/": "a/" yields an empty one at 2.
  while (ok && start <= name.size()) {
    std::size_t end = name.find('/', start);
    if (end == std::string::npos) end = name.size();
    const std::string step = name.substr(start, end - start);
    if (step.empty() || step == "..") ok = false;
    start = end + 1;
  }
  if (!ok) Platform::Log::Error("refused {} outside the cache: \"{}\"", what, name);
  return ok;
}

}  // namespace Rez2
