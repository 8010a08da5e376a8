// The subcommands of rez2pack. Each returns the exit code; bad input throws UsageError.
#pragma once

#include <string>
#include <vector>

namespace Rez2Pack {

class Args;

struct Command {
  const char* name;
  const char* help;
  int (*run)(const std::vector<std::string>& args);
};

const std::vector<Command>& AllCommands();

// Loads the shared settings file of --settings (identifier and content-key parameters).
void UseSettings(const Args& args);

}  // namespace Rez2Pack
