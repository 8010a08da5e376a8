// Crediting and showing rewards: the store changes at once; boards, icons and counter rolls
// follow.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/EventManager.h"
#include "core/save/SaveManager.h"
#include "rewards/RewardFixture.h"
#include "widgets/RollNum.h"

using namespace BINGO;
using Platform::Application;

class RewardManagerTest : public RewardSceneTest {};

TEST_F(RewardManagerTest, GoldIsCreditedAtOnceAndRollsTheCounterWhenTheFirstIconLands) {
  ASSERT_TRUE(rewards);
  const int before = SaveManager::GetItem<int>(RewardType::Gold);
  // The last argument is the number of icons, not part of the amount: 50 gold is credited once and
  // shown by 5 icons.
  RewardManager::Reward<int>(RewardType::Gold, 50, Start(), 5);
  EXPECT_EQ(SaveManager::GetItem<int>(RewardType::Gold), before + 50);
  EXPECT_EQ(ActiveBoards(), 0) << "gold has a permanent counter";
  EXPECT_EQ(ActiveFlyItems(), 5);
  RunFor(0.9);  // the earliest landing is after 0.2 + 0.3 + 0.5 s
  EXPECT_TRUE(goldRolls.empty());
  float biggest = 1;
  // Stepping frame by frame catches the largest scale on the way. A single long run would see only
  // the end, when the scale is back to 1.
  for (int i = 0; i < 240; ++i) {
    Application::Step();
    biggest = std::max(biggest, goldTarget->transform().localScale.x);
  }
  // Five icons land but the vector holds one entry, so the roll belongs to the grant and later
  // landings only pop the counter.
  EXPECT_EQ(goldRolls, std::vector<int>{50}) << "one roll, by the whole amount";
  EXPECT_GT(biggest, 1.2f) << "the counter pops as icons land";
  EXPECT_FLOAT_EQ(goldTarget->transform().localScale.x, 1);
  EXPECT_EQ(ActiveFlyItems(), 0) << "every icon is free again";
  EXPECT_EQ(rewards->mFlyItems.size(), 5u);
  // Three icons are needed and five are idle, so the list must not grow.
  RewardManager::Reward<int>(RewardType::Gold, 10, Start(), 3);
  EXPECT_EQ(rewards->mFlyItems.size(), 5u) << "idle icons are reused";
}

TEST_F(RewardManagerTest, CashRollsDollarsAndOpensCashOutOnceInALife) {
  int opened = 0;
  EventManager::Action0 listener([&opened] { ++opened; });
  EventManager::AddEventListener("IsCashoutEventListener", listener);
  const int threshold = ConfigManager::UnlockConfig().GetUnlockCount("cashopen");
  // Starts 100 below the threshold so that one grant of 250 crosses it and ends 150 above, which
  // is the step that has to fire the event.
  SaveManager::GetItemData().Cash = threshold - 100;
  RewardManager::Reward<int>(RewardType::Cash, 250, Start(), 10);
  EXPECT_EQ(SaveManager::GetItem<int>(RewardType::Cash), threshold + 150);
  EXPECT_EQ(opened, 1);
  EXPECT_TRUE(SaveManager::IsCashout());
  RunFor(2.5);
  ASSERT_EQ(cashRolls.size(), 1u);
  // The store counts cents and the counter rolls dollars: 250 becomes 2.5.
  EXPECT_FLOAT_EQ(cashRolls[0], 2.5f);
  // The balance is above the threshold before and after this grant, so a second event would mean
  // that the crossing is not remembered.
  RewardManager::Reward<int>(RewardType::Cash, 250, Start(), 10);
  EXPECT_EQ(opened, 1) << "the unlock is one-way";
  // The listener refers to a local of this test and has to go before the test returns, or a later
  // event would call into a dead variable.
  EventManager::RemoveEventListener("IsCashoutEventListener", listener);
}

TEST_F(RewardManagerTest, PuzzlePiecesShowABoardThatRollsThePieceThenTheTotal) {
  // Piece counts are stored as text; a grant of 0.5 on "2" has to be written back as "2.5" without
  // extra zeros.
  SaveManager::GetItemData().realReward.iPhone14 = "2";
  RewardManager::Reward<float>(RewardType::iPhone14, 0.5f, Start(), 1);
  EXPECT_EQ(SaveManager::GetItemData().realReward.iPhone14, "2.5");
  RewardBoard* board = RewardManager::GetBoard(RewardType::iPhone14);
  ASSERT_TRUE(board && board->mRollNum);
  EXPECT_EQ(board->mRollNum->mNumFormat, "{0:N1}");
  // The board starts from zero and not from the stored total, because it rolls the gain first: 0.0
  // to 0.5, then on to 2.5.
  EXPECT_EQ(board->mRollNum->GetRollText(), "0.0");
  EXPECT_EQ(ActiveFlyItems(), 1) << "the icon flies to the board";
  RunFor(1.5);
  EXPECT_EQ(board->mRollNum->GetRollText(), "0.5");
  RunFor(1.0);  // the number pops for 0.4 s first
  EXPECT_EQ(board->mRollNum->GetRollText(), "2.5") << "then the stored total";
  RunFor(1.0);
  EXPECT_FALSE(board->gameObject()->activeSelf()) << "the hide animation's end frees the board";
  // A board being hidden no longer counts as the board of its kind, so a later grant cannot send
  // icons to one that is leaving.
  EXPECT_EQ(RewardManager::GetBoard(RewardType::iPhone14), nullptr);
}

TEST_F(RewardManagerTest, TwoGrantsOfABoardKindShowTwoBoardsAndFlyToTheFirst) {
  RewardManager::Reward<int>(RewardType::BingoCard, 10, Start(), 4);
  // A few frames separate the grants, so the first board is already up when the second is
  // requested.
  Application::Step(6);
  RewardManager::Reward<int>(RewardType::BingoCard, 5, Start(), 4);
  ASSERT_EQ(ActiveBoards(), 2);
  RewardBoard* first = rewards->mRewardBoard[0].Get();
  RewardBoard* second = rewards->mRewardBoard[1].Get();
  // With two boards of one kind the lookup returns the earlier one, which is why both sets of
  // icons fly there.
  EXPECT_EQ(RewardManager::GetBoard(RewardType::BingoCard), first);
  float firstPop = 1, secondPop = 1;
  // Both peaks are tracked in the same loop, since a pop is over again before the run ends.
  for (int i = 0; i < 250; ++i) {
    Application::Step();
    firstPop = std::max(firstPop, first->mIcon->transform().localScale.x);
    secondPop = std::max(secondPop, second->mIcon->transform().localScale.x);
  }
  EXPECT_GT(firstPop, 1.2f);
  EXPECT_FLOAT_EQ(secondPop, 1) << "no icon lands on the second board";
  // Only a difference in height is checked, not a direction or distance, so the layout can change
  // without breaking the test.
  EXPECT_NE(first->transform().position().y, second->transform().position().y) << "the boards stack";
}

TEST_F(RewardManagerTest, NoTargetMeansNoFlightButTheCreditStands) {
  // Scratch cards away from the game screen: no game-screen target and never a board.
  const int cards = SaveManager::GetItem<int>(RewardType::ScratchCard);
  RewardManager::Reward<int>(RewardType::ScratchCard, 100, Start(), 5);
  EXPECT_EQ(SaveManager::GetItem<int>(RewardType::ScratchCard), cards + 100);
  EXPECT_EQ(ActiveFlyItems(), 0);
  EXPECT_EQ(ActiveBoards(), 0);
  // A counter that is gone: the credit still happens.
  Platform::Destroy(goldTarget);
  // Lets the destruction take hold before the next grant, which then has to cope with a target
  // that no longer exists.
  Application::Step();
  const int gold = SaveManager::GetItem<int>(RewardType::Gold);
  RewardManager::Reward<int>(RewardType::Gold, 7, Start(), 5);
  EXPECT_EQ(SaveManager::GetItem<int>(RewardType::Gold), gold + 7);
  EXPECT_EQ(ActiveFlyItems(), 0);
}

TEST_F(RewardManagerTest, WithoutAManagerRewardsOnlyCredit) {
  Platform::Destroy(rewards->gameObject());
  Application::Step();
  const int gold = SaveManager::GetItem<int>(RewardType::Gold);
  RewardManager::Reward<int>(RewardType::Gold, 40, Start(), 5);
  // A board kind is granted too, so both ways of showing a reward, by counter and by board, are
  // tried with no manager in the scene.
  RewardManager::Reward<int>(RewardType::BingoCard, 2, Start(), 5);
  EXPECT_EQ(SaveManager::GetItem<int>(RewardType::Gold), gold + 40);
  RunFor(2);
  EXPECT_TRUE(goldRolls.empty());
}
