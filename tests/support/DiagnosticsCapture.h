// Collects what the engine reports through Diagnostics during one test.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/Diagnostics.h"

namespace TestSupport {

// Listens for as long as the object lives. The destructor installs an empty handler, not the
// earlier one, so two captures must not overlap.
class DiagnosticsCapture {
 public:
  struct Entry {
    Platform::Diagnostics::Level level;
    std::string message;
  };
  DiagnosticsCapture() {
    Platform::Diagnostics::SetHandler([this](Platform::Diagnostics::Level l, const std::string& m) {
      entries.push_back({l, m});
    });
  }
  ~DiagnosticsCapture() { Platform::Diagnostics::SetHandler({}); }
  // The handler holds this object's address; a copy would never be filled, and its destructor
  // would cut the original off.
  DiagnosticsCapture(const DiagnosticsCapture&) = delete;
  DiagnosticsCapture& operator=(const DiagnosticsCapture&) = delete;

  int Count(Platform::Diagnostics::Level level) const {
    int n = 0;
    for (auto& e : entries) n += e.level == level;
    return n;
  }
  std::vector<Entry> entries;
};

}  // namespace TestSupport
