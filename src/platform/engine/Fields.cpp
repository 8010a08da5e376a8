/*
 * Turns a compiler's type name into a bare class name, keeping the mangled text when demangling
 * fails.
 */
#include "platform/engine/Fields.h"

#include <cxxabi.h>

#include <cstdlib>

namespace Platform {

std::string ReadableTypeName(const char* mangled) {
  int status = 0;
  char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
  std::string name = status == 0 && demangled ? demangled : mangled;
  // __cxa_demangle allocates with malloc, and free accepts the null of a failure.
  std::free(demangled);
  const size_t colon = name.rfind("::");
  return colon == std::string::npos ? name : name.substr(colon + 2);
}

}  // namespace Platform
