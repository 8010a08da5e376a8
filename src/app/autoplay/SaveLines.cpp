#include "app/autoplay/SaveLines.h"

#include "core/save/RecordJson.h"
#include "platform/crypto/Crypto.h"

namespace App {

using BINGO::RewardType;
using BINGO::SaveManager;

std::string RecordsDigest() {
  std::string texts;
  for (const std::string& text :
       {BINGO::WriteRecordText(SaveManager::GetUserData()), BINGO::WriteRecordText(SaveManager::GetItemData()),
        BINGO::WriteRecordText(SaveManager::GetItemData_prize()), BINGO::WriteRecordText(SaveManager::GetGuideData()),
        BINGO::WriteRecordText(SaveManager::GetDownloadStateData())})
    texts += text + "\n";
  return Platform::Crypto::ToHex(Platform::Crypto::Sha256(Platform::Crypto::View(texts)));
}

std::string SaveLine(const SaveManager::SaveEvent& event) {
  const std::string number = "#" + std::to_string(event.number);
  switch (event.phase) {
    case SaveManager::SaveEvent::Phase::Writing: {
      const auto count = [](RewardType type) { return std::to_string(SaveManager::GetItem<int>(type)); };
      return "saving " + number + " (" + event.reasons + "): games=" + std::to_string(SaveManager::BingoGameTimes()) +
             " gold=" + count(RewardType::Gold) + " cash=" + count(RewardType::Cash) +
             " tickets=" + count(RewardType::BingoCard) + " scratch=" + count(RewardType::ScratchCard) +
             " guide=" + std::to_string(static_cast<int>(SaveManager::GetGameGuideStep())) +
             " accepted=" + (SaveManager::isAcceptTermOfUs() ? "1" : "0") + " digest=" + RecordsDigest();
    }
    case SaveManager::SaveEvent::Phase::Saved: return "saved " + number;
    case SaveManager::SaveEvent::Phase::Failed: return "save " + number + " failed: " + event.problem;
  }
  return "";
}

}  // namespace App
