// The accessibility section of the settings: each switch acts at once on what the game shows
// or says, and the choice survives a restart.
#include <gtest/gtest.h>

#include "ScreensFixture.h"
#include "audio/AudioManager.h"
#include "basics/AccessibilityOptions.h"
#include "platform/templates/Instantiate.h"
#include "platform/ui/Button.h"
#include "platform/ui/Input.h"
#include "platform/ui/Text.h"
#include "screens/SettingPanel.h"

using BINGO::AccessibilityOption;
using BINGO::AccessibilityOptions;

// A tile and a ball are made before the settings open, so the three clicks must change objects
// that are already on show. After Restart a second tile shows that the stored choice also reaches
// new objects.
TEST_F(ScreensTest, AccessibilitySwitchesActAtOnceAndSurviveARestart) {
  Platform::Instantiate("AudioManager");
  auto* tile = Platform::Instantiate("BingoTile", canvas);
  auto* ball = Platform::Instantiate("BingoBall", canvas);
  ASSERT_TRUE(tile && ball);
  Platform::Application::Step(1);
  auto* number = tile->Find("Num")->GetComponent<Platform::Text>();
  // Taken before any click as the base for both size checks. The factor multiplies first because
  // this is integer arithmetic: 41 * 3 / 2 gives 61, while 41 * (3 / 2) would give 41.
  const int normalSize = number->fontSize;
  EXPECT_FALSE(ball->Find("Cue")->activeSelf()) << "no shapes until the player asks for them";
  EXPECT_TRUE(AccessibilityOptions::CallOuts()) << "the balls are called out by default";

  auto* settings = Show<BINGO::SettingPanel>("SettingPanel");
  ASSERT_TRUE(settings);
  Platform::Application::RunFor(0.5);
  for (auto* button : {settings->m_ColourCuesButton.Get(), settings->m_LargeNumbersButton.Get(),
                       settings->m_CallOutsButton.Get()})
    ASSERT_TRUE(button && Platform::Input::Click(button->gameObject()));
  EXPECT_TRUE(ball->Find("Cue")->activeSelf());
  EXPECT_GE(number->fontSize, normalSize * 3 / 2);
  EXPECT_FALSE(AccessibilityOptions::CallOuts());
  EXPECT_TRUE(settings->m_CallOutsButton->gameObject()->Find("OffImage")->activeSelf());
  EXPECT_TRUE(settings->m_ColourCuesButton->gameObject()->Find("OnImage")->activeSelf());

  // Call-outs off silence the ball numbers and nothing else.
  const size_t players = BINGO::AudioManager::allPlayer().size();
  BINGO::AudioManager::PlayAudioBall(17);
  EXPECT_EQ(BINGO::AudioManager::allPlayer().size(), players);
  // The control for the check above: a click sound still adds one player, so the unchanged count
  // came from the switch and not from audio that plays nothing at all.
  BINGO::AudioManager::PlayAudio(BINGO::AudioClipName::ClickButton, false);
  EXPECT_EQ(BINGO::AudioManager::allPlayer().size(), players + 1);

  Restart();
  EXPECT_TRUE(AccessibilityOptions::ColourCues());
  EXPECT_TRUE(AccessibilityOptions::LargeNumbers());
  // This switch was not clicked, so a restart that mixed up the stored options would show here.
  EXPECT_FALSE(AccessibilityOptions::ReducedMotion());
  EXPECT_FALSE(AccessibilityOptions::CallOuts());
  auto* again = Platform::Instantiate("BingoTile", canvas);
  Platform::Application::Step(1);
  EXPECT_EQ(again->Find("Num")->GetComponent<Platform::Text>()->fontSize, normalSize * 3 / 2);
}
