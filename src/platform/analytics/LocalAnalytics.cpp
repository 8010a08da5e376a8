#include "platform/analytics/LocalAnalytics.h"

#include <spdlog/fmt/fmt.h>

#include <fstream>
#include <set>
#include <system_error>

#include "platform/system/AppInfo.h"
#include "platform/system/Clock.h"
#include "platform/system/Log.h"

namespace Platform {
namespace {

struct State {
  std::filesystem::path outputFile;
  bool printEvents = false;
  std::set<std::filesystem::path> reported;  // files whose write failure was logged
  bool reportedNoFolder = false;
};

State& S() {
  static State state;
  return state;
}

}  // namespace

void LocalAnalytics::SetOutputFile(const std::filesystem::path& path) { S().outputFile = path; }

std::filesystem::path LocalAnalytics::OutputFile() {
  if (!S().outputFile.empty()) return S().outputFile;
  return AppInfo::persistentDataPath() / "analytics" / "events.jsonl";
}

void LocalAnalytics::SetPrintEvents(bool print) { S().printEvents = print; }
bool LocalAnalytics::PrintEvents() { return S().printEvents; }

void LocalAnalytics::ApplyCommandLine(const std::vector<std::string>& args) {
  for (const std::string& arg : args)
    if (arg == "--print-events") S().printEvents = true;
}

std::string LocalAnalytics::LocalTimeText() {
  const DateTime now = Clock::Now();
  return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}.{:03}", now.Year(), now.Month(), now.Day(), now.Hour(),
                     now.Minute(), now.Second(), now.Millisecond());
}

bool LocalAnalytics::Append(const std::string& sdk, const nlohmann::ordered_json& fields) {
  nlohmann::ordered_json line;
  line["time"] = LocalTimeText();
  line["sdk"] = sdk;
  for (const auto& [name, value] : fields.items()) line[name] = value;
  // Invalid UTF-8 in a parameter is replaced rather than failing the event.
  const std::string text = line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
  if (S().printEvents) Log::Info("event: {}", text);

  std::filesystem::path file;
  try {
    file = OutputFile();
  } catch (const std::exception& e) {
    if (!S().reportedNoFolder) Log::Warn("analytics: no writable data folder, events are not stored: {}", e.what());
    S().reportedNoFolder = true;
    return false;
  }
  std::error_code ec;
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
  std::ofstream out(file, std::ios::binary | std::ios::app);
  out << text << '\n';
  out.flush();
  if (!out) {
    if (S().reported.insert(file).second) Log::Warn("analytics: cannot write {}", file.string());
    return false;
  }
  return true;
}

void LocalAnalytics::Reset() { S() = State(); }

}  // namespace Platform
