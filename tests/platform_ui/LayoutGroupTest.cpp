/*
 * Checks where layout groups put the children of a panel, comparing world rectangles with sums
 * worked out from padding, spacing and child sizes. Some tests call Rebuild() directly. The last
 * one steps the application instead, to see when a group lays out again by itself.
 */
#include "UiFixture.h"
#include "platform/engine/Application.h"
#include "platform/ui/LayoutGroup.h"

using namespace Platform;

namespace {

class Layout : public UiTest {
 protected:
  // A 400 x 300 panel with its lower-left corner at (100, 100).
  void SetUp() override {
    UiTest::SetUp();
    panel = MakeImage(MakeCanvas("c"), "panel", {300, 250}, {400, 300})->gameObject();
  }
  GameObject* Child(const char* name, Vector2 size) {
    auto* o = GameObject::Create(name, panel);
    o->transform().sizeDelta = size;
    return o;
  }
  // Corner 0 is the lower left and corner 2 the upper right, so their difference is the size.
  static Rect WorldRect(GameObject* o) {
    auto c = o->transform().GetWorldCorners();
    return {c[0].x, c[0].y, c[2].x - c[0].x, c[2].y - c[0].y};
  }
  GameObject* panel = nullptr;
};

}  // namespace

TEST_F(Layout, HorizontalPlacesChildrenLeftToRightWithPaddingAndSpacing) {
  auto* a = Child("a", {50, 40});
  auto* b = Child("b", {70, 40});
  auto* hidden = Child("hidden", {999, 40});
  // An inactive child takes no room. Counted in, its width of 999 would change the centred
  // positions below.
  hidden->SetActive(false);
  auto* g = panel->AddComponent<HorizontalLayoutGroup>();
  g->padding = {10, 0, 20, 0};
  g->spacing = 5;
  g->childForceExpandWidth = false;
  g->childForceExpandHeight = false;
  g->childAlignment = TextAnchor::UpperLeft;
  g->Rebuild();
  // The panel's top is at 400, so a sits 20 of padding and its own 40 below it, at y = 340. b
  // starts at 110 + 50 + 5 = 165.
  EXPECT_EQ(WorldRect(a), (Rect{110, 400 - 20 - 40, 50, 40}));
  EXPECT_EQ(WorldRect(b), (Rect{165, 340, 70, 40}));

  g->childAlignment = TextAnchor::MiddleCenter;
  g->Rebuild();
  // Inner width 390 holds 125: starts (390 - 125) / 2 after the left padding; inner height 280.
  EXPECT_EQ(WorldRect(a), (Rect{110 + 132.5f, 100 + 120, 50, 40}));
}

TEST_F(Layout, VerticalControlsAndExpandsChildSizes) {
  auto* a = Child("a", {50, 40});
  auto* b = Child("b", {50, 40});
  auto* fixed = b->AddComponent<LayoutElement>();
  // A fixed height without flexibility: b takes no share of the spare room, which all goes to a.
  fixed->preferredHeight = 100;
  fixed->flexibleHeight = 0;
  auto* g = panel->AddComponent<VerticalLayoutGroup>();
  g->childControlWidth = true;
  g->childControlHeight = true;
  g->childForceExpandWidth = true;
  g->childForceExpandHeight = false;
  a->AddComponent<LayoutElement>()->flexibleHeight = 1;
  g->spacing = 10;
  g->Rebuild();
  // b keeps 100, a takes the rest of 300 - 10; both span the full width.
  EXPECT_EQ(WorldRect(a), (Rect{100, 210, 400, 190}));
  EXPECT_EQ(WorldRect(b), (Rect{100, 100, 400, 100}));
}

TEST_F(Layout, RebuildsWhenChildrenChangeButNotOtherwise) {
  auto* a = Child("a", {50, 40});
  auto* g = panel->AddComponent<VerticalLayoutGroup>();
  g->childForceExpandHeight = false;
  g->childForceExpandWidth = false;
  Application::Step();
  auto* b = Child("b", {50, 40});
  Application::Step();
  // Two children of 40 without spacing reach 80 down from the panel's top at 400.
  EXPECT_FLOAT_EQ(WorldRect(b).y, 400 - 80) << "a child added later is placed at the next frame";
  // A tween that nudges a child is not undone while nothing else changes.
  a->transform().anchoredPosition.x += 7;
  Application::Step();
  // The nudge of 7 on top of x = 100 survives the frame.
  EXPECT_FLOAT_EQ(WorldRect(a).x, 107);
  b->SetActive(false);
  a->transform().sizeDelta = {60, 40};
  Application::Step();
  // Now that b has left and a has a new size, the group lays out again and the nudge is gone.
  EXPECT_FLOAT_EQ(WorldRect(a).x, 100);
}
