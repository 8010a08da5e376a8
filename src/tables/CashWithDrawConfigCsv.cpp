/*
 * Rebuilds the withdrawal table from CSV text, taken from packaged content at Start or from a
 * download. Both routes end in Initialize, which writes straight into the lists of the table that
 * Config finds, so users of that table see the new levels. The getters forward to the same table
 * and give fallback values while none is set.
 */
#include "tables/CashWithDrawConfigCsv.h"

#include <stdexcept>

#include "platform/net/HttpRequest.h"
#include "platform/system/AppInfo.h"
#include "platform/system/AtomicFile.h"
#include "platform/system/ContentFiles.h"
#include "platform/system/Log.h"
#include "platform/system/Settings.h"
#include "tables/ConfigManager.h"
#include "tables/TableError.h"
#include "tables/TableText.h"

namespace BINGO {
namespace {

// The name is tried before the number. `ok` separates an unreadable cell from one that really
// means Null.
RewardType ParseKindCell(std::string_view cell, bool& ok) {
  const std::string_view text = Trim(cell);
  ok = true;
  if (auto kind = RewardTypeFromName(text)) return *kind;
  if (auto number = TryParseInt(text)) return static_cast<RewardType>(*number);
  ok = false;
  return RewardType::Null;
}

// "10002|3|2|1.5" gives type 10002, 3 slot plays, 2 days and a subTime of 1.5.
CashTask ParseTasks(const std::string& cell) {
  const auto parts = Split(cell, '|');
  // A wrong part count leaves all four values empty, so the single check below also covers it and
  // no part is read out of range.
  const auto taskType = parts.size() == 4 ? TryParseInt(parts[0]) : std::nullopt;
  const auto bingoSlot = parts.size() == 4 ? TryParseInt(parts[1]) : std::nullopt;
  const auto cashDay = parts.size() == 4 ? TryParseInt(parts[2]) : std::nullopt;
  const auto subTime = parts.size() == 4 ? TryParseFloat(parts[3]) : std::nullopt;
  if (!taskType || !bingoSlot || !cashDay || !subTime)
    throw TableError("CashoutCSV: a Tasks cell must be type|slots|days|hours, not \"" +
                     std::string(Trim(cell)) + "\"");
  return {*taskType, *bingoSlot, *cashDay, *subTime};
}

}  // namespace

CashWithDrawConfig& CashWithDrawConfigCsv::Config() {
  // Looked up on first use and then kept. The getters do not trigger this lookup.
  if (!config) config = &ConfigManager::CashWithDrawConfig();
  return *config;
}

void CashWithDrawConfigCsv::Initialize(std::string_view text) {
  CashWithDrawConfig& table = Config();
  // These point at the table's own lists, so the rows pushed below need no copying back.
  cashWithDrawConfigDatas = &table.cashWithDrawConfigDatas;
  goldWithDrawConfigDatas = &table.goldWithDrawConfigDatas;
  // Emptied before parsing, so text without a header line leaves both lists empty, and an error
  // part way leaves just the rows parsed before it.
  cashWithDrawConfigDatas->clear();
  goldWithDrawConfigDatas->clear();

  textAsset = std::string(text);
  textInLines = Split(text, '\n');
  size_t header = 0;
  for (size_t i = 0; i < textInLines.size(); ++i)
    if (textInLines[i].find("start") != std::string::npos) header = i + 2;
  if (header >= textInLines.size()) return;
  const auto columns = Split(textInLines[header], ',');

  for (size_t line = header + 1; line < textInLines.size(); ++line) {
    if (textInLines[line].empty()) continue;
    const auto cells = Split(textInLines[line], ',');
    if (cells[0].empty()) continue;
    auto row = std::make_shared<CashWithDrawConfigData>();
    // Cells beyond the named columns are ignored, and a short line leaves the remaining fields at
    // their defaults.
    for (size_t c = 0; c < cells.size() && c < columns.size(); ++c) {
      const std::string& column = columns[c];
      const std::string& cell = cells[c];
      // The Tasks column may repeat; each one appends a task in column order. Splitting at '\n'
      // leaves a '\r' on the last column name of a CRLF file, hence the second spelling.
      if (column == "Tasks" || column == "Tasks\r") {
        row->cashTasks.push_back(ParseTasks(cell));
      } else if (column == "name") {
        row->name = cell;
      } else if (column == "cashTaskLevel") {
        row->cashTaskLevel = cell;
      } else if (column == "cashType") {
        bool ok = false;
        const RewardType kind = ParseKindCell(cell, ok);
        // An unreadable kind leaves Null, which puts the level in the non-gold list.
        if (ok) row->cashType = kind;
      } else if (column == "cashCount") {
        const auto count = TryParseInt(cell);
        if (!count)
          throw TableError("CashoutCSV: cashCount \"" + std::string(Trim(cell)) +
                           "\" is not a whole number");
        row->cashCount = *count;
      }
    }
    (row->cashType == RewardType::Gold ? *goldWithDrawConfigDatas : *cashWithDrawConfigDatas)
        .push_back(std::move(row));
  }
}

std::vector<WithdrawRow> CashWithDrawConfigCsv::GetAllCashWithDrawConfigDatas() const {
  return config ? config->GetAllCashWithDrawConfigDatas() : std::vector<WithdrawRow>{};
}

float CashWithDrawConfigCsv::GetSubTime(std::string_view type, int level) const {
  return config ? config->GetSubTime(type, level) : 1.f;
}

int CashWithDrawConfigCsv::GetFirstGold() const {
  return config ? config->GetFirstGold() : 25000000;
}

void CashWithDrawConfigCsv::Awake() { GenericSingleton::Awake(); }

void CashWithDrawConfigCsv::Start() {
  // Without packaged text, Initialize is not called and the table keeps its current levels.
  if (const auto text = Platform::ContentFiles::TryReadContent(resourcePath)) Initialize(*text);
}

Platform::Routine CashWithDrawConfigCsv::DownloadFromDevServer() {
  // The file name is appended without a separator, so the setting has to end in its own slash.
  const std::string url = Platform::Settings::GetString("devFileServer") + "CashoutCSV.csv";
  // Owned by the coroutine, so the request lives on across the frame waits.
  auto request = std::make_unique<Platform::HttpRequest>();
  if (!request->Start(url)) {
    Platform::Log::Error("CashWithDrawConfigCsv: cannot fetch {}: {}", url, request->Error());
    co_return;
  }
  while (!request->Poll()) co_await Platform::Wait::Frame();
  if (!request->Succeeded()) {
    Platform::Log::Error("CashWithDrawConfigCsv: fetching {} failed: {}", url, request->Error());
    co_return;
  }
  const std::string text = request->Text();
  // Saved before parsing, so the file is written even when Initialize then throws on its content.
  Platform::AtomicFile::Write(Platform::AppInfo::persistentDataPath() / "CashoutCSV.csv", text);
  Initialize(text);
}

}  // namespace BINGO
