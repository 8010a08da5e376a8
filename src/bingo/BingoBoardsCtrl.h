// The four cards of the game screen: the 1-, 2- and 4-card layouts, the switch between the
// two pairs of a 4-card round, the cards in view, line routing and the end check.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ptr.h"

namespace Platform {
class Button;
class GameObject;
class LayoutTemplate;
}  // namespace Platform

namespace BINGO {

class BingoBoard;
class BingoTile;

class BingoBoardsCtrl : public Platform::Behaviour {
 public:
  Platform::Ptr<Platform::Button> mSwitchButton;
  Platform::Ptr<Platform::GameObject> mBoardSwitchObj;
  std::shared_ptr<Platform::LayoutTemplate> mBingoBoardTemplate;
  Platform::Ptr<Platform::GameObject> mBingoBoardsRoot;
  Platform::Ptr<Platform::GameObject> mSingleTrans;
  std::vector<Platform::Ptr<Platform::GameObject>> m2Trans;
  std::vector<Platform::Ptr<Platform::GameObject>> m4Trans;
  Platform::Ptr<Platform::GameObject> mSelectCards;
  std::vector<Platform::Ptr<Platform::GameObject>> mMiniCardsTrans;

  std::vector<Platform::Ptr<BingoBoard>> mBoards;
  std::vector<Platform::Ptr<BingoBoard>> mFocusBoards;

  void BuildBoard(int count);
  void SwitchBoards();
  int CheckBingo(int boardIndex, BingoTile* tile);
  void CheckGameOver();
  // Undaubed tiles (without a reward) of the cards in view, in random order.
  std::vector<BingoTile*> GetEmptyTiles() const;
  std::vector<BingoTile*> GetEmptyRewardTiles() const;
  bool CheckTileHasBoxReward() const;
  BingoBoard* GetBoard(int index) const;
  // The first pair of a 4-card round is in view.
  bool IsFirstPairInView() const;

  void Awake() override;
  std::string_view TypeName() const override { return "BingoBoardsCtrl"; }
  void Fields(Platform::FieldVisitor& v) override;

 private:
  void SetFocus(std::initializer_list<int> indices);
  void DropLockedFromFocus();
};

}  // namespace BINGO
