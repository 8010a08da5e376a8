// The save store's records as stored texts: the first line names the record's key
// ("save_user", "save_item", "save_Prize", "save_GameA", "downloadStateData"), the rest is
// the stored text. Reading never throws: an unusable text starts the record from its
// defaults and is kept under a backup key. What a read record writes reads back cleanly
// and writes the same text; prize piece texts read as numbers.
#include <string>

#include "FuzzSupport.h"
#include "core/save/DownloadStateData.h"
#include "core/save/GuideData.h"
#include "core/save/ItemData.h"
#include "core/save/ItemData_Prize.h"
#include "core/save/PrizePieces.h"
#include "core/save/RecordStore.h"
#include "core/save/UserData.h"
#include "platform/system/PlayerPrefs.h"

namespace {

// Reads the stored text into a fresh record, stores it again and checks the round trip.
template <class Record>
Record RoundTrip(const std::string& key) {
  Record record;
  BINGO::RecordStore::Load(key, record);
  Platform::PlayerPrefs::DeleteAll();
  BINGO::RecordStore::Store(key, record);
  const std::string written = Platform::PlayerPrefs::GetString(key);
  Record again;
  Fuzz::Expect(BINGO::RecordStore::Load(key, again), "a written record reads");
  Fuzz::Expect(!Platform::PlayerPrefs::HasKey(key + ".backup"), "a written record reads without problems");
  Fuzz::Expect(BINGO::WriteRecordText(again) == written, "a read record writes the same text");
  return record;
}

// Every prize piece text of the item record.
struct PieceReader {
  void operator()(const char*, const std::string& pieces) { BINGO::PrizePieces::Parse(pieces); }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Fuzz::QuietSetUp();
  static const bool opened = [] {
    Platform::PlayerPrefs::OpenInMemory();
    return true;
  }();
  (void)opened;
  const auto [keyText, text] = Fuzz::FirstLine(Fuzz::Text(data, size));
  const std::string key(keyText);
  Platform::PlayerPrefs::DeleteAll();
  Platform::PlayerPrefs::SetString(key, text);
  if (key == "save_user") {
    RoundTrip<BINGO::UserData>(key);
  } else if (key == "save_item") {
    PieceReader pieces;
    RoundTrip<BINGO::ItemData>(key).realReward.VisitFields(pieces);
  } else if (key == "save_Prize") {
    RoundTrip<BINGO::ItemData_Prize>(key);
  } else if (key == "save_GameA") {
    RoundTrip<BINGO::GuideData>(key);
  } else if (key == "downloadStateData") {
    RoundTrip<BINGO::DownloadStateData>(key);
  }
  return 0;
}
