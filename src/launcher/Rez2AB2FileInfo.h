// The state of one file in the current run; it only moves forward.
#pragma once

#include <string>

namespace Rez2 {

enum class Rez2FileState { None = 0, Loading = 1, Failed = 2, Succeeded = 3, Saved = 4 };

struct Rez2AB2FileInfo {
  std::string url;
  Rez2FileState mstate = Rez2FileState::None;

  Rez2FileState state() const { return mstate; }
  // A value lower than or equal to the current one is ignored.
  void set_state(Rez2FileState value) {
    if (value > mstate) mstate = value;
  }
};

}  // namespace Rez2
