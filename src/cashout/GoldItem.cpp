/*
 * Shows progress towards one in-game goal, chosen by mType: coins, a slot jackpot or puzzle
 * pieces. Refresh writes the text and the bar when the item is enabled, and a tap shows a tip with
 * what is missing. Amounts are read afresh on each call, so a balance that changes while the item
 * is visible needs another Refresh to appear.
 */
#include "cashout/GoldItem.h"

#include <algorithm>
#include <cmath>

#include "basics/text/Format.h"
#include "core/Extension.h"
#include "core/GameManager.h"
#include "core/save/SaveManager.h"
#include "platform/engine/Fields.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "tables/ConfigManager.h"
#include "widgets/Progress.h"

namespace BINGO {

using namespace Platform;

namespace {

int Coins() { return SaveManager::GetItem<int>(RewardType::Gold); }
int CoinTarget() { return ConfigManager::CashWithDrawConfig().GetFirstGold(); }
float Pieces() { return SaveManager::GetItem<float>(RewardType::iPhone14); }
int WholePieces() { return static_cast<int>(std::ceil(Pieces() - 1e-4f)); }

}  // namespace

void GoldItem::Fields(FieldVisitor& v) {
  v.Field("mType", mType);
  v.Field("mProgressText", mProgressText);
  v.Field("mProgress", mProgress);
  v.Field("mButton", mButton);
}

void GoldItem::Awake() {
  Ptr<GoldItem> self = this;
  if (mButton) Extension::AddClickEvent(mButton.Get(), [self] {
    if (self) GameManager::ShowGameTip(self->Tip());
  });
}

void GoldItem::OnEnable() { Refresh(); }

std::string GoldItem::ProgressText() const {
  switch (mType) {
    case GoldWithDrawType::Coins: return Extension::GetGoldText(Coins()) + "/" + std::to_string(CoinTarget());
    case GoldWithDrawType::Lucky777: return "0/1";
    case GoldWithDrawType::iPhone14Pro: return Format("{0}/{1}", WholePieces(), kPuzzlePieces);
  }
  return {};
}

float GoldItem::Fill() const {
  switch (mType) {
    // A target of zero or less counts as reached, which also avoids dividing by zero. 250 coins of
    // 1000 fill 0.25, and a surplus stops at 1.
    case GoldWithDrawType::Coins: return CoinTarget() > 0 ? std::clamp(float(Coins()) / float(CoinTarget()), 0.f, 1.f) : 1.f;
    case GoldWithDrawType::Lucky777: return 0;
    case GoldWithDrawType::iPhone14Pro: return std::clamp(Pieces() / kPuzzlePieces, 0.f, 1.f);
  }
  return 0;
}

std::string GoldItem::Tip() const {
  switch (mType) {
    case GoldWithDrawType::Coins: {
      // Measured against the same target as the bar.
      const int missing = CoinTarget() - Coins();
      if (missing <= 0) return "Coin goal reached in-game. Coins are virtual: nothing is exchanged or paid out.";
      return "Need " + Extension::GetGoldText(missing) + " more coins for this in-game goal.";
    }
    case GoldWithDrawType::Lucky777: return "You haven't won this jackpot in slots (777) yet.";
    case GoldWithDrawType::iPhone14Pro: {
      // Rounded like the progress text, so the number still missing agrees with the one shown.
      const int missing = kPuzzlePieces - WholePieces();
      if (missing <= 0) return "Puzzle complete in-game. It is a collection only: no real phone is given.";
      return Format("Collect {0} more iPhone puzzle pieces to complete this in-game collection.", missing);
    }
  }
  return {};
}

void GoldItem::Refresh() {
  if (mProgressText) mProgressText->text = ProgressText();
  if (mProgress) {
    // Fill returns a share from 0 to 1, so the bar's maximum has to be 1.
    mProgress->SetMaxValue(1);
    mProgress->SetSliderValue(Fill(), true);
  }
}

}  // namespace BINGO
