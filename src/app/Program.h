// The bingo program: reads the command line, boots the platform, opens the game's launch
// (or the engine demo) and runs it in a window, headless for simulated seconds, or with the
// autoplay bot.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace App {

// The exit code when an exception nothing else caught stopped the run.
constexpr int kUnexpectedError = 3;

// `args` without the program name. Returns the exit code: 0, 1 when the run failed,
// kBadOptions (2) for a bad command line, which gets one line on `err`, and kUnexpectedError
// (3), with one line on `err` and in the log, when an exception got out of the frame loop.
int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// The engine demo screen (--demo).
constexpr const char* kDemoTemplate = "Demo";
constexpr const char* kStartTemplate = kDemoTemplate;  // the name the demo's tests use

}  // namespace App
