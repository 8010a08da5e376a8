// The prize carousel: the daily prize candidates' pictures in order, wrapping, each entering
// from down-right and leaving down-left.
#include <gtest/gtest.h>

#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "prizes/RealPrizeSwap.h"
#include "tables/ConfigManager.h"
#include "tables/DailyPrizeConfig.h"
#include "prizes/PrizeFixture.h"

using namespace BINGO;
using Platform::Application;
using Platform::GameObject;

TEST_F(PrizeSceneTest, TheCarouselShowsEveryCandidateInOrderAndWraps) {
  auto* root = GameObject::Create("Carousel", GameObject::StagingArea());
  auto* a = GameObject::Create("A", root)->AddComponent<Platform::Image>();
  auto* b = GameObject::Create("B", root)->AddComponent<Platform::Image>();
  a->transform().SetSize({120, 120});
  b->transform().SetSize({120, 120});
  auto* swap = root->AddComponent<RealPrizeSwap>();
  swap->mImageA = a;
  swap->mImageB = b;
  swap->ShowTime = 1;
  swap->MoveTime = 0.5f;
  swap->MoveDis = 40;
  root->SetParent(canvas);
  Application::Step();
  const int n = static_cast<int>(ConfigManager::DailyPrizeConfig().RandomRewards.size());
  ASSERT_EQ(swap->SpriteCount(), n) << "one picture per candidate";

  RunFor(1.1);  // grown in
  EXPECT_EQ(swap->ShownIndex(), 0);
  RunFor(0.3);  // mid-swap: the shown image leaves down-left, the next enters from down-right
  const auto& left = a->transform().anchoredPosition;
  const auto& entering = b->transform().anchoredPosition;
  EXPECT_LT(left.x, 0);
  EXPECT_LT(left.y, 0);
  EXPECT_GT(entering.x, 0);
  EXPECT_LT(entering.y, 0);
  for (int step = 1; step <= n; ++step) {
    RunFor(1.5);
    EXPECT_EQ(swap->ShownIndex(), step % n) << "step " << step;
  }
}
