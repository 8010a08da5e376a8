// Runs the real program (or another command) and collects what it prints: the exit status and
// the standard output (with standard error when asked), whose last line is the bot's summary.
#pragma once

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <string>

struct ProgramRun {
  int status = -1;  // as waitpid reports it
  std::string output;
  nlohmann::json summary;  // the last line, when it is JSON

  bool Exited(int code) const { return WIFEXITED(status) && WEXITSTATUS(status) == code; }
  bool Has(const std::string& part) const { return output.find(part) != std::string::npos; }
};

inline ProgramRun RunCommand(const std::string& command) {
  ProgramRun r;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return r;
  std::array<char, 4096> buffer{};
  while (fgets(buffer.data(), buffer.size(), pipe)) r.output += buffer.data();
  r.status = pclose(pipe);
  const size_t end = r.output.find_last_not_of('\n');
  if (end == std::string::npos) return r;  // printed nothing
  const size_t start = r.output.rfind('\n', end);
  const std::string last = r.output.substr(start == std::string::npos ? 0 : start + 1);
  r.summary = nlohmann::json::parse(last, nullptr, false);
  return r;
}

inline ProgramRun RunBingo(const std::string& args, bool withErrors = false) {
  return RunCommand(std::string(BINGO_PROGRAM) + " " + args + (withErrors ? " 2>&1" : " 2>/dev/null"));
}
