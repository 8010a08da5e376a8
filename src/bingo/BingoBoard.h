// One card: 25 tiles in five rows and five columns, its numbers and start rewards, line
// counting, and the bingo display that locks the card for a while or, once finished, for good.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "bingo/BingoNum.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ptr.h"

namespace Platform {
class GameObject;
class LayoutTemplate;
class ParticleSystem;
class Text;
}  // namespace Platform

namespace BINGO {

class BingoTile;

class BingoBoard : public Platform::Behaviour {
 public:
  Platform::Ptr<Platform::Text> mBoardTag;
  Platform::Ptr<Platform::GameObject> mBingoMask;
  Platform::Ptr<Platform::GameObject> mShowBingo;
  Platform::Ptr<Platform::GameObject> mShowFinish;
  std::shared_ptr<Platform::LayoutTemplate> mBingoTileTemplate;
  Platform::Ptr<Platform::GameObject> mTilesRoot;
  // The daub and sparkle effects the tiles share (a tile's own, when it has one, wins).
  Platform::Ptr<Platform::ParticleSystem> mClickFX;
  Platform::Ptr<Platform::ParticleSystem> mTileStarFX;
  Platform::Ptr<Platform::ParticleSystem> mBingoFX;  // confetti over a line or a full card
  float mTileSize = 150;  // layout: tile pitch is size + gap, centred on the root
  float mTileGap = 8;
  int mBoardIndex = 1;

  std::vector<int> mNums;
  std::vector<Platform::Ptr<BingoTile>> mTiles;
  std::vector<std::vector<Platform::Ptr<BingoTile>>> mHorizontalTiles;
  std::vector<std::vector<Platform::Ptr<BingoTile>>> mVerticalTiles;
  std::vector<Platform::Ptr<BingoTile>> mBingoTiles;

  int BingoCount() const { return bingoCount; }
  bool IsBoardLocked() const { return isBoardLocked; }
  // A bingo display sequence of this card is running.
  bool IsShowingBingo() const;

  void SetBoard(int idx);
  // New numbers, free centre and start rewards for a new round.
  void UpdateBoard();
  int CheckBingo(BingoTile* tile);
  void ShowBingoMask(bool isShow, bool isFinished);
  std::vector<BingoTile*> GetEmptyTiles() const;
  std::vector<BingoTile*> GetEmptyRewardTiles() const;
  bool CheckTileHasBoxReward() const;
  BingoTile* GetTile(int index) const;

  void Awake() override;
  std::string_view TypeName() const override { return "BingoBoard"; }
  void Fields(Platform::FieldVisitor& v) override;

 private:
  void BuildTiles();
  void Celebrate(const std::vector<Platform::Ptr<BingoTile>>& lineTiles);
  Platform::Routine CheckShowBingoMask(size_t slot, std::vector<Platform::Ptr<BingoTile>> tiles);

  int bingoCount = 0;
  bool isBoardLocked = false;
  struct DisplaySlot {
    Platform::RoutineHandle handle;
    bool running = false;
  };
  std::vector<DisplaySlot> _StartCheckShowBingoMasks;
};

}  // namespace BINGO
