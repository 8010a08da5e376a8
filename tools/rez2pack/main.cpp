// rez2pack: the packing side of the launcher's formats.
#include <iostream>
#include <string>
#include <vector>

#include "Args.h"
#include "Commands.h"
#include "platform/system/Log.h"

namespace {

void PrintUsage(std::ostream& out) {
  out << "usage: rez2pack COMMAND [OPTIONS] (rez2pack COMMAND --help)\ncommands:";
  for (const auto& c : Rez2Pack::AllCommands()) out << " " << c.name;
  out << "\n";
}

}  // namespace

int main(int argc, char** argv) {
  Platform::Log::SetConsoleEnabled(false);
  std::vector<std::string> args(argv + 1, argv + argc);
  if (args.empty() || args[0] == "--help" || args[0] == "-h") {
    // A missing command is an error, so usage goes to stderr with exit code 2; requested help goes
    // to stdout with 0.
    PrintUsage(args.empty() ? std::cerr : std::cout);
    return args.empty() ? 2 : 0;
  }
  for (const auto& command : Rez2Pack::AllCommands()) {
    if (args[0] != command.name) continue;
    std::vector<std::string> rest(args.begin() + 1, args.end());
    // Help is looked for at every position before the command runs, so "--help" after other
    // options still prints the text and does no work.
    for (const auto& a : rest) {
      if (a == "--help" || a == "-h") {
        std::cout << command.help << "\n";
        return 0;
      }
    }
    try {
      return command.run(rest);
    } catch (const Rez2Pack::UsageError& e) {
      std::cerr << "rez2pack " << command.name << ": " << e.what() << "\n";
      return 2;
    } catch (const std::exception& e) {
      // Failures other than usage errors exit with 1, which lets a calling script tell a failed
      // run from a wrong command line, which gives 2.
      std::cerr << "rez2pack " << command.name << ": " << e.what() << "\n";
      return 1;
    }
  }
  // Reached only when no command name matched, since a match returns from inside the loop.
  std::cerr << "rez2pack: unknown command " << args[0] << "\n";
  return 2;
}
