// The neon border and the twinkling stars.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "support/EngineFixture.h"
#include "widgets/NeonLight.h"
#include "widgets/StarsBlink.h"

using namespace V_Module;
using Platform::Application;
using Platform::GameObject;

namespace {

class NeonLightTest : public EngineTest {
 protected:
  // A border of rows; each bulb has `parts` children (the second is its light).
  NeonLight* Make(const std::vector<int>& bulbsPerRow, int parts = 2) {
    auto* root = GameObject::Create("Neon", GameObject::StagingArea());
    for (size_t r = 0; r < bulbsPerRow.size(); ++r) {
      auto* row = GameObject::Create("Row" + std::to_string(r), root);
      for (int b = 0; b < bulbsPerRow[r]; ++b) {
        auto* bulb = GameObject::Create("Bulb" + std::to_string(b), row);
        for (int p = 0; p < parts; ++p) GameObject::Create(p == 1 ? "Light" : "Socket", bulb);
      }
    }
    auto* neon = root->AddComponent<NeonLight>();
    root->SetParent(nullptr);
    return neon;
  }
  // One character for each light in the order of allNeon, row after row: "*." means the first is
  // on and the second off.
  static std::string Lit(const NeonLight& neon) {
    std::string s;
    for (const auto& light : neon.allNeon) s += light->activeSelf() ? '*' : '.';
    return s;
  }
};

}  // namespace

TEST_F(NeonLightTest, TwoLightsTakeTurnsEveryThreeTenthsOfASecond) {
  auto* neon = Make({2});
  ASSERT_EQ(neon->allNeon.size(), 2u);
  EXPECT_EQ(Lit(*neon), "*.");
  // 0.29 s and then 0.31 s lie on either side of the 0.3 s change.
  Application::RunFor(0.29);
  EXPECT_EQ(Lit(*neon), "*.");
  Application::RunFor(0.02);
  EXPECT_EQ(Lit(*neon), ".*") << "the second";
  Application::RunFor(0.3);
  EXPECT_EQ(Lit(*neon), "*.") << "then the first";
  Application::RunFor(0.3);
  EXPECT_EQ(Lit(*neon), ".*");

  neon->gameObject()->SetActive(false);
  // A second covers three changes, so a timer that went on while hidden would have left the other
  // light on.
  Application::RunFor(1);
  neon->gameObject()->SetActive(true);
  EXPECT_EQ(Lit(*neon), ".*") << "hidden, it stood still";
  Application::RunFor(0.31);
  EXPECT_EQ(Lit(*neon), "*.");
}

TEST_F(NeonLightTest, RowsStartByTheirOwnPlacesAndFlickerByPlaceOnTheWholeBorder) {
  auto* neon = Make({3, 3});
  // At the start each row counts its own places, so both read "*.*" and two lit bulbs meet where
  // the rows join. The flicker counts through all six, which makes the pattern alternate from the
  // first change on.
  EXPECT_EQ(Lit(*neon), "*.**.*");
  Application::RunFor(0.31);
  EXPECT_EQ(Lit(*neon), ".*.*.*");
  Application::RunFor(0.3);
  EXPECT_EQ(Lit(*neon), "*.*.*.");
}

TEST_F(NeonLightTest, BulbsWithoutALightAndBordersWithOneOrNoneDoNotBreak) {
  auto* partless = Make({3}, 1);
  EXPECT_TRUE(partless->allNeon.empty());
  auto* empty = Make({});
  auto* single = Make({1});
  Application::RunFor(0.31);
  // With one light there is no other to take its turn, so the border is dark for every second
  // interval.
  EXPECT_EQ(Lit(*single), ".");
  Application::RunFor(0.3);
  EXPECT_EQ(Lit(*single), "*");
  EXPECT_TRUE(empty->allNeon.empty());
}

namespace {

class StarsBlinkTest : public EngineTest {
 protected:
  // With these times a new star starts every 0.5 s while each blink lasts 2 s, so blinks overlap.
  // Three stars start at 0, 0.5 and 1 s, and the first is due again at 1.5 s.
  StarsBlink* Make(int stars) {
    auto* root = GameObject::Create("Stars", GameObject::StagingArea());
    for (int i = 0; i < stars; ++i) GameObject::Create("Star" + std::to_string(i), root);
    auto* blink = root->AddComponent<StarsBlink>();
    blink->OneBlinkTime = 2;
    blink->NextAppearTime = 0.5f;
    root->SetParent(nullptr);
    return blink;
  }
};

}  // namespace

TEST_F(StarsBlinkTest, StarsBlinkOneAfterTheOtherAndStartOverAfterTheLast) {
  auto* blink = Make(3);
  ASSERT_EQ(blink->items.size(), 3u);
  std::vector<double> firstSeen(3, -1);
  float peak0 = 0, end0 = 0;
  const double start = Platform::Time::time;
  // The condition also takes the samples: it runs as time advances and ends the run at 1.8 s, with
  // 3 as the upper limit.
  Application::RunUntil(
      [&] {
        const double t = Platform::Time::time - start;
        for (int i = 0; i < 3; ++i)
          if (firstSeen[i] < 0 && blink->items[i]->transform().localScale.x > 0) firstSeen[i] = t;
        const float s0 = blink->items[0]->transform().localScale.x;
        // Stops just before the first star's second start at 1.5 s, so the peak and the last size
        // belong to its first blink alone.
        if (t < 1.49) {
          peak0 = std::max(peak0, s0);
          end0 = s0;
        }
        return t >= 1.8;
      },
      3);
  EXPECT_NEAR(firstSeen[0], 0, 0.02);
  EXPECT_NEAR(firstSeen[1], 0.5, 0.02);
  EXPECT_NEAR(firstSeen[2], 1.0, 0.02);
  EXPECT_NEAR(peak0, 1, 0.01) << "full size at half of the blink";
  EXPECT_GT(end0, 0.4f) << "shrinking, not yet gone";
  // Had the star not started again it would have gone on shrinking, so a larger size at 1.8 s can
  // only come from a second blink.
  EXPECT_GT(blink->items[0]->transform().localScale.x, end0) << "after the last star the first blinks again";
}

TEST_F(StarsBlinkTest, StarsWaitUnseenAndNoStarsIsNoFault) {
  auto* blink = Make(2);
  blink->gameObject()->SetActive(false);
  Application::RunFor(1);
  // Waiting stars are hidden by a scale of zero, not by being switched off.
  for (auto& star : blink->items) EXPECT_EQ(star->transform().localScale.x, 0);
  auto* none = Make(0);
  Application::RunFor(1);
  EXPECT_TRUE(none->items.empty());
}
