// The draw ring: the path a draw takes and the waits of its steps, and whole draws that stop
// on the slot chosen before they started.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/system/Random.h"
#include "platform/ui/CanvasGroup.h"
#include "support/EngineFixture.h"
#include "widgets/Marquee.h"
#include "widgets/MarqueeItem.h"

using namespace V_Module;
using Platform::Application;
using Platform::GameObject;

// The path lists the slots to light one after another, so its size is the last step's number plus
// one. The size is asserted before back() is read, because back() on an empty vector is undefined.
TEST(MarqueePath, LapsUntilPastBothTransitionsThenTheExtraLapsAndEndsOnTheTarget) {
  struct Case {
    int slots, target, c, laps, steps;
  };
  // The cases agree on whole laps being added until the laps alone exceed 2c, then the extra laps.
  // With 8 slots and c = 5, one lap of 8 does not pass 10 but two laps of 16 do; 16 more for the
  // two extra laps and 3 for the target make 35 the last step, so 36 steps.
  const Case cases[] = {
      {8, 3, 5, 2, 36},         // 3 + 16 + 16, and the first step
      {12, 4, 5, 2, 4 + 12 + 24 + 1},  // one raise already passes 2c
      {8, 0, 1, 0, 8 + 1},      // one transition step
      {8, 7, 0, 0, 7 + 8 + 1},  // none
      {1, 0, 5, 2, 11 + 2 + 1}, // a single slot laps on itself
  };
  for (const auto& c : cases) {
    const auto path = Marquee::Path(c.slots, c.target, c.c, c.laps);
    ASSERT_EQ(static_cast<int>(path.size()), c.steps) << c.slots << " slots, target " << c.target;
    EXPECT_EQ(path.back(), c.target);
    // A path starts at slot 0 and moves one slot at a time, wrapping after the last: step 35 of 8
    // slots is 35 % 8 = 3, the target.
    for (size_t i = 0; i < path.size(); ++i) ASSERT_EQ(path[i], static_cast<int>(i) % c.slots);
  }
  EXPECT_TRUE(Marquee::Path(0, 0, 5, 2).empty()) << "no slot: no path, and no endless raise";
  EXPECT_TRUE(Marquee::Path(8, 8, 5, 2).empty());
}

// spin.x is the shortest wait and spin.y the longest. With c = 5, steps 0 to 4 go from 0.25 down
// to 0.05 and steps 31 to 35 go back up, so both ramps include their end values.
TEST(MarqueePath, WaitsSpeedUpRunAtFullSpeedAndSlowDown) {
  const Platform::Vector2 spin{0.05f, 0.25f};
  const int length = 36;
  EXPECT_FLOAT_EQ(Marquee::StepWait(0, length, 5, spin), 0.25f);
  EXPECT_FLOAT_EQ(Marquee::StepWait(4, length, 5, spin), 0.05f);
  EXPECT_FLOAT_EQ(Marquee::StepWait(20, length, 5, spin), 0.05f);
  EXPECT_FLOAT_EQ(Marquee::StepWait(length - 5, length, 5, spin), 0.05f);
  EXPECT_FLOAT_EQ(Marquee::StepWait(length - 1, length, 5, spin), 0.25f);
  for (int step = 0; step < 9; ++step) {
    const float wait = Marquee::StepWait(step, 9, 1, spin);  // one transition step: nothing to divide
    EXPECT_TRUE(std::isfinite(wait) && wait > 0) << step;
  }
}

class MarqueeDrawTest : public EngineTest {
 protected:
  void Build(int slots) {
    auto* root = GameObject::Create("Ring");
    ring = root->AddComponent<Marquee>();
    ring->mSpinTime = {0.02f, 0.1f};
    for (int i = 0; i < slots; ++i) {
      auto* slot = GameObject::Create("Slot" + std::to_string(i), root);
      auto* item = slot->AddComponent<MarqueeItem>();
      auto* select = GameObject::Create("Select", slot);
      select->AddComponent<Platform::CanvasGroup>();
      select->SetActive(false);
      auto* claimed = GameObject::Create("Claimed", slot);
      claimed->SetActive(false);
      item->mSelect = select;
      item->mClaimed = claimed;
      // Index 2 of 8 sits at child 5, so a draw that took the child position for the item's index
      // would end on the wrong slot.
      item->mItemIndex = slots - 1 - i;  // indices need not follow the children
      item->mShineTime = 0.02f;
      items.push_back(item);
      ring->mMarqueeItems.push_back(item);
    }
    ring->OnSpinEnd = [this](int index) { ended.push_back(index); };
    Application::Step();
  }
  MarqueeItem* WithIndex(int index) {
    // Returns null for an index no item carries; callers here dereference the result, so the index
    // must be one that Build handed out.
    for (auto* item : items)
      if (item->ItemIndex() == index) return item;
    return nullptr;
  }
  int Selected() const {
    int n = 0;
    for (auto* item : items) n += item->IsSelect();
    return n;
  }

  Marquee* ring = nullptr;
  std::vector<MarqueeItem*> items;
  std::vector<int> ended;
};

TEST_F(MarqueeDrawTest, EveryDrawStopsOnItsTargetAcrossSeedsAndASecondStartWaits) {
  Build(8);
  for (int seed = 1; seed <= 6; ++seed) {
    // Seeding fixes the target, so a failing seed can be run again.
    Platform::Random::InitState(seed);
    const int target = Platform::Random::Range(0, 8);
    ended.clear();
    ASSERT_TRUE(ring->StartDraw(target));
    EXPECT_FALSE(ring->StartDraw((target + 1) % 8)) << "a second draw while one runs";
    Application::RunFor(10);
    ASSERT_EQ(ended, std::vector<int>{target}) << "seed " << seed;
    EXPECT_FALSE(ring->IsSpinning);
    EXPECT_TRUE(WithIndex(target)->IsSelect());
    EXPECT_EQ(Selected(), 1);
  }
}

TEST_F(MarqueeDrawTest, AClaimedOrLoneTargetStillEndsOnItselfAndAMissingOneDrawsNothing) {
  Build(4);
  for (auto* item : items) item->SetClaim(true);  // no slot left unclaimed
  ASSERT_TRUE(ring->StartDraw(2));
  Application::RunFor(10);
  EXPECT_EQ(ended, std::vector<int>{2});
  EXPECT_TRUE(WithIndex(2)->IsSelect());
  EXPECT_EQ(Selected(), 1);

  ended.clear();
  // None of the four items carries index 9, so the start is refused without a callback.
  EXPECT_FALSE(ring->StartDraw(9));
  Application::RunFor(1);
  EXPECT_TRUE(ended.empty());
  EXPECT_FALSE(ring->IsSpinning);
}
