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

// The log rotates as the text log does: past kMaxFileBytes the file becomes events.1.jsonl,
// the one before events.2.jsonl, and so on up to kKeptFiles old files.
constexpr uintmax_t kMaxFileBytes = 1024 * 1024;
constexpr int kKeptFiles = 3;

struct State {
  std::filesystem::path outputFile;
  bool printEvents = false;
  std::set<std::filesystem::path> reported;  // files whose write failure was logged
  bool reportedNoFolder = false;
  // The file kept open between events, and how long it is.
  std::ofstream out;
  std::filesystem::path openFile;
  uintmax_t openSize = 0;
};

State& S() {
  static State state;
  return state;
}

std::filesystem::path OldFile(const std::filesystem::path& file, int index) {
  std::filesystem::path old = file;
  old.replace_filename(file.stem().string() + "." + std::to_string(index) + file.extension().string());
  return old;
}

void Close() {
  State& s = S();
  if (s.out.is_open()) s.out.close();
  s.out.clear();
  s.openFile.clear();
  s.openSize = 0;
}

// Opens `file` for appending unless it is the one open.
bool Open(const std::filesystem::path& file) {
  State& s = S();
  if (s.out.is_open() && s.openFile == file) return true;
  Close();
  std::error_code ec;
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
  s.out.open(file, std::ios::binary | std::ios::app);
  if (!s.out.is_open()) return false;
  s.openFile = file;
  const uintmax_t size = std::filesystem::file_size(file, ec);
  s.openSize = ec ? 0 : size;
  return true;
}

// Moves a full file aside (dropping the oldest) so that the next event starts a new one.
void Rotate(const std::filesystem::path& file) {
  Close();
  std::error_code ec;
  std::filesystem::remove(OldFile(file, kKeptFiles), ec);
  for (int i = kKeptFiles - 1; i >= 1; --i) std::filesystem::rename(OldFile(file, i), OldFile(file, i + 1), ec);
  std::filesystem::rename(file, OldFile(file, 1), ec);
}

}  // namespace

void LocalAnalytics::SetOutputFile(const std::filesystem::path& path) {
  Close();
  S().outputFile = path;
}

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
  State& s = S();
  if (s.openFile == file && s.openSize > 0 && s.openSize + text.size() + 1 > kMaxFileBytes) Rotate(file);
  bool written = Open(file);
  if (written) {
    s.out << text << '\n';
    s.out.flush();
    written = static_cast<bool>(s.out);
  }
  if (!written) {
    Close();
    if (s.reported.insert(file).second) Log::Warn("analytics: cannot write {}", file.string());
    return false;
  }
  s.openSize += text.size() + 1;
  return true;
}

void LocalAnalytics::Reset() {
  Close();
  State& s = S();
  s.outputFile.clear();
  s.printEvents = false;
  s.reported.clear();
  s.reportedNoFolder = false;
}

}  // namespace Platform
