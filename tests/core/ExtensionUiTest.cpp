/*
 * Checks the helpers that add sounds to buttons and toggles and that fit images into a box. The
 * fixture installs a recording audio backend and an AudioManager with two in-memory clips, so a
 * click or a toggle change ends up as a clip name in Played(). The tests then compare those names,
 * or just their number, with the actions they performed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "audio/AudioBackend.h"
#include "audio/AudioConfig.h"
#include "audio/AudioManager.h"
#include "core/Extension.h"
#include "platform/engine/GameObject.h"
#include "platform/resources/AudioClip.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Toggle.h"
#include "support/EngineFixture.h"

using namespace BINGO;
using Platform::GameObject;

namespace {

// A 0.1 s silent WAV: 8 kHz mono 16-bit.
std::vector<uint8_t> Wav() {
  // 800 samples at 8000 per second last 0.1 s; at two bytes each they take 1600 bytes.
  const uint32_t samples = 800, data = samples * 2;
  std::vector<uint8_t> w;
  // Copies exactly four bytes, so each tag needs four characters; that is why "fmt " ends in a
  // space.
  auto put = [&](const char* s) { w.insert(w.end(), s, s + 4); };
  auto u32 = [&](uint32_t v) { for (int i = 0; i < 4; ++i) w.push_back(static_cast<uint8_t>(v >> (8 * i))); };
  auto u16 = [&](uint16_t v) { w.push_back(v & 0xFF); w.push_back(v >> 8); };
  // The RIFF size leaves out the first eight bytes of the file: 36 bytes of remaining header plus
  // 1600 of data give 1636. The byte rate is 8000 * 2 = 16000.
  put("RIFF"); u32(36 + data); put("WAVE"); put("fmt "); u32(16); u16(1); u16(1); u32(8000); u32(16000); u16(2); u16(16);
  put("data"); u32(data); w.resize(w.size() + data, 0);
  return w;
}

class ExtensionUiTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    auto backend = std::make_unique<SilentAudioBackend>();
    // Taken before the move, because ownership then passes to AudioBackend. The pointer is valid
    // only as long as that backend stays installed.
    silent = backend.get();
    AudioBackend::Set(std::move(backend));
    auto config = std::make_shared<AudioConfig>();
    for (auto name : {AudioClipName::ClickButton, AudioClipName::PlayButton})
      config->audioDatas.push_back(
          {std::string(ToString(name)), name, std::make_shared<Platform::AudioClip>(std::string(ToString(name)), Wav())});
    auto* go = GameObject::Create("Audio");
    // The object stays inactive while it is put together, so AudioManager wakes up with its config
    // already in place.
    go->SetActive(false);
    go->AddComponent<AudioManager>()->mAudioConfig = config;
    go->SetActive(true);
  }
  void TearDown() override {
    // The engine goes first, so audio components are torn down while a backend still exists.
    EngineTest::TearDown();
    AudioBackend::Set(nullptr);
  }
  std::vector<std::string> Played() {
    std::vector<std::string> out;
    for (auto& p : silent->played()) out.push_back(p.clip);
    return out;
  }
  SilentAudioBackend* silent = nullptr;
};

}  // namespace

TEST_F(ExtensionUiTest, ClickEventsRunTheActionThenTheSound) {
  auto* button = GameObject::Create("Button")->AddComponent<Platform::Button>();
  std::vector<std::string> order;
  // The number of sounds is read inside the action: 0 proves that the action runs before its own
  // sound.
  const int id = Extension::AddClickEvent(button, [&] { order.push_back("action, sounds so far: " + std::to_string(silent->played().size())); });
  Extension::AddButtonEvent(button, [] {}, AudioClipName::PlayButton);
  button->onClick.Invoke();
  EXPECT_EQ(order, std::vector<std::string>{"action, sounds so far: 0"});
  // No clip was named for the first event, so ClickButton is its default.
  EXPECT_EQ(Played(), (std::vector<std::string>{"ClickButton", "PlayButton"}));

  Extension::RemoveClickEvent(button, id);  // the action goes, its sound stays
  button->onClick.Invoke();
  EXPECT_EQ(order.size(), 1u);
  // Both sounds play again, 2 + 2 = 4, although the action behind the first is gone.
  EXPECT_EQ(Played().size(), 4u);
  Extension::RemoveAllClickEvent(button);
  button->onClick.Invoke();
  EXPECT_EQ(Played().size(), 4u);
}

TEST_F(ExtensionUiTest, TogglesAreSilentOnlyWhenSwitchedOffInAGroup) {
  auto* groupObject = GameObject::Create("Group");
  auto* group = groupObject->AddComponent<Platform::ToggleGroup>();
  // Without this a group holds on to its active toggle, and the switch-off below could not be
  // tested.
  group->allowSwitchOff = true;
  auto* grouped = GameObject::Create("A", groupObject)->AddComponent<Platform::Toggle>();
  grouped->SetGroup(group);
  auto* single = GameObject::Create("B")->AddComponent<Platform::Toggle>();
  std::vector<bool> seen;
  Extension::AddToggleEnvent(grouped, [&](bool on) { seen.push_back(on); });
  // A null callback is accepted, and the toggle still gets its sound.
  Extension::AddToggleEnvent(single, nullptr);
  grouped->SetIsOn(true);
  grouped->SetIsOn(false);
  single->SetIsOn(true);
  single->SetIsOn(false);
  EXPECT_EQ(seen, (std::vector<bool>{true, false}));
  // Grouped on, single on and single off make three sounds. Switching the grouped one off is
  // silent, yet its callback did run, as seen shows.
  EXPECT_EQ(Played().size(), 3u);
}

TEST_F(ExtensionUiTest, ImagesFitTheirBoxKeepingTheAspect) {
  auto* image = GameObject::Create("Icon")->AddComponent<Platform::Image>();
  struct Case {
    int w, h;
    Platform::Vector2 box, want;
  };
  // The smaller of the two side ratios scales both sides. For 200x100 in 120x120 they are 0.6 and
  // 1.2, so the result is 120x60. Small images grow too: 50x50 is scaled by 2.4 to fill the box.
  const Case cases[] = {
      {200, 100, {120, 120}, {120, 60}},
      {100, 200, {120, 120}, {60, 120}},
      {50, 50, {120, 120}, {120, 120}},
      {300, 100, {120, 60}, {120, 40}},
  };
  for (const auto& c : cases) {
    image->sprite = Platform::Sprite::FromTexture(Platform::Texture2D::Solid(c.w, c.h, Platform::Color::White()));
    Extension::SetImageScaleMaxSize(image, c.box);
    EXPECT_EQ(image->transform().size(), c.want) << c.w << "x" << c.h;
  }
}
