/*
 * Builds a card's tile grid once, deals numbers and rewards onto it for each round, and turns
 * completed lines into a celebration. UpdateBoard and CheckBingo deal or count only on a complete
 * grid. CheckBingo adds the lines found for a daubed tile to bingoCount and starts a mask
 * coroutine in a free slot, so several can overlap. Each coroutine pauses the round, locks the
 * board under the mask, and the last one to finish asks whether the game is over.
 */
#include "bingo/BingoBoard.h"

#include <string>

#include "audio/AudioManager.h"
#include "basics/AccessibilityOptions.h"
#include "bingo/BingoDraw.h"
#include "bingo/BingoTile.h"
#include "bingo/GameHelper.h"
#include "bingo/GuideTables.h"
#include "bingo/LineCheck.h"
#include "bingo/RoundLinks.h"
#include "bingo/RoundRandom.h"
#include "core/GameManager.h"
#include "core/save/SaveManager.h"
#include "platform/anim/Shortcuts.h"
#include "platform/anim/Tween.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/system/Random.h"
#include "platform/templates/Instantiate.h"
#include "platform/ui/ParticleSystem.h"
#include "platform/ui/Text.h"
#include "screens/panels/PanelManager.h"

namespace BINGO {

namespace Wait = Platform::Wait;

void BingoBoard::Fields(Platform::FieldVisitor& v) {
  v.Field("mBoardTag", mBoardTag);
  v.Field("mBingoMask", mBingoMask);
  v.Field("mShowBingo", mShowBingo);
  v.Field("mShowFinish", mShowFinish);
  v.Field("mBingoTileTemplate", mBingoTileTemplate);
  v.Field("mTilesRoot", mTilesRoot);
  v.Field("mClickFX", mClickFX);
  v.Field("mTileStarFX", mTileStarFX);
  v.Field("mBingoFX", mBingoFX);
  v.Field("mTileSize", mTileSize);
  v.Field("mTileGap", mTileGap);
  v.Field("mBoardIndex", mBoardIndex);
}

void BingoBoard::Awake() {
  if (mTiles.empty()) BuildTiles();
}

void BingoBoard::BuildTiles() {
  Platform::GameObject* root = mTilesRoot ? mTilesRoot.Get() : gameObject();
  if (!mBingoTileTemplate) return;
  const float pitch = mTileSize + mTileGap;
  for (int i = 0; i < kBoardTiles; ++i) {
    Platform::GameObject* made = Platform::Instantiate(*mBingoTileTemplate, root);
    BingoTile* tile = made ? made->GetComponent<BingoTile>() : nullptr;
    // Leaves the grid short, which the size checks in UpdateBoard and CheckBingo then turn away.
    if (!tile) return;
    made->SetName("Tile" + std::to_string(i));
    // Indices run along a row, then down. On a side of 5, tile 0 sits at (-2, 2) pitches, tile 12
    // at the centre and tile 24 at (2, -2).
    made->transform().anchoredPosition = {(i % kBoardSide - 2) * pitch, (2 - i / kBoardSide) * pitch};
    tile->mTileIndex = i;
    // The board's shared effects fill in only where the tile's own template has none.
    if (!tile->mClickFX) tile->mClickFX = mClickFX;
    if (!tile->mTileStarFX) tile->mTileStarFX = mTileStarFX;
    mTiles.emplace_back(tile);
  }
  mHorizontalTiles.assign(kBoardSide, {});
  mVerticalTiles.assign(kBoardSide, {});
  for (int i = 0; i < kBoardTiles; ++i) {
    // On a side of 5, tile 7 goes to row 1 and column 2, both counted from 0.
    mHorizontalTiles[i / kBoardSide].push_back(mTiles[i]);
    mVerticalTiles[i % kBoardSide].push_back(mTiles[i]);
  }
}

void BingoBoard::SetBoard(int idx) {
  mBoardIndex = idx;
  if (mBoardTag) mBoardTag->text = "Card " + std::to_string(idx);
}

BingoTile* BingoBoard::GetTile(int index) const {
  return index >= 0 && index < static_cast<int>(mTiles.size()) ? mTiles[index].Get() : nullptr;
}

bool BingoBoard::IsShowingBingo() const {
  for (const auto& slot : _StartCheckShowBingoMasks)
    if (slot.running) return true;
  return false;
}

void BingoBoard::UpdateBoard() {
  for (auto& slot : _StartCheckShowBingoMasks) {
    slot.handle.Stop();
    // A stopped coroutine never reaches its own reset, so without this the slot would stay taken
    // and IsShowingBingo would stay true.
    slot.running = false;
  }
  bingoCount = 0;
  ShowBingoMask(false, false);
  if (mTiles.size() != kBoardTiles) return;
  const bool guide = GameHelper::IsGuideGame();
  auto& rng = RoundRandom::Deal();
  if (guide)
    mNums.assign(GuideTables::guideBoardTileNums.begin(), GuideTables::guideBoardTileNums.end());
  else {
    // The numbers come from the round's drawn and left-out lists, so the draw has to be dealt
    // before the cards.
    const auto nums = BingoDraw::CardNumbers(GameHelper::SelectedNums(), GameHelper::NotSelectedNums(), rng);
    mNums.assign(nums.begin(), nums.end());
  }
  for (int i = 0; i < kBoardTiles; ++i) mTiles[i]->SetTile(mNums[i], mBoardIndex);
  // The centre starts daubed. This comes before the rewards are drawn, so the `daubed` map below
  // already includes it.
  mTiles[kCentreTile]->SetChecked(true, true, true);

  // Tiles are reused between rounds, and the steps below only set tiles that get a reward, so old
  // rewards are wiped first.
  for (auto& tile : mTiles) tile->SetTileRewardType(BingoExtraRewardType::Null);
  if (guide) {
    for (auto [index, kind] : GuideTables::guideBoardTileRewards) mTiles[index]->SetTileRewardType(kind);
  } else {
    std::array<bool, kBoardTiles> daubed{};
    for (int i = 0; i < kBoardTiles; ++i) daubed[i] = mTiles[i]->IsChecked();
    const auto rewards = BingoDraw::StartRewards(daubed, rng);
    for (int i = 0; i < kBoardTiles; ++i)
      if (rewards[i] != BingoExtraRewardType::Null) mTiles[i]->SetTileRewardType(rewards[i]);
  }
  if (mBoardIndex == 1 && RoundLinks::SetFirstBingoTile) RoundLinks::SetFirstBingoTile(mTiles[0]->gameObject());
}

int BingoBoard::CheckBingo(BingoTile* tile) {
  mBingoTiles.clear();
  if (!tile || mTiles.size() != kBoardTiles) return 0;
  // One bit per tile index: tiles 0 and 12 daubed give 1 + 4096 = 4097.
  uint32_t daubed = 0;
  for (int i = 0; i < kBoardTiles; ++i)
    // A box still opening does not count yet; its own line check follows the box.
    if (mTiles[i]->IsChecked() && mTiles[i]->TileRewardType() != BingoExtraRewardType::Box) daubed |= 1u << i;
  std::vector<int> tiles;
  const int lines = LineCheck::CountLines(daubed, tile->mTileIndex, &tiles);
  for (int i : tiles) mBingoTiles.push_back(mTiles[i]);
  // The total is added to, not recomputed, so a second check of the same tile would count its
  // lines again.
  bingoCount += lines;
  if (lines > 0) {
    size_t slot = 0;
    while (slot < _StartCheckShowBingoMasks.size() && _StartCheckShowBingoMasks[slot].running) ++slot;
    // Takes the first finished slot and grows the list only when all are busy. The coroutine gets
    // an index, which stays right when the list grows.
    if (slot == _StartCheckShowBingoMasks.size()) _StartCheckShowBingoMasks.emplace_back();
    _StartCheckShowBingoMasks[slot].handle = StartCoroutine(CheckShowBingoMask(slot, mBingoTiles));
  }
  return lines;
}

// `tiles` is a copy because the next CheckBingo clears mBingoTiles while this coroutine may still
// be walking the line.
Platform::Routine BingoBoard::CheckShowBingoMask(size_t slot, std::vector<Platform::Ptr<BingoTile>> tiles) {
  GameHelper::SetPause(true);
  _StartCheckShowBingoMasks[slot].running = true;
  for (auto& tile : tiles) {
    if (tile) tile->ShowBingoLock();
    co_await Wait::Seconds(0.1);
  }
  AudioManager::PlayAudio(AudioClipName::Bingo, false);
  GameManager::PhoneVibrate();
  ShowBingoMask(true, false);
  Celebrate(tiles);
  co_await Wait::Seconds(1.5);
  // Play resumes while the mask stays up. A line of 5 tiles pauses the round for about 0.5 + 1.5 =
  // 2 s and covers the board for at least 2 s more.
  GameHelper::SetPause(false);
  co_await Wait::Seconds(2);
  co_await Wait::Until([] { return !PanelManager::HasPopPanelShowing(); });
  // A guide round is finished at 2 lines, any other at 4. The count is read after the waits, so
  // lines completed meanwhile are included.
  const bool finished = bingoCount >= 2 && (GameHelper::IsGuideGame() || bingoCount >= 4);
  // Unfinished, this removes the mask and unlocks the board; finished, it swaps in the finish face
  // and the board stays locked.
  ShowBingoMask(finished, finished);
  if (finished) Celebrate({});
  // Cleared before the test below, or this coroutine would see itself as running and CheckGameOver
  // would not be called.
  _StartCheckShowBingoMasks[slot].running = false;
  if (!IsShowingBingo()) GameHelper::CheckGameOver();
}

// A line or a full card feels like a win: the face pops in, confetti bursts and the numbers of
// the line bounce. Reduced motion keeps the face and leaves out the movement.
void BingoBoard::Celebrate(const std::vector<Platform::Ptr<BingoTile>>& lineTiles) {
  if (AccessibilityOptions::ReducedMotion()) return;
  // Picks the face by what is active now, so ShowBingoMask has to run before Celebrate.
  Platform::GameObject* face = mShowFinish && mShowFinish->activeSelf() ? mShowFinish.Get() : mShowBingo.Get();
  if (face) {
    // A pop still running from an earlier line is dropped, so this one starts cleanly from 0.2.
    Platform::Tween::Kill(face);
    face->transform().localScale = {0.2f, 0.2f};
    Platform::DOScale(face->transform(), 1.f, 0.4f).SetEase(Platform::Ease::OutBack);
  }
  if (mBingoFX) mBingoFX->Play();
  for (const auto& tile : lineTiles)
    if (tile && tile->mNum) Platform::DOPunchScale(tile->mNum->transform(), {0.35f, 0.35f}, 0.5f, 4);
}

void BingoBoard::ShowBingoMask(bool isShow, bool isFinished) {
  if (mBingoMask) mBingoMask->SetActive(isShow);
  if (mShowBingo) mShowBingo->SetActive(isShow && !isFinished);
  if (mShowFinish) mShowFinish->SetActive(isShow && isFinished);
  isBoardLocked = isShow;
  // From the fourth line on, the remaining rewards go at once, even while the plain bingo face is
  // still showing.
  if (bingoCount > 3)
    for (auto& tile : mTiles) tile->SetTileRewardType(BingoExtraRewardType::Null);
}

std::vector<BingoTile*> BingoBoard::GetEmptyTiles() const {
  std::vector<BingoTile*> out;
  for (const auto& tile : mTiles)
    if (!tile->IsChecked()) out.push_back(tile.Get());
  return out;
}

// Skips tiles that already hold a reward, so placing a new one on a returned tile overwrites
// nothing.
std::vector<BingoTile*> BingoBoard::GetEmptyRewardTiles() const {
  std::vector<BingoTile*> out;
  for (const auto& tile : mTiles)
    if (!tile->IsChecked() && tile->TileRewardType() == BingoExtraRewardType::Null) out.push_back(tile.Get());
  return out;
}

// Daubed tiles are checked too, so a box still opening on one counts.
bool BingoBoard::CheckTileHasBoxReward() const {
  for (const auto& tile : mTiles)
    if (tile->TileRewardType() == BingoExtraRewardType::Box) return true;
  return false;
}

}  // namespace BINGO
