// The local event log behind the attribution and analytics stand-ins: one JSON line per
// event, appended to a file in the writable data folder (kept open, flushed after each line,
// rotated past 1 MB to events.1.jsonl … events.3.jsonl) and echoed to the log on request.
#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>
#include <vector>

namespace Platform {

class LocalAnalytics {
 public:
  // Default: analytics/events.jsonl in the writable data folder.
  static void SetOutputFile(const std::filesystem::path& path);
  static std::filesystem::path OutputFile();

  // --print-events echoes every event line to the log.
  static void SetPrintEvents(bool print);
  static bool PrintEvents();
  // Takes --print-events from the command line; other arguments are left alone.
  static void ApplyCommandLine(const std::vector<std::string>& args);

  // Writes {"time": local time, "sdk": sdk, ...fields in order} as one line. False when the
  // file cannot be written (reported once per file; the event is lost, the game goes on).
  static bool Append(const std::string& sdk, const nlohmann::ordered_json& fields);

  // The local time as written in the lines: "yyyy-MM-dd HH:mm:ss.fff".
  static std::string LocalTimeText();

  static void Reset();
};

}  // namespace Platform
