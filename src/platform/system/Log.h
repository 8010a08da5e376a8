// The game's log: three levels to standard error and, after Init, to the rotating file
// logs/bingo.log in the writable data folder. Sinks added by tests see every message that
// passes the level.
#pragma once

#include <spdlog/fmt/fmt.h>

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

namespace Platform {

class Log {
 public:
  enum class Level { Info, Warn, Error };
  using Sink = std::function<void(Level, const std::string&)>;

  // Adds the rotating file under `dataFolder`/logs. Returns false (and says why on standard
  // error) when the folder or file cannot be made; logging to standard error goes on.
  static bool Init(const std::filesystem::path& dataFolder);
  // Flushes and drops the file output.
  static void Shutdown();

  static void SetLevel(Level minimum);
  static Level GetLevel();
  // Standard error output can be turned off (the file and the sinks still receive).
  static void SetConsoleEnabled(bool enabled);

  static void AddSink(Sink sink);
  static void ClearSinks();

  static void Info(std::string_view text) { Write(Level::Info, text); }
  static void Warn(std::string_view text) { Write(Level::Warn, text); }
  static void Error(std::string_view text) { Write(Level::Error, text); }

  // fmt-style: Log::Info("ball {} called", n). The format is checked at compile time.
  template <class A, class... Args>
  static void Info(fmt::format_string<A, Args...> format, A&& a, Args&&... args) {
    if (Enabled(Level::Info))
      Write(Level::Info, fmt::format(format, std::forward<A>(a), std::forward<Args>(args)...));
  }
  template <class A, class... Args>
  static void Warn(fmt::format_string<A, Args...> format, A&& a, Args&&... args) {
    if (Enabled(Level::Warn))
      Write(Level::Warn, fmt::format(format, std::forward<A>(a), std::forward<Args>(args)...));
  }
  template <class A, class... Args>
  static void Error(fmt::format_string<A, Args...> format, A&& a, Args&&... args) {
    if (Enabled(Level::Error))
      Write(Level::Error, fmt::format(format, std::forward<A>(a), std::forward<Args>(args)...));
  }

  static bool Enabled(Level level);
  static void Write(Level level, std::string_view text);
};

}  // namespace Platform
