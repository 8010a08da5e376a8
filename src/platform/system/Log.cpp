/*
 * Sends each message that passes the minimum level to an spdlog logger and then to the added
 * callbacks. All calls share one lazily created state, whose logger is replaced whenever the set
 * of outputs changes. Writing works before Init, which only adds the file output.
 */
#include "platform/system/Log.h"

#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>

#include <atomic>
#include <cstdio>
#include <memory>
#include <mutex>
#include <vector>

namespace Platform {
namespace {

constexpr size_t kMaxFileBytes = 5 * 1024 * 1024;
constexpr size_t kKeptFiles = 3;
constexpr const char* kPattern = "[%Y-%m-%d %H:%M:%S.%e] [%l] %v";

// The mutex guards the outputs, the logger and the callbacks; `level` is atomic so that filtering
// needs no lock.
struct LogState {
  std::mutex mutex;
  std::shared_ptr<spdlog::sinks::stderr_sink_mt> console;
  std::shared_ptr<spdlog::sinks::rotating_file_sink_mt> file;
  std::shared_ptr<spdlog::logger> logger;
  std::vector<Log::Sink> sinks;
  std::atomic<int> level{static_cast<int>(Log::Level::Info)};
  bool consoleEnabled = true;

  LogState() {
    console = std::make_shared<spdlog::sinks::stderr_sink_mt>();
    console->set_pattern(kPattern);
    Rebuild();
  }

  // The logger itself is not registered with spdlog, so it never clashes with other users.
  void Rebuild() {
    std::vector<spdlog::sink_ptr> outputs;
    if (consoleEnabled) outputs.push_back(console);
    if (file) outputs.push_back(file);
    // A new logger is made instead of altering the old one, because a Write in progress may still
    // be using its own copy.
    logger = std::make_shared<spdlog::logger>("bingo", outputs.begin(), outputs.end());
    // Lets everything through, since Write has already applied the minimum level.
    logger->set_level(spdlog::level::trace);
    // Messages are few; flushing each keeps the file complete if the process is killed.
    logger->flush_on(spdlog::level::trace);
  }
};

LogState& State() {
  static LogState state;
  return state;
}

spdlog::level::level_enum ToSpd(Log::Level level) {
  switch (level) {
    case Log::Level::Info: return spdlog::level::info;
    case Log::Level::Warn: return spdlog::level::warn;
    case Log::Level::Error: return spdlog::level::err;
  }
  return spdlog::level::err;
}

}  // namespace

bool Log::Init(const std::filesystem::path& dataFolder) {
  LogState& s = State();
  const std::filesystem::path file = dataFolder / "logs" / "bingo.log";
  std::shared_ptr<spdlog::sinks::rotating_file_sink_mt> sink;
  // The sink is built before the lock is taken and the state touched, so a failure leaves the
  // current outputs as they were.
  try {
    std::filesystem::create_directories(file.parent_path());
    sink = std::make_shared<spdlog::sinks::rotating_file_sink_mt>(file.string(), kMaxFileBytes,
                                                                   kKeptFiles);
    sink->set_pattern(kPattern);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "Log: cannot write %s: %s\n", file.string().c_str(), e.what());
    return false;
  }
  std::lock_guard lock(s.mutex);
  if (s.file) s.file->flush();
  s.file = std::move(sink);
  s.Rebuild();
  return true;
}

void Log::Shutdown() {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  if (!s.file) return;
  s.file->flush();
  // Must come before Rebuild, which adds the file for as long as the pointer is set.
  s.file.reset();
  s.Rebuild();
}

void Log::SetLevel(Level minimum) { State().level = static_cast<int>(minimum); }

Log::Level Log::GetLevel() { return static_cast<Level>(State().level.load()); }

void Log::SetConsoleEnabled(bool enabled) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  s.consoleEnabled = enabled;
  s.Rebuild();
}

void Log::AddSink(Sink sink) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  s.sinks.push_back(std::move(sink));
}

void Log::ClearSinks() {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  s.sinks.clear();
}

bool Log::Enabled(Level level) {
  return static_cast<int>(level) >= State().level.load();
}

void Log::Write(Level level, std::string_view text) {
  if (!Enabled(level)) return;
  LogState& s = State();
  std::shared_ptr<spdlog::logger> logger;
  std::vector<Sink> sinks;
  {
    // Copies are taken under the lock, and the shared pointer keeps this logger alive if another
    // thread rebuilds it meanwhile.
    std::lock_guard lock(s.mutex);
    logger = s.logger;
    sinks = s.sinks;
  }
  // The text is passed as a plain message, not as a format string, so braces in it are written as
  // they are.
  logger->log(ToSpd(level), text);
  // Outside the lock, so a sink may add or clear sinks.
  if (!sinks.empty()) {
    const std::string message(text);
    for (const Sink& sink : sinks) sink(level, message);
  }
}

}  // namespace Platform
