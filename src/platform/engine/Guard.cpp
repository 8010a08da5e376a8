/*
 * Turns the exception being handled into one error line. ReportThrown gets the text from
 * CurrentMessage and the place from Describe, then passes both to Diagnostics. It is noexcept, so
 * a failure on the way is caught and ends in a fixed line on stderr.
 */
#include "platform/engine/Guard.h"

#include <cxxabi.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <string>
#include <typeinfo>

#include "platform/engine/Component.h"
#include "platform/engine/Diagnostics.h"
#include "platform/engine/GameObject.h"

namespace Platform {

namespace {

std::string CurrentMessage() {
  try {
    // Rethrows the current exception so that its type can be told apart here. Outside a catch
    // block this would end the process through std::terminate.
    throw;
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return "an exception that is not a std::exception";
  }
}

// The registered name, or the C++ class for components that templates never name.
std::string TypeNameOf(const Component& c) {
  const std::string_view registered = c.TypeName();
  // "Component" is the base class's answer, so the class has not overridden TypeName and its C++
  // name is used.
  if (registered != "Component") return std::string(registered);
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(typeid(c).name(), nullptr, nullptr, &status),
                                                  std::free);
  return status == 0 && demangled ? demangled.get() : typeid(c).name();
}

std::string Describe(const Object* subject, std::string_view what) {
  std::string line(what);
  // A null subject fails both casts, which leaves just the text of what.
  if (const auto* c = dynamic_cast<const Component*>(subject)) {
    line += " of " + TypeNameOf(*c);
    if (c->gameObject()) line += " on '" + c->gameObject()->HierarchyPath() + "'";
  } else if (const auto* o = dynamic_cast<const GameObject*>(subject)) {
    line += " on '" + o->HierarchyPath() + "'";
  }
  return line;
}

}  // namespace

void ReportThrown(const Object* subject, std::string_view what) noexcept {
  try {
    const std::string message = CurrentMessage();
    Diagnostics::Error(Describe(subject, what) + " threw: " + message);
  } catch (...) {
    // The report itself failed (no memory, a failing log): say the least on stderr.
    std::fputs("[error] an engine callback threw, and reporting it failed\n", stderr);
  }
}

}  // namespace Platform
