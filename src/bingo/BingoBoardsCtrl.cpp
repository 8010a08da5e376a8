/*
 * Creates the four cards from one template, lays them out for a round of one, two or four, and
 * slides between the two pairs of a four-card round. Awake fills mBoards, and the layouts have
 * nothing to place before that. mFocusBoards holds the cards in view that can still be played:
 * layouts and switches refill it, locked cards are then dropped, and the empty-tile queries read
 * it. The end check and the box check go through mBoards instead, so cards out of view count there
 * too.
 */
#include "bingo/BingoBoardsCtrl.h"

#include <algorithm>

#include "audio/AudioManager.h"
#include "bingo/BingoBoard.h"
#include "bingo/BingoDraw.h"
#include "bingo/BingoTile.h"
#include "bingo/GameHelper.h"
#include "core/Extension.h"
#include "platform/anim/Shortcuts.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/system/Random.h"
#include "platform/templates/Instantiate.h"
#include "platform/ui/Button.h"

namespace BINGO {

namespace {

// Compares squared distances, so 1e-10 means closer than 0.00001 units; a card that ends its slide
// with a small rounding error still matches its place.
bool SamePlace(Platform::Vector2 a, Platform::Vector2 b) {
  const Platform::Vector2 d = a - b;
  return d.x * d.x + d.y * d.y < 1e-10f;
}

Platform::Vector2 PositionOf(const Platform::Ptr<Platform::GameObject>& place) {
  return place ? place->transform().position() : Platform::Vector2{};
}

// A slide that is still running is ended first, so two quick switches don't pull one card towards
// two places. The y is kept. The board must not be null.
void MoveX(BingoBoard* board, float x) {
  auto& t = board->transform();
  Platform::Tween::Kill(board->gameObject());
  Platform::DOMove(t, {x, t.position().y}, 0.2f);
}

}  // namespace

void BingoBoardsCtrl::Fields(Platform::FieldVisitor& v) {
  v.Field("mSwitchButton", mSwitchButton);
  v.Field("mBoardSwitchObj", mBoardSwitchObj);
  v.Field("mBingoBoardTemplate", mBingoBoardTemplate);
  v.Field("mBingoBoardsRoot", mBingoBoardsRoot);
  v.Field("mSingleTrans", mSingleTrans);
  v.Field("m2Trans", m2Trans);
  v.Field("m4Trans", m4Trans);
  v.Field("mSelectCards", mSelectCards);
  v.Field("mMiniCardsTrans", mMiniCardsTrans);
}

void BingoBoardsCtrl::Awake() {
  if (mSwitchButton) Extension::AddClickEvent(mSwitchButton.Get(), [this] { SwitchBoards(); });
  // Cards that already exist are kept, so running this again doesn't add a second set.
  if (!mBoards.empty() || !mBingoBoardTemplate) return;
  Platform::GameObject* root = mBingoBoardsRoot ? mBingoBoardsRoot.Get() : gameObject();
  for (int i = 1; i <= 4; ++i) {
    Platform::GameObject* made = Platform::Instantiate(*mBingoBoardTemplate, root);
    BingoBoard* board = made ? made->GetComponent<BingoBoard>() : nullptr;
    // Stopping at the first failure leaves no gap in mBoards, so card i stays at slot i - 1 as
    // GetBoard expects.
    if (!board) return;
    made->SetName("Card" + std::to_string(i));
    board->SetBoard(i);
    made->SetActive(false);
    mBoards.emplace_back(board);
  }
}

// Card numbers start at 1: with four cards, 1 to 4 give a card, while 0 and 5 give null.
BingoBoard* BingoBoardsCtrl::GetBoard(int index) const {
  return index >= 1 && index <= static_cast<int>(mBoards.size()) ? mBoards[index - 1].Get() : nullptr;
}

void BingoBoardsCtrl::SetFocus(std::initializer_list<int> indices) {
  mFocusBoards.clear();
  for (int i : indices)
    if (BingoBoard* b = GetBoard(i)) mFocusBoards.emplace_back(b);
}

// Removes dead pointers as well as locked cards. A dropped card returns to the focus only through
// SetFocus.
void BingoBoardsCtrl::DropLockedFromFocus() {
  std::erase_if(mFocusBoards, [](const Platform::Ptr<BingoBoard>& b) { return !b || b->IsBoardLocked(); });
}

// Hides all cards and clears the focus before placing anything, so a count other than 1, 2 or 4,
// or a layout with too few places, leaves no card shown and none in focus.
void BingoBoardsCtrl::BuildBoard(int count) {
  for (auto& board : mBoards)
    if (board) board->gameObject()->SetActive(false);
  mFocusBoards.clear();
  const auto place = [this](int index, const Platform::Ptr<Platform::GameObject>& at) {
    BingoBoard* board = GetBoard(index);
    if (!board) return;
    // A slide left over from SwitchBoards would otherwise go on and overwrite the position set
    // below.
    Platform::Tween::Kill(board->gameObject());
    board->gameObject()->SetActive(true);
    board->UpdateBoard();
    board->transform().SetPosition(PositionOf(at));
    // The place also gives the card's size in this layout.
    if (at) board->transform().localScale = at->transform().localScale;
  };
  if (count == 1) {
    place(1, mSingleTrans);
    SetFocus({1});
  } else if (count == 2 && m2Trans.size() >= 2) {
    place(1, m2Trans[0]);
    place(2, m2Trans[1]);
    SetFocus({1, 2});
  } else if (count == 4 && m4Trans.size() >= 4) {
    for (int i = 0; i < 4; ++i) place(i + 1, m4Trans[i]);
    // All four cards are active in this layout, but only the first pair is in focus until
    // SwitchBoards changes it.
    SetFocus({1, 2});
    if (mSelectCards && !mMiniCardsTrans.empty()) {
      auto& marker = mSelectCards->transform();
      marker.SetPosition({PositionOf(mMiniCardsTrans[0]).x, marker.position().y});
    }
  }
  DropLockedFromFocus();
  if (mBoardSwitchObj) mBoardSwitchObj->SetActive(count == 4);
}

// Judged by card 1 standing exactly on its place, so during a slide this is false and another
// switch brings the first pair back.
bool BingoBoardsCtrl::IsFirstPairInView() const {
  BingoBoard* first = GetBoard(1);
  return first && !m4Trans.empty() && SamePlace(first->transform().position(), PositionOf(m4Trans[0]));
}

void BingoBoardsCtrl::SwitchBoards() {
  if (GameHelper::HasRewardFlying() || m4Trans.size() < 4 || mBoards.size() < 4) return;
  const float x0 = PositionOf(m4Trans[0]).x;
  const float x2 = PositionOf(m4Trans[2]).x;
  int markerSlot;
  // The first pair leaves by the distance between the two pairs. With x0 = 100 and x2 = 900 it
  // goes to -700 while cards 3 and 4 come to 100. Both cards of a pair get the same x, so their y
  // must keep them apart.
  if (IsFirstPairInView()) {
    MoveX(GetBoard(1), x0 - (x2 - x0));
    MoveX(GetBoard(2), x0 - (x2 - x0));
    MoveX(GetBoard(3), x0);
    MoveX(GetBoard(4), x0);
    SetFocus({3, 4});
    markerSlot = 1;
  } else {
    for (int i = 0; i < 4; ++i) MoveX(GetBoard(i + 1), PositionOf(m4Trans[i]).x);
    SetFocus({1, 2});
    markerSlot = 0;
  }
  DropLockedFromFocus();
  if (mSelectCards && static_cast<int>(mMiniCardsTrans.size()) > markerSlot) {
    auto& marker = mSelectCards->transform();
    Platform::Tween::Kill(mSelectCards.Get());
    Platform::DOMove(marker, {PositionOf(mMiniCardsTrans[markerSlot]).x, marker.position().y}, 0.2f);
  }
}

int BingoBoardsCtrl::CheckBingo(int boardIndex, BingoTile* tile) {
  BingoBoard* board = GetBoard(boardIndex);
  const int lines = board ? board->CheckBingo(tile) : 0;
  // The check may have locked the card, and its tiles must then no longer be offered by the
  // empty-tile queries.
  DropLockedFromFocus();
  return lines;
}

// The game ends only when each active card is locked and its bingo display has finished. The count
// of shown cards keeps a screen without active cards from passing as a finished game.
void BingoBoardsCtrl::CheckGameOver() {
  if (GameHelper::IsGameOver()) return;
  int shown = 0;
  for (auto& board : mBoards) {
    if (!board || !board->gameObject()->activeSelf()) continue;
    ++shown;
    if (!board->IsBoardLocked() || board->IsShowingBingo()) return;
  }
  if (shown > 0) GameHelper::SetGameOver(true);
}

std::vector<BingoTile*> BingoBoardsCtrl::GetEmptyTiles() const {
  std::vector<BingoTile*> out;
  for (auto& board : mFocusBoards)
    if (board)
      for (BingoTile* t : board->GetEmptyTiles()) out.push_back(t);
  // Tiles are gathered card by card; shuffling the joined list lets a caller take the first few as
  // a random pick across the cards in view.
  BingoDraw::Shuffle(out, Platform::Random::Generator());
  return out;
}

std::vector<BingoTile*> BingoBoardsCtrl::GetEmptyRewardTiles() const {
  std::vector<BingoTile*> out;
  for (auto& board : mFocusBoards)
    if (board)
      for (BingoTile* t : board->GetEmptyRewardTiles()) out.push_back(t);
  BingoDraw::Shuffle(out, Platform::Random::Generator());
  return out;
}

bool BingoBoardsCtrl::CheckTileHasBoxReward() const {
  for (auto& board : mBoards)
    if (board && board->CheckTileHasBoxReward()) return true;
  return false;
}

}  // namespace BINGO
