/*
 * Recounts the waiting tiles on the hidden pair at each update and shows the badge only while the
 * count is above zero.
 */
#include "bingo/HiddenPageBadge.h"

#include <string>

#include "bingo/BingoBoard.h"
#include "bingo/BingoBoardsCtrl.h"
#include "bingo/BingoTile.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Text.h"

namespace BINGO {

void HiddenPageBadge::Fields(Platform::FieldVisitor& v) {
  v.Field("mBoards", mBoards);
  v.Field("mBadge", mBadge);
  v.Field("mCount", mCount);
}

int HiddenPageBadge::Waiting() const {
  if (!mBoards) return 0;
  BingoBoard* fourth = mBoards->GetBoard(4);
  // An active fourth board is the sign of a 4-card round.
  if (!fourth || !fourth->gameObject()->activeInHierarchy()) return 0;
  // Boards count from 1: with 1 and 2 in view, 3 and 4 are examined, otherwise 1 and 2. Locked
  // boards add nothing.
  const int first = mBoards->IsFirstPairInView() ? 3 : 1;
  int waiting = 0;
  for (int index = first; index <= first + 1; ++index) {
    BingoBoard* board = mBoards->GetBoard(index);
    if (!board || board->IsBoardLocked()) continue;
    for (const auto& tile : board->mTiles)
      if (tile && tile->IsShowNotice() && !tile->IsChecked()) ++waiting;
  }
  return waiting;
}

void HiddenPageBadge::Update() {
  const int waiting = Waiting();
  if (mBadge && mBadge->activeSelf() != (waiting > 0)) mBadge->SetActive(waiting > 0);
  if (mCount && waiting > 0) {
    const std::string text = std::to_string(waiting);
    // Text is written only when the number changes.
    if (mCount->text != text) mCount->text = text;
  }
}

}  // namespace BINGO
