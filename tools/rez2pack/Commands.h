// The subcommands of rez2pack. Each returns the exit code; bad input throws UsageError.
#pragma once

#include <string>
#include <vector>

namespace Rez2Pack {

struct Command {
  const char* name;
  const char* help;
  int (*run)(const std::vector<std::string>& args);
};

const std::vector<Command>& AllCommands();

}  // namespace Rez2Pack
