// Runs the real program as a child process, line by line: a test can kill it with SIGKILL at
// the moment a line shows, and read what the bot printed and what the database holds.
#pragma once

#include <fcntl.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "platform/crypto/Crypto.h"

namespace E2E {

class Program {
 public:
  explicit Program(const std::vector<std::string>& args) {
    errFile_ = std::filesystem::temp_directory_path() / ("bingo-err-" + std::to_string(getpid()) + "-" +
                                                         std::to_string(++count_));
    int out[2];
    if (pipe(out) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      dup2(out[1], 1);
      const int err = open(errFile_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
      if (err >= 0) dup2(err, 2);
      close(out[0]);
      std::vector<char*> argv{const_cast<char*>(BINGO_PROGRAM)};
      for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
      argv.push_back(nullptr);
      execv(BINGO_PROGRAM, argv.data());
      _exit(127);
    }
    close(out[1]);
    out_ = fdopen(out[0], "r");
  }
  ~Program() {
    if (pid_ > 0 && !waited_) {
      kill(pid_, SIGKILL);
      Wait();
    }
    if (out_) fclose(out_);
    std::error_code ignored;
    std::filesystem::remove(errFile_, ignored);
  }
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  // The next line of standard output, without its line feed; false at the end.
  bool ReadLine(std::string& line) {
    line.clear();
    if (!out_) return false;
    for (int c; (c = fgetc(out_)) != EOF;) {
      if (c == '\n') break;
      line += static_cast<char>(c);
    }
    if (line.empty() && feof(out_)) return false;
    lines.push_back(line);
    return true;
  }
  // Reads until `killAt` holds for a line, then kills; or to the end. Returns whether it killed.
  bool RunUntil(const std::function<bool(const std::string&)>& killAt) {
    std::string line;
    while (ReadLine(line)) {
      if (killAt && killAt(line)) {
        kill(pid_, SIGKILL);
        killed = true;
        break;
      }
    }
    Wait();
    return killed;
  }
  int Wait() {
    if (!waited_ && pid_ > 0) {
      // Also after a kill: what the program printed before it died is still in the pipe (a
      // save it began after the line that killed it, say).
      std::string line;
      while (ReadLine(line)) {
      }
      waitpid(pid_, &status, 0);
      waited_ = true;
    }
    return status;
  }
  int ExitCode() const { return WIFEXITED(status) ? WEXITSTATUS(status) : -1; }
  std::string Err() const {
    std::ifstream in(errFile_);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  nlohmann::json Summary() const {
    return lines.empty() ? nlohmann::json() : nlohmann::json::parse(lines.back(), nullptr, false);
  }
  bool Has(const std::string& part) const {
    for (const auto& l : lines)
      if (l.find(part) != std::string::npos) return true;
    return false;
  }

  std::vector<std::string> lines;
  bool killed = false;
  int status = -1;

 private:
  static inline int count_ = 0;
  pid_t pid_ = -1;
  FILE* out_ = nullptr;
  bool waited_ = false;
  std::filesystem::path errFile_;
};

// A save as the bot printed it: "saving #N (reasons): games=.. gold=.. ... digest=..".
struct PrintedSave {
  int number = 0;
  std::string reasons;
  std::map<std::string, int> counts;
  std::string digest;
};

inline bool ParseSave(const std::string& line, PrintedSave& save) {
  static const std::regex pattern(R"(saving #(\d+) \(([^)]*)\): (.*) digest=([0-9a-f]{64}))");
  std::smatch m;
  if (!std::regex_search(line, m, pattern)) return false;
  save.number = std::stoi(m[1]);
  save.reasons = m[2];
  save.digest = m[4];
  static const std::regex field(R"((\w+)=(-?\d+))");
  const std::string fields = m[3];
  for (auto it = std::sregex_iterator(fields.begin(), fields.end(), field); it != std::sregex_iterator(); ++it)
    save.counts[(*it)[1]] = std::stoi((*it)[2]);
  return true;
}

inline std::map<int, PrintedSave> PrintedSaves(const std::vector<std::string>& lines) {
  std::map<int, PrintedSave> saves;
  for (const auto& line : lines)
    if (PrintedSave s; ParseSave(line, s)) saves[s.number] = s;
  return saves;
}

// What the data folder's database holds, read as the next start would.
struct Stored {
  bool whole = false;  // opens and passes the integrity check
  int number = 0;      // the save stamp
  std::string digest;  // of the five record texts, as the bot prints it
  nlohmann::json user, item, guide;
};

inline Stored ReadStored(const std::filesystem::path& folder) {
  Stored s;
  sqlite3* db = nullptr;
  if (sqlite3_open_v2((folder / "prefs.db").c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
    sqlite3_close(db);
    return s;
  }
  std::map<std::string, std::string> rows;
  sqlite3_stmt* stmt = nullptr;
  bool ok = sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &stmt, nullptr) == SQLITE_OK &&
            sqlite3_step(stmt) == SQLITE_ROW &&
            std::string(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0))) == "ok";
  sqlite3_finalize(stmt);
  if (ok && sqlite3_prepare_v2(db, "SELECT key, value FROM prefs", -1, &stmt, nullptr) == SQLITE_OK) {
    while (sqlite3_step(stmt) == SQLITE_ROW)
      if (sqlite3_column_type(stmt, 1) == SQLITE_TEXT)
        rows[reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0))] =
            reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1));
    sqlite3_finalize(stmt);
  }
  sqlite3_close(db);
  s.whole = ok;
  std::string texts;
  for (const char* key : {"save_user", "save_item", "save_Prize", "save_GameA", "downloadStateData"})
    texts += rows[key] + "\n";
  s.digest = Platform::Crypto::ToHex(Platform::Crypto::Sha256(Platform::Crypto::View(texts)));
  const auto stamp = nlohmann::json::parse(rows["save_stamp"], nullptr, false);
  if (stamp.is_object()) s.number = stamp.value("number", 0);
  s.user = nlohmann::json::parse(rows["save_user"], nullptr, false);
  s.item = nlohmann::json::parse(rows["save_item"], nullptr, false);
  s.guide = nlohmann::json::parse(rows["save_GameA"], nullptr, false);
  return s;
}

}  // namespace E2E
