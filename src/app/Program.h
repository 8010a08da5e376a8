// The bingo program: reads the command line, boots the platform, opens the demo screen and
// runs it in a window, or headless for simulated seconds.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace App {

// `args` without the program name. Returns the exit code: 0, 1 when the run failed, and
// kBadOptions (2) for a bad command line, which gets one line on `err`.
int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// The screen the program opens until the game's own start-up exists.
constexpr const char* kStartTemplate = "Demo";

}  // namespace App
