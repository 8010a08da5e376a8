#include "app/autoplay/RoundLedger.h"

#include "core/save/RecordJson.h"
#include "core/save/SaveManager.h"

namespace App {

using BINGO::RewardType;
using BINGO::SaveManager;

LedgerHoldings LedgerHoldings::Now() {
  LedgerHoldings h;
  if (!SaveManager::Instance()) return h;
  h.tickets = SaveManager::GetItem<int>(RewardType::BingoCard);
  h.gold = SaveManager::GetItem<int>(RewardType::Gold);
  h.cash = SaveManager::GetItem<int>(RewardType::Cash);
  h.scratch = SaveManager::GetItem<int>(RewardType::ScratchCard);
  for (int k = 20; k <= 32; ++k) h.pieces += SaveManager::GetItem<float>(static_cast<RewardType>(k));
  return h;
}

void RoundLedger::Begin(int number, int cards, const LedgerHoldings& before, int adsSoFar, double now) {
  const LedgerHoldings after = LedgerHoldings::Now();
  CloseOpen(before, adsSoFar, now);
  LedgerRound r;
  r.number = number;
  r.cards = cards;
  r.ticketsSpent = before.tickets - after.tickets;
  r.start = now;
  rounds_.push_back(r);
  // The tickets just taken are the round's cost, not a loss of the round before.
  openFrom_ = after;
  openFrom_->tickets = before.tickets;
  adsAtStart_ = adsSoFar;
}

void RoundLedger::Ended(int lines, int balls) {
  if (rounds_.empty()) return;
  rounds_.back().lines = lines;
  rounds_.back().balls = balls;
}

void RoundLedger::Close(int adsSoFar, double now) { CloseOpen(LedgerHoldings::Now(), adsSoFar, now); }

void RoundLedger::CloseOpen(const LedgerHoldings& now, int adsSoFar, double time) {
  if (!openFrom_ || rounds_.empty()) return;
  LedgerRound& r = rounds_.back();
  r.gold = now.gold - openFrom_->gold;
  r.cash = now.cash - openFrom_->cash;
  r.scratch = now.scratch - openFrom_->scratch;
  r.pieces = now.pieces - openFrom_->pieces;
  r.adsWatched = adsSoFar - adsAtStart_;
  r.seconds = time - r.start;
  openFrom_.reset();
}

nlohmann::ordered_json RoundLedger::ToJson() const {
  auto list = nlohmann::ordered_json::array();
  for (const LedgerRound& r : rounds_) {
    list.push_back({{"round", r.number}, {"cards", r.cards}, {"ticketsSpent", r.ticketsSpent}, {"gold", r.gold},
                    {"cash", r.cash}, {"scratch", r.scratch},
                    {"pieces", static_cast<double>(static_cast<long long>(r.pieces * 1000 + (r.pieces < 0 ? -0.5 : 0.5))) / 1000},
                    {"lines", r.lines}, {"balls", r.balls}, {"adsWatched", r.adsWatched},
                    {"start", static_cast<double>(static_cast<long long>(r.start * 100)) / 100},
                    {"seconds", static_cast<double>(static_cast<long long>(r.seconds * 100)) / 100}});
  }
  return list;
}

nlohmann::ordered_json SavedRoundHistory() {
  auto list = nlohmann::ordered_json::array();
  if (!SaveManager::Instance()) return list;
  for (const BINGO::RoundEntry& e : SaveManager::GetRoundHistory().rounds)
    list.push_back(BINGO::RecordWriter::ToJson(e));
  return list;
}

}  // namespace App
