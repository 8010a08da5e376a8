// The press feedback of buttons and its installer, through the real pointer path.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/resources/Resources.h"
#include "platform/templates/ComponentRegistry.h"
#include "platform/ui/Input.h"
#include "platform/ui/ParticleSystem.h"
#include "platform_ui/UiFixture.h"
#include "support/TempFolder.h"
#include "widgets/PanelAddButtonAni.h"
#include "widgets/SimpleButtonAni.h"

using namespace V_Module;
using Platform::Application;
using Platform::GameObject;
using Platform::Input;
using Platform::Vector2;

namespace {

// A small click effect for the tests. It does not play on awake, so a playing effect proves that a
// press started it. Its 400 by 400 square lies above the button, and with raycastTarget off it
// lets taps through.
constexpr const char* kClickFX = R"({
  "name": "FX_ButtonClick",
  "components": [{ "component": "Canvas", "sortingLayerName": "OverLayer", "sortingOrder": 100 }],
  "children": [{ "name": "Sparks", "rect": { "sizeDelta": [400, 400] },
                 "components": [{ "component": "ParticleSystem", "playOnAwake": false, "raycastTarget": false }] }]
})";

// Puts one button on a canvas, with the click effect's template in a temporary resource folder.
// The component types and the template must be there before the first SimpleButtonAni asks for the
// effect, so tests add that component themselves after SetUp.
class ButtonFeedbackTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    Platform::ComponentRegistry::Register<Platform::Canvas>("Canvas");
    Platform::ComponentRegistry::Register<Platform::ParticleSystem>("ParticleSystem");
    data.Write("layouts/Prefab/Other/FX_ButtonClick.json", kClickFX);
    // Reset comes first, so nothing loaded by an earlier test is used in place of this folder.
    Platform::Resources::Reset();
    Platform::Resources::SetFolder(data.Path());
    canvas = MakeCanvas("Canvas");
    button = MakeButton(canvas, "Play", {540, 900}, {300, 120}, &clicks);
  }
  void TearDown() override {
    // The resources let go of the folder here, before the TempFolder member is destroyed along
    // with the fixture.
    Platform::Resources::Reset();
    UiTest::TearDown();
  }
  Vector2 Scale() const { return button->transform().localScale; }

  TestSupport::TempFolder data{"button-feedback"};
  GameObject* canvas = nullptr;
  Platform::Button* button = nullptr;
  int clicks = 0;
};

// The values at which a sampled curve turns round, then its last value.
std::vector<float> TurningPoints(const std::vector<float>& samples) {
  std::vector<float> out;
  // A turn is a sample where the difference changes sign. For 1, 1.05, 1.1, 1.0, 0.9 the result is
  // 1.1 and then the closing 0.9. A peak held over two equal samples is not reported, since one
  // difference is then zero. Writing the bound as i + 1 < size keeps it valid for an empty list.
  for (size_t i = 1; i + 1 < samples.size(); ++i) {
    const float before = samples[i] - samples[i - 1], after = samples[i + 1] - samples[i];
    if ((before > 0 && after < 0) || (before < 0 && after > 0)) out.push_back(samples[i]);
  }
  if (!samples.empty()) out.push_back(samples.back());
  return out;
}

void ExpectNear(const std::vector<float>& actual, const std::vector<float>& expected, const char* what) {
  // Stops here on a different length, since the loop would otherwise read past the shorter list.
  // The tolerance of 0.02 allows for a peak that falls between two frames.
  ASSERT_EQ(actual.size(), expected.size()) << what;
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(actual[i], expected[i], 0.02f) << what << " " << i;
}

}  // namespace

TEST_F(ButtonFeedbackTest, AQuickTapRunsThePressChainThenTheReleaseChainAndEndsAtScaleOne) {
  auto* feedback = button->gameObject()->AddComponent<SimpleButtonAni>();
  // The tap is complete before the loop below steps any frames, so the release has to wait for the
  // press chain to finish; cutting it short would lose turning points.
  ASSERT_TRUE(Input::Click(button->gameObject()));
  EXPECT_EQ(clicks, 1) << "the button still takes the click";
  auto* fx = SimpleButtonAni::ClickFX();
  ASSERT_NE(fx, nullptr);
  EXPECT_TRUE(fx->isPlaying());
  EXPECT_EQ(fx->transform().position(), (Vector2{540, 900}));

  // The resting scale is put in by hand so that the curve starts from 1.
  std::vector<float> xs{1}, ys{1};
  for (int frame = 0; frame < 120; ++frame) {
    Application::Step();
    xs.push_back(Scale().x);
    ys.push_back(Scale().y);
  }
  // x: 1.1, 0.9, 0.85 then 0.9, 1.1, 1; y: 0.9, 1.1, 0.85 then 1.1, 0.9, 1.
  ExpectNear(TurningPoints(xs), {1.1f, 0.85f, 1.1f, 1.f}, "x");
  // y has more turns than x because x passes 0.9 on its way from 1.1 down to 0.85 and again on its
  // way up, and a value passed in one direction is no turn.
  ExpectNear(TurningPoints(ys), {0.9f, 1.1f, 0.85f, 1.1f, 0.9f, 1.f}, "y");
  // Compared exactly, not nearly, so that repeated taps cannot leave a small error behind in the
  // scale.
  EXPECT_EQ(Scale(), (Vector2{1, 1}));
  EXPECT_FALSE(feedback->IsAnimating());
}

TEST_F(ButtonFeedbackTest, AHeldPressStaysSquashedAndTheReleaseSpringsBack) {
  button->gameObject()->AddComponent<SimpleButtonAni>();
  const Vector2 at = Input::ScreenPointOf(button->gameObject());
  Platform::EventSystem::PointerDown(at);
  // Longer than the press chain, so the values below are where the button rests while held.
  Application::RunFor(0.5);
  EXPECT_NEAR(Scale().x, 0.85f, 1e-4f);
  EXPECT_NEAR(Scale().y, 0.85f, 1e-4f);
  Platform::EventSystem::PointerUp(at);
  EXPECT_EQ(clicks, 1) << "a release over the squashed button is still a click";
  Application::RunFor(0.5);
  EXPECT_EQ(Scale(), (Vector2{1, 1}));
}

TEST_F(ButtonFeedbackTest, AnEdgeTapHeldWhileTheButtonSquashesStillClicksButNotThroughACoverOrAfterMovingOff) {
  button->gameObject()->AddComponent<SimpleButtonAni>();
  // The button spans x from 390 to 690. At 0.85 its half width is 127.5, so its right edge moves
  // in to 667.5 and the point at 685 lies outside.
  const Vector2 edge{685, 900};  // inside the 300-wide button, outside it at 0.85
  auto hold = [&](Vector2 release) {
    Platform::EventSystem::PointerDown(edge);
    Application::RunFor(0.3);
    Platform::EventSystem::PointerUp(release);
    // Gives the button time to return to full size, or the next press at the edge would miss it.
    Application::RunFor(0.6);
  };
  hold(edge);
  EXPECT_EQ(clicks, 1);

  hold({900, 900});
  EXPECT_EQ(clicks, 1) << "released off the button";

  Platform::EventSystem::PointerDown(edge);
  Application::RunFor(0.3);
  // The image covers the whole screen on another layer, so the release meets the pop-up and not
  // the button.
  MakeImage(MakeCanvas("PopUp", "Pop1"), "Dim", {540, 960}, {1080, 1920});
  Platform::EventSystem::PointerUp(edge);
  EXPECT_EQ(clicks, 1) << "a pop-up opened over it during the press";
}

TEST_F(ButtonFeedbackTest, ButtonsThatCannotBePressedOrGoAwayMidwayAreLeftAtScaleOne) {
  auto* feedback = button->gameObject()->AddComponent<SimpleButtonAni>();
  button->interactable = false;
  // Called directly and not through the pointer, so the feedback itself has to check that the
  // button can be pressed.
  feedback->ClickDown();
  feedback->ClickUp();
  EXPECT_FALSE(feedback->IsAnimating());
  EXPECT_FALSE(SimpleButtonAni::ClickFX()->isPlaying());

  button->interactable = true;
  feedback->ClickDown();
  Application::RunFor(0.1);
  // Confirms that the animation is under way. Otherwise the checks after the switch could pass
  // without anything having been reset.
  EXPECT_NE(Scale(), (Vector2{1, 1}));
  button->gameObject()->SetActive(false);  // its pop-up closed during the press
  button->gameObject()->SetActive(true);
  EXPECT_EQ(Scale(), (Vector2{1, 1}));
  EXPECT_FALSE(feedback->IsAnimating());
}

TEST_F(ButtonFeedbackTest, TapsInQuickSuccessionAllLandWhileTheButtonAnimates) {
  button->gameObject()->AddComponent<SimpleButtonAni>();
  for (int i = 0; i < 8; ++i) {
    EXPECT_TRUE(Input::Click(button->gameObject())) << "tap " << i;
    // Three frames are too few for the animation to finish, so the taps land at different scales
    // and while the effect is playing.
    Application::Step(3);
  }
  EXPECT_EQ(clicks, 8) << "neither the squash nor the click effect takes a tap";
  Application::RunFor(1);
  EXPECT_EQ(Scale(), (Vector2{1, 1}));
}

TEST_F(ButtonFeedbackTest, TheInstallerReachesEveryButtonBelowItAlsoOnesMadeLater) {
  auto* panel = GameObject::Create("Panel", canvas);
  panel->transform().Stretch();
  int ignored = 0;
  auto* shown = MakeButton(panel, "Claim", {540, 500}, {200, 100}, &ignored);
  auto* hidden = MakeButton(panel, "NoThanks", {540, 300}, {200, 100}, &ignored);
  // An inactive button must be found too, since it may be shown later without another
  // installation.
  hidden->gameObject()->SetActive(false);
  auto* ownScale = MakeButton(panel, "Flyer", {540, 1500}, {100, 100}, &ignored);
  // The installer must neither add a second component here nor enable this one.
  ownScale->gameObject()->AddComponent<SimpleButtonAni>()->SetEnabled(false);  // animates its own scale
  auto* installer = panel->AddComponent<PanelAddButtonAni>();

  // 0.45 s and then 0.1 s fall on either side of the half-second mark at which the first
  // installation happens.
  Application::RunFor(0.45);
  EXPECT_EQ(shown->gameObject()->GetComponent<SimpleButtonAni>(), nullptr) << "not before 0.5 s";
  Application::RunFor(0.1);
  EXPECT_NE(shown->gameObject()->GetComponent<SimpleButtonAni>(), nullptr);
  EXPECT_NE(hidden->gameObject()->GetComponent<SimpleButtonAni>(), nullptr);
  EXPECT_EQ(ownScale->gameObject()->GetComponents<SimpleButtonAni>().size(), 1u);
  EXPECT_FALSE(ownScale->gameObject()->GetComponent<SimpleButtonAni>()->enabled());
  EXPECT_EQ(button->gameObject()->GetComponent<SimpleButtonAni>(), nullptr) << "only buttons below it";

  // The button sits one level deeper and is made after the first pass, so it is reached only if
  // the installer keeps searching the whole subtree.
  auto* later = MakeButton(GameObject::Create("List", panel), "Item", {540, 700}, {200, 100}, &ignored);
  Application::RunFor(0.55);
  EXPECT_NE(later->gameObject()->GetComponent<SimpleButtonAni>(), nullptr) << "a button made after the start";

  panel->SetActive(false);
  auto* whileHidden = MakeButton(panel, "Again", {540, 900}, {200, 100}, &ignored);
  panel->SetActive(true);
  Application::RunFor(0.55);
  EXPECT_NE(whileHidden->gameObject()->GetComponent<SimpleButtonAni>(), nullptr) << "a button added while hidden";
  // Install returns how many components it added, and by now every button below the panel has one.
  EXPECT_EQ(installer->Install(), 0) << "each button gets one";
  auto* movedIn = MakeButton(nullptr, "Moved", {540, 300}, {200, 100}, &ignored);
  // Lets a pass go by while the button is still outside the panel, so only a later pass can have
  // found it.
  Application::RunFor(0.55);
  movedIn->gameObject()->SetParent(panel);
  Application::RunFor(0.55);
  EXPECT_NE(movedIn->gameObject()->GetComponent<SimpleButtonAni>(), nullptr) << "a button moved in from elsewhere";

  Input::Click(ownScale->gameObject());
  Application::Step(10);
  EXPECT_EQ(ownScale->transform().localScale, (Vector2{1, 1})) << "the disabled feedback stays out of its way";
}
