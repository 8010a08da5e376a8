/*
 * Checks that a simulated click behaves like a real pointer: it succeeds only if the button can be
 * hit and is able to react. The fixture puts one button on a canvas and counts its clicks; tests
 * then cover, clip, disable or move things and look at both the result and the counter. The last
 * tests follow press and release separately and show that queued input waits for the next frame.
 */
#include "UiFixture.h"
#include "platform/engine/Application.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Input.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/Text.h"

using namespace Platform;

namespace {

class Click : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    canvas = MakeCanvas("canvas", "Base1");
    button = MakeButton(canvas, "play", {540, 960}, {300, 120}, &clicks);
  }
  GameObject* canvas = nullptr;
  Button* button = nullptr;
  int clicks = 0;
};

}  // namespace

TEST_F(Click, ReachesAnUncoveredButtonThroughItsLabel) {
  EXPECT_TRUE(Input::Click(button->gameObject()));
  EXPECT_EQ(clicks, 1);
  // A child label that catches rays hands the click to the button above it.
  auto* label = GameObject::Create("label", button->gameObject());
  // The label fills the button, so the ray hits the label first and the click has to travel up to
  // its parent.
  label->transform().Stretch();
  label->AddComponent<Text>()->text = "Play";
  EXPECT_TRUE(Input::Click(label));
  EXPECT_TRUE(Input::Click(button->gameObject()));
  EXPECT_EQ(clicks, 3);
}

TEST_F(Click, FailsWhenTheClickCouldNotReachTheButton) {
  // Each case blocks the click in one way and takes that back, so the next one starts from a
  // working button.
  struct Case {
    const char* what;
    std::function<void()> arrange;
    std::function<void()> undo;
  };
  // Shared by the arrange and undo lambdas, which capture it by reference; undo destroys what its
  // own arrange has just stored.
  GameObject* coverObj = nullptr;
  const std::vector<Case> cases = {
      {"inactive", [&] { button->gameObject()->SetActive(false); }, [&] { button->gameObject()->SetActive(true); }},
      {"not interactable", [&] { button->interactable = false; }, [&] { button->interactable = true; }},
      {"disabled button",
       [&] { button->SetEnabled(false); }, [&] { button->SetEnabled(true); }},
      {"covered by a later image",
       [&] { coverObj = MakeImage(canvas, "cover", {540, 960}, {400, 400})->gameObject(); },
       [&] { DestroyImmediate(coverObj); }},
      {"covered by a canvas on a higher layer",
       [&] {
         coverObj = MakeCanvas("popup", "Pop1");
         // The alpha is 0, so what counts is being a ray target, not being seen.
         MakeImage(coverObj, "dim", {540, 960}, {1080, 1920}, {0, 0, 0, 0});  // invisible still blocks
       },
       [&] { DestroyImmediate(coverObj); }},
      {"group not interactable",
       [&] { canvas->AddComponent<CanvasGroup>()->interactable = false; },
       [&] { DestroyImmediate(canvas->GetComponent<CanvasGroup>()); }},
      {"group not blocking rays",
       [&] { canvas->AddComponent<CanvasGroup>()->blocksRaycasts = false; },
       [&] { DestroyImmediate(canvas->GetComponent<CanvasGroup>()); }},
      {"clipped by a mask",
       [&] {
         coverObj = GameObject::Create("mask", canvas);
         auto& t = coverObj->transform();
         t.anchorMin = t.anchorMax = {0, 0};
         t.sizeDelta = {100, 100};
         t.anchoredPosition = {50, 50};
         coverObj->AddComponent<RectMask2D>();
         // Keeps the button where it is on screen, at (540, 960), far outside the 100 by 100 mask
         // that is now its parent.
         button->gameObject()->SetParent(coverObj, true);
       },
       [&] {
         // The button must move out before the mask is destroyed, or it would be destroyed along
         // with it.
         button->gameObject()->SetParent(canvas, true);
         DestroyImmediate(coverObj);
       }},
      {"off the screen", [&] { button->transform().anchoredPosition = {-500, 960}; },
       [&] { button->transform().anchoredPosition = {540, 960}; }},
  };
  for (auto& c : cases) {
    c.arrange();
    EXPECT_FALSE(Input::Click(button->gameObject())) << c.what;
    EXPECT_EQ(clicks, 0) << c.what;
    c.undo();
    // The click works again after undo, which proves that the arranged condition was the cause.
    // The counter is then cleared for the next case.
    EXPECT_TRUE(Input::Click(button->gameObject())) << "after undoing: " << c.what;
    clicks = 0;
  }
}

TEST_F(Click, ACoverThatIgnoresRaysLetsTheClickThrough) {
  auto* glow = MakeImage(canvas, "glow", {540, 960}, {400, 400});
  glow->raycastTarget = false;
  EXPECT_TRUE(Input::Click(button->gameObject()));
  EXPECT_EQ(clicks, 1);
}

TEST_F(Click, ThePressIsCancelledWhenReleasedElsewhere) {
  EventSystem::PointerDown({540, 960});
  EXPECT_TRUE(button->isPressed());
  // A click needs press and release on the same target; the release outside also has to end the
  // pressed state.
  EventSystem::PointerUp({100, 100});
  EXPECT_EQ(clicks, 0);
  EXPECT_FALSE(button->isPressed());
}

TEST_F(Click, QueuedPointerEventsArriveInTheInputPhase) {
  EventSystem::QueuePointerDown({540, 960});
  EventSystem::QueuePointerUp({540, 960});
  // Queuing alone must not deliver anything; both events arrive within the one step below.
  EXPECT_EQ(clicks, 0);
  Application::Step();
  EXPECT_EQ(clicks, 1);
}

TEST_F(Click, EscapeIsTheBackForOneFrame) {
  Input::PressKey(Key::Escape);
  // The key press is queued too: the flag rises in the next step and falls in the one after, so
  // code that polls once per frame sees a single back.
  EXPECT_FALSE(Input::backPressed);
  Application::Step();
  EXPECT_TRUE(Input::backPressed);
  Application::Step();
  EXPECT_FALSE(Input::backPressed);
}
