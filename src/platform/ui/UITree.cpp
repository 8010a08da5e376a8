/*
 * Flattens the active and the persistent scene into a cached node array, then walks it depth first
 * and hands placement, opacity, raycast flags, clip and sorting canvas down from parent to child.
 * Each enabled graphic under a canvas yields one draw item, which Collect puts in draw order and
 * Contains can test against a point. The cache holds raw pointers and is rebuilt only when the
 * hierarchy version differs, so a structural change has to move that version before the next walk.
 */
#include "platform/ui/UITree.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/HierarchyVersion.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectMask2D.h"

namespace Platform {

namespace {

// What an object inherits. Each visit changes its own copy, so nothing leaks to siblings.
struct Context {
  Canvas* canvas = nullptr;
  int layer = 0, order = 0, canvasIndex = 0;
  Matrix2D world;
  Rect rect;
  float alpha = 1;
  bool blocks = true, interactable = true;
  bool clipped = false;
  Rect clip;
};

// Without an overlap the size is clamped to zero: 0 to 10 against 20 to 30 gives x 20 and width 0,
// which still counts as a clip and hides what is under it.
Rect Intersect(Rect a, Rect b) {
  const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
  return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

// All four corners are needed, as rotation can make any of them the outermost. A 100 x 100 square
// turned by 45 degrees gets a box about 141 wide, so a rotated mask clips to its upright box.
Rect Bounds(const Matrix2D& m, Rect r) {
  const Vector2 c[4] = {m.Apply(r.min()), m.Apply({r.x, r.y + r.height}), m.Apply(r.max()), m.Apply({r.x + r.width, r.y})};
  Vector2 lo = c[0], hi = c[0];
  for (auto& p : c) {
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

// The scene's shape, flattened in hierarchy order: every object with the components the walk
// reads (canvases, canvas groups, masks, graphics). Rebuilt when the hierarchy version moves;
// active and enabled flags, transforms and field values are read live at each walk.
struct Node {
  GameObject* object = nullptr;
  int end = 0;  // one past the last node of the subtree
  // A slice of Shape::components.
  int firstComponent = 0, componentCount = 0;
  bool hasGraphic = false;
};

struct Shape {
  uint64_t version = 0;
  std::vector<Node> nodes;
  std::vector<Component*> components;
  std::vector<int> roots;

  void Add(GameObject& o) {
    // Kept as an index because the recursion below grows nodes, which may move them and would
    // leave a reference dangling.
    const int index = static_cast<int>(nodes.size());
    nodes.push_back({&o, 0, static_cast<int>(components.size()), 0, false});
    for (auto& c : o.components())
      if (c->Is(ComponentKind::Canvas) || c->Is(ComponentKind::CanvasGroup) || c->Is(ComponentKind::RectMask) ||
          c->Is(ComponentKind::Graphic)) {
        components.push_back(c.get());
        nodes[index].hasGraphic = nodes[index].hasGraphic || c->Is(ComponentKind::Graphic);
      }
    // Counted before the children are added, since they append to the same vector.
    nodes[index].componentCount = static_cast<int>(components.size()) - nodes[index].firstComponent;
    for (int i = 0; i < o.childCount(); ++i) Add(*o.GetChild(i));
    // With two leaf children, node 5 is followed by 6 and 7 and gets the end 8.
    nodes[index].end = static_cast<int>(nodes.size());
  }

  void Refresh() {
    if (version == HierarchyVersion::Current()) return;
    nodes.clear();
    components.clear();
    roots.clear();
    // The persistent scene comes second, so at equal layer and order its canvases are drawn over
    // those of the active scene.
    for (Scene* scene : {&SceneManager::GetActiveScene(), &SceneManager::DontDestroyScene()})
      for (int i = 0; i < scene->rootCount(); ++i) {
        roots.push_back(static_cast<int>(nodes.size()));
        Add(*scene->GetRoot(i));
      }
    version = HierarchyVersion::Current();
  }
};

Shape& TheShape() {
  static Shape shape;
  return shape;
}

class Walker {
 public:
  Walker(const Shape& shape, std::vector<UIDrawItem>& out) : shape_(shape), out_(out) {}

  void Visit(int index, const Context& parent) {
    const Node& node = shape_.nodes[index];
    GameObject& o = *node.object;
    // Returning here leaves out the whole subtree, as only this visit would reach the children.
    if (!o.activeInHierarchy() || o.IsDestroyPending()) return;
    Context ctx = parent;
    // The RectTransform math, carried down so each object costs one matrix product.
    const RectTransform& t = o.transform();
    const Rect& pr = parent.rect;
    // Stretched anchors add the parent's span: anchors 0 and 1 in a 1080 wide parent with a
    // sizeDelta of -40 give 1040. Equal anchors leave sizeDelta alone.
    const Vector2 size = pr.size() * (t.anchorMax - t.anchorMin) + t.sizeDelta;
    // The local origin is the pivot, so a width of 1040 with pivot 0.5 starts at -520.
    ctx.rect = {-t.pivot.x * size.x, -t.pivot.y * size.y, size.x, size.y};
    const Vector2 lo = pr.min() + pr.size() * t.anchorMin, hi = pr.min() + pr.size() * t.anchorMax;
    // The pivot's share of the way between the anchors, from which anchoredPosition is measured.
    const Vector2 ref = lo + (hi - lo) * t.pivot;
    ctx.world = parent.world * (Matrix2D::Translate(ref + t.anchoredPosition) * Matrix2D::Rotate(t.localRotation) *
                                Matrix2D::Scale(t.localScale));

    Component* const* comps = shape_.components.data() + node.firstComponent;
    for (int k = 0; k < node.componentCount; ++k) {
      Component* comp = comps[k];
      if (comp->IsDestroyPending()) continue;
      if (comp->Is(ComponentKind::Canvas)) {
        auto* canvas = static_cast<Canvas*>(comp);
        // A nested canvas without overrideSorting leaves its graphics with the outer canvas.
        if (canvas->enabled() && (canvas->overrideSorting || !ctx.canvas)) {
          ctx.canvas = canvas;
          ctx.layer = canvas->sortingLayerIndex();
          ctx.order = canvas->sortingOrder;
          ctx.canvasIndex = nextCanvas_++;
        }
      } else if (comp->Is(ComponentKind::CanvasGroup)) {
        auto* group = static_cast<CanvasGroup*>(comp);
        if (!group->enabled()) continue;
        // Replaces what was inherited instead of combining it: under a parent alpha of 0.5, a
        // group alpha of 0.5 gives 0.5 here and 0.25 in the other branch.
        if (group->ignoreParentGroups) {
          ctx.alpha = group->alpha;
          ctx.blocks = group->blocksRaycasts;
          ctx.interactable = group->interactable;
        } else {
          ctx.alpha *= group->alpha;
          ctx.blocks = ctx.blocks && group->blocksRaycasts;
          ctx.interactable = ctx.interactable && group->interactable;
        }
      } else if (comp->Is(ComponentKind::RectMask)) {
        if (!static_cast<RectMask2D*>(comp)->enabled()) continue;
        // The world matrix is already this object's own, so the mask also clips the graphics on
        // the same object.
        const Rect r = Bounds(ctx.world, ctx.rect);
        ctx.clip = ctx.clipped ? Intersect(ctx.clip, r) : r;
        ctx.clipped = true;
      }
    }
    // A second pass, so that a canvas, group or mask listed after the graphic on the same object
    // still applies to it.
    if (ctx.canvas && node.hasGraphic)
      for (int k = 0; k < node.componentCount; ++k) {
        if (!comps[k]->Is(ComponentKind::Graphic)) continue;
        auto* g = static_cast<Graphic*>(comps[k]);
        if (!g->enabled() || g->IsDestroyPending()) continue;
        UIDrawItem item;
        item.graphic = g;
        item.canvas = ctx.canvas;
        item.world = ctx.world;
        item.rect = ctx.rect;
        item.alpha = ctx.alpha;
        item.blocksRaycasts = ctx.blocks;
        item.interactable = ctx.interactable;
        item.clipped = ctx.clipped;
        item.clip = ctx.clip;
        item.layer = ctx.layer;
        item.order = ctx.order;
        item.canvasIndex = ctx.canvasIndex;
        item.index = static_cast<int>(out_.size());
        out_.push_back(item);
      }
    // Jumps from child to child over their descendants: if child 6 ends at 9, the next sibling is
    // 9.
    for (int child = index + 1; child < node.end; child = shape_.nodes[child].end) Visit(child, ctx);
  }

 private:
  const Shape& shape_;
  std::vector<UIDrawItem>& out_;
  // Runs on across all roots, as one Walker serves the whole walk.
  int nextCanvas_ = 0;
};

}  // namespace

namespace UITree {

void CollectInHierarchyOrder(std::vector<UIDrawItem>& out) {
  out.clear();
  Shape& shape = TheShape();
  shape.Refresh();
  Walker walker(shape, out);
  Context root;
  const Vector2 rs = RectTransform::RootSize();
  root.rect = {0, 0, rs.x, rs.y};
  for (int index : shape.roots) walker.Visit(index, root);
}

// The index is unique within a walk, so no two items tie and the unstable std::sort still gives a
// fixed order.
bool DrawnBefore(const UIDrawItem& a, const UIDrawItem& b) {
  if (a.layer != b.layer) return a.layer < b.layer;
  if (a.order != b.order) return a.order < b.order;
  if (a.canvasIndex != b.canvasIndex) return a.canvasIndex < b.canvasIndex;
  return a.index < b.index;
}

void Collect(std::vector<UIDrawItem>& out) {
  CollectInHierarchyOrder(out);
  if (!std::is_sorted(out.begin(), out.end(), DrawnBefore)) std::sort(out.begin(), out.end(), DrawnBefore);
}

// The clip is in canvas units and takes the point as it is; the rect is local, so the point goes
// through the inverse matrix first.
bool Contains(const UIDrawItem& item, Vector2 p) {
  if (item.clipped && !item.clip.Contains(p)) return false;
  const Vector2 local = item.world.Inverse().Apply(p);
  return item.rect.Contains(local);
}

}  // namespace UITree

}  // namespace Platform
