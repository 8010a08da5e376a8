// Saving the five records: on focus loss, pause and quit, and at checkpoints (one save at
// the end of a frame that asked for one); a stamp with the save's number and time in the
// same transaction; the last good copy after each save; what the player is told when a
// save fails or the records had to be restored.
#include <nlohmann/json.hpp>

#include <algorithm>
#include <utility>

#include "core/GameManager.h"
#include "core/save/SaveManager.h"
#include "platform/system/Clock.h"
#include "platform/system/Log.h"
#include "platform/system/PlayerPrefs.h"
#include "platform/system/PrefsRecovery.h"

namespace BINGO {
namespace {

// Beside the five records: {"number": 12, "time": "12/22/2026 9:03:10 AM"}.
constexpr const char* kStampKey = "save_stamp";

std::string CannotSave(const std::string& why) { return "Progress cannot be saved: " + why + "."; }

std::string Joined(const std::vector<std::string>& reasons) {
  std::string text;
  for (const auto& r : reasons) text += (text.empty() ? "" : ", ") + r;
  return text;
}

void Announce(const SaveManager::SaveEvent& event) {
  const auto listeners = SaveManager::onSave;
  for (const auto& listener : listeners)
    if (listener) listener(event);
}

}  // namespace

void SaveManager::Save() { Live().WriteSave("save"); }

void SaveManager::Checkpoint(std::string_view reason) {
  SaveManager* store = instance_.Get();
  if (!store) return;
  auto& reasons = store->pendingReasons_;
  if (std::find(reasons.begin(), reasons.end(), reason) == reasons.end()) reasons.emplace_back(reason);
}

std::string SaveManager::SaveProblem() {
  SaveManager* store = instance_.Get();
  return store ? store->saveProblem_ : std::string();
}

int64_t SaveManager::SaveNumber() { return Live().saveNumber_; }

void SaveManager::FlushCheckpoint() {
  SaveManager* store = instance_.Get();
  if (!store || store->pendingReasons_.empty()) return;
  store->SaveReporting(Joined(std::exchange(store->pendingReasons_, {})));
}

void SaveManager::WriteSave(const std::string& reasons) {
  const int64_t number = saveNumber_ + 1;
  const std::string time = Platform::Clock::Now().ToString();
  {
    Platform::PrefsTransaction tx;
    WriteAll();
    Platform::PlayerPrefs::SetString(kStampKey, nlohmann::json{{"number", number}, {"time", time}}.dump());
    Announce({SaveEvent::Phase::Writing, number, reasons, ""});
    tx.Commit();
  }
  saveNumber_ = number;
  savedAt_ = time;
  pendingReasons_.clear();  // everything asked for is in
  if (!saveProblem_.empty()) {
    Platform::Log::Info("save store: saving works again");
    saveProblem_.clear();
  }
  Announce({SaveEvent::Phase::Saved, number, reasons, ""});
  try {
    Platform::PrefsRecovery::KeepGoodCopy();
  } catch (const std::exception& e) {
    Platform::Log::Warn("save store: the last good copy keeps an older save: {}", e.what());
  }
}

bool SaveManager::SaveReporting(const std::string& reasons) {
  try {
    WriteSave(reasons);
    return true;
  } catch (const Platform::PrefsError& e) {
    // Preferences opened for reading only know better why they are.
    const bool readOnly = opening_ && opening_->readOnly;
    ReportSaveFailure(CannotSave(readOnly ? opening_->readOnlyReason : Platform::Describe(e.fault())), e.what(), reasons);
  } catch (const std::exception& e) {
    ReportSaveFailure(CannotSave(Platform::Describe(Platform::PrefsFault::Other)), e.what(), reasons);
  }
  return false;
}

void SaveManager::ReportSaveFailure(const std::string& problem, const std::string& detail,
                                    const std::string& reasons) {
  // Told once while saves keep failing; the records stay in memory for the next try.
  if (saveProblem_.empty()) {
    Platform::Log::Error("save store: {} ({}; saving for {})", problem, detail, reasons);
    GameManager::ShowGameTip(problem);
  } else {
    Platform::Log::Warn("save store: still cannot save for {}: {}", reasons, detail);
  }
  saveProblem_ = problem;
  Announce({SaveEvent::Phase::Failed, saveNumber_ + 1, reasons, problem});
}

void SaveManager::ReadStamp() {
  const auto stamp = nlohmann::json::parse(Platform::PlayerPrefs::GetString(kStampKey), nullptr, false);
  if (!stamp.is_object()) return;
  if (const auto n = stamp.find("number"); n != stamp.end() && n->is_number_integer()) saveNumber_ = n->get<int64_t>();
  if (const auto t = stamp.find("time"); t != stamp.end() && t->is_string()) savedAt_ = t->get<std::string>();
}

void SaveManager::TellAboutOpening() {
  if (opening_ && opening_->restored)
    GameManager::ShowGameTip(savedAt_.empty() ? "Your progress was restored from its last good copy."
                                              : "Your progress was restored from " + savedAt_ + ".");
  if (opening_ && opening_->startedEmpty)
    GameManager::ShowGameTip("Your saved progress was damaged and could not be restored.");
  if (opening_ && opening_->readOnly)
    ReportSaveFailure(CannotSave(opening_->readOnlyReason), "opened for reading only", "start");
  else if (loadError_)
    ReportSaveFailure(CannotSave(Platform::Describe(loadError_->fault())), loadError_->what(), "new records");
}

void SaveManager::OnApplicationFocus(bool hasFocus) {
  if (!hasFocus && instance_.Get() == this) SaveReporting("focus loss");
}

void SaveManager::OnApplicationPause(bool paused) {
  if (paused && instance_.Get() == this) SaveReporting("pause");
}

void SaveManager::OnApplicationQuit() {
  if (instance_.Get() == this) SaveReporting("quit");
}

}  // namespace BINGO
