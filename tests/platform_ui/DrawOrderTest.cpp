/*
 * Checks the flat list of graphics that UITree::Collect makes from the object tree, in the order
 * they are drawn. Sorting goes by layer, then by order within the layer, then by place in the
 * hierarchy. Tests build canvases and images, change the tree or its sorting, and compare the
 * names that Order() returns after a new walk. The alpha that canvas groups pass down and their
 * effect on interaction are checked as well.
 */
#include <string>
#include <vector>

#include "UiFixture.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/SortingLayers.h"
#include "platform/ui/UITree.h"

using namespace Platform;

namespace {

// Walks the tree anew and returns names instead of the items, whose graphic pointers would not
// outlast a destroyed object. A result can thus be kept while the tree changes.
std::vector<std::string> Order() {
  std::vector<UIDrawItem> items;
  UITree::Collect(items);
  std::vector<std::string> names;
  for (auto& i : items) names.push_back(i.graphic->gameObject()->name());
  return names;
}

class DrawOrder : public UiTest {};

}  // namespace

TEST_F(DrawOrder, LayersHaveTheThirteenNamesInOrder) {
  const std::vector<std::string> expected = {"Default", "Background0", "Background1", "Background2", "Base1",
                                             "Base2",   "Base3",       "Pop1",        "Pop2",        "Pop3",
                                             "Top",     "OverLayer",   "OverScreen"};
  // Stops on a different count, because the loop below indexes Names by the length of expected.
  ASSERT_EQ(SortingLayers::Names.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(SortingLayers::Names[i], expected[i]);
    EXPECT_EQ(SortingLayers::IndexOf(expected[i]), static_cast<int>(i));
  }
  EXPECT_EQ(SortingLayers::IndexOf("Pop4"), -1);
}

TEST_F(DrawOrder, LayerThenOrderThenHierarchy) {
  // Created in an order that differs from the draw order.
  auto* top = MakeCanvas("top", "Top");
  auto* popLate = MakeCanvas("popLate", "Pop1", 5);
  auto* popEarly = MakeCanvas("popEarly", "Pop1", -2);
  auto* base = MakeCanvas("base", "Base1");
  auto* popSame = MakeCanvas("popSame", "Pop1", 5);  // same layer and order, later in hierarchy
  MakeImage(top, "T", {500, 500}, {10, 10});
  MakeImage(popLate, "P5a", {500, 500}, {10, 10});
  MakeImage(popLate, "P5b", {500, 500}, {10, 10});
  MakeImage(popEarly, "P-2", {500, 500}, {10, 10});
  MakeImage(base, "B", {500, 500}, {10, 10});
  MakeImage(popSame, "P5c", {500, 500}, {10, 10});
  // Base1 comes before Pop1 and Pop1 before Top. Within Pop1, -2 goes before 5, and the two
  // canvases with order 5 keep their hierarchy order, so P5c follows P5a and P5b.
  EXPECT_EQ(Order(), (std::vector<std::string>{"B", "P-2", "P5a", "P5b", "P5c", "T"}));

  // Moving a canvas between layers at run time (as the menu bar does) changes its place.
  top->GetComponent<Canvas>()->sortingLayerName = "Default";
  // "Default" has index 0, ahead of Base1, so T moves from last to first without any change in the
  // hierarchy.
  EXPECT_EQ(Order().front(), "T");
}

TEST_F(DrawOrder, NestedCanvasSortsOnlyWithOverrideAndInactiveOrDisabledPartsAreSkipped) {
  auto* root = MakeCanvas("root", "Base2");
  auto* lifted = GameObject::Create("lifted", root);
  MakeImage(lifted, "liftedImage", {1, 1}, {10, 10});
  MakeImage(root, "after", {1, 1}, {10, 10});
  // The canvas is added after its image exists, so the image has to pick up the new nearest
  // canvas. Its layer and order have no effect until overrideSorting is set.
  auto* nested = lifted->AddComponent<Canvas>();
  nested->sortingLayerName = "Pop3";
  nested->sortingOrder = 10;
  EXPECT_EQ(Order(), (std::vector<std::string>{"liftedImage", "after"})) << "no override: parent's order";
  nested->overrideSorting = true;
  // Pop3 comes after Base2, so liftedImage now follows "after" although its parent is the earlier
  // sibling.
  EXPECT_EQ(Order(), (std::vector<std::string>{"after", "liftedImage"}));

  // Three ways to be left out of the list: an inactive object, a disabled graphic, and a graphic
  // with no canvas above it.
  auto* hidden = MakeImage(root, "hidden", {1, 1}, {10, 10});
  hidden->gameObject()->SetActive(false);
  auto* disabled = MakeImage(root, "disabled", {1, 1}, {10, 10});
  disabled->SetEnabled(false);
  auto* noCanvas = GameObject::Create("loose");
  MakeImage(noCanvas, "outsideAnyCanvas", {1, 1}, {10, 10});
  EXPECT_EQ(Order(), (std::vector<std::string>{"after", "liftedImage"}));
}

TEST_F(DrawOrder, CanvasGroupAlphaMultipliesUnlessIgnoringParents) {
  auto* canvas = MakeCanvas("c");
  auto* outer = GameObject::Create("outer", canvas);
  outer->AddComponent<CanvasGroup>()->alpha = 0.5f;
  auto* inner = GameObject::Create("inner", outer);
  auto* innerGroup = inner->AddComponent<CanvasGroup>();
  innerGroup->alpha = 0.5f;
  MakeImage(inner, "img", {1, 1}, {10, 10});
  std::vector<UIDrawItem> items;
  UITree::Collect(items);
  ASSERT_EQ(items.size(), 1u);
  // 0.5 of the outer group times 0.5 of the inner one.
  EXPECT_FLOAT_EQ(items[0].alpha, 0.25f);
  EXPECT_FLOAT_EQ(CanvasGroup::AlphaOf(inner), 0.25f);
  innerGroup->ignoreParentGroups = true;
  // Collect replaces what the vector held. Had it appended, items[0] would still show 0.25.
  UITree::Collect(items);
  EXPECT_FLOAT_EQ(items[0].alpha, 0.5f);
}

// The draw list is kept between walks; every change of the tree's shape shows in the next one.
TEST_F(DrawOrder, TheNextWalkSeesEveryChangeOfTheTreeSinceTheLast) {
  auto* base = MakeCanvas("base", "Base1");
  auto* pop = MakeCanvas("pop", "Pop1");
  MakeImage(base, "A", {500, 500}, {10, 10});
  auto* b = MakeImage(base, "B", {500, 500}, {10, 10});
  EXPECT_EQ(Order(), (std::vector<std::string>{"A", "B"}));

  b->gameObject()->SetAsFirstSibling();
  EXPECT_EQ(Order(), (std::vector<std::string>{"B", "A"}));
  // B leaves Base1 for Pop1, so it is drawn after A again, now because of its layer and not its
  // sibling place.
  b->gameObject()->SetParent(pop);
  EXPECT_EQ(Order(), (std::vector<std::string>{"A", "B"}));
  MakeImage(pop, "C", {500, 500}, {10, 10});
  EXPECT_EQ(Order(), (std::vector<std::string>{"A", "B", "C"}));
  auto* bare = GameObject::Create("D", base);
  EXPECT_EQ(Order().size(), 3u);
  // An object without a graphic takes no place in the list. With its Image, D comes after A as a
  // later child of base, and before everything in Pop1.
  bare->AddComponent<Image>();
  EXPECT_EQ(Order(), (std::vector<std::string>{"A", "D", "B", "C"}));
  Destroy(b->gameObject());
  // B's object still exists until the next frame, yet the walk already skips it. The step below
  // removes it for good and must not change the list.
  EXPECT_EQ(Order(), (std::vector<std::string>{"A", "D", "C"})) << "a pending destroy is not drawn";
  Application::Step(1);
  EXPECT_EQ(Order(), (std::vector<std::string>{"A", "D", "C"}));
  // The object was freed by the step, so the pointer must not be used again.
  b = nullptr;
  // Destroying the canvas takes its child C along.
  Destroy(pop);
  Application::Step(1);
  EXPECT_EQ(Order(), (std::vector<std::string>{"A", "D"}));

  // Groups added later gate interaction at once.
  auto* button = MakeImage(base, "Btn", {500, 500}, {10, 10})->gameObject()->AddComponent<Button>();
  EXPECT_TRUE(button->IsInteractable());
  // The group sits on the canvas above the button, so the button has to find it through its
  // parents. Disabling the group lifts its effect even though interactable stays false.
  auto* group = base->AddComponent<CanvasGroup>();
  group->interactable = false;
  EXPECT_FALSE(button->IsInteractable());
  group->SetEnabled(false);
  EXPECT_TRUE(button->IsInteractable());
}
