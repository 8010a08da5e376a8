#include "platform/ui/UITree.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectMask2D.h"

namespace Platform {

namespace {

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

Rect Intersect(Rect a, Rect b) {
  const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
  return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

Rect Bounds(const Matrix2D& m, Rect r) {
  const Vector2 c[4] = {m.Apply(r.min()), m.Apply({r.x, r.y + r.height}), m.Apply(r.max()), m.Apply({r.x + r.width, r.y})};
  Vector2 lo = c[0], hi = c[0];
  for (auto& p : c) {
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

class Walker {
 public:
  explicit Walker(std::vector<UIDrawItem>& out) : out_(out) {}

  void Visit(GameObject& o, const Context& parent) {
    if (!o.activeInHierarchy() || o.IsDestroyPending()) return;
    Context ctx = parent;
    // The RectTransform math, carried down so each object costs one matrix product.
    const RectTransform& t = o.transform();
    const Rect& pr = parent.rect;
    const Vector2 size = pr.size() * (t.anchorMax - t.anchorMin) + t.sizeDelta;
    ctx.rect = {-t.pivot.x * size.x, -t.pivot.y * size.y, size.x, size.y};
    const Vector2 lo = pr.min() + pr.size() * t.anchorMin, hi = pr.min() + pr.size() * t.anchorMax;
    const Vector2 ref = lo + (hi - lo) * t.pivot;
    ctx.world = parent.world * (Matrix2D::Translate(ref + t.anchoredPosition) * Matrix2D::Rotate(t.localRotation) *
                                Matrix2D::Scale(t.localScale));

    bool hasGraphic = false;
    for (auto& c : o.components()) {
      Component* comp = c.get();
      if (comp->IsDestroyPending()) continue;
      if (auto* canvas = dynamic_cast<Canvas*>(comp)) {
        if (canvas->enabled() && (canvas->overrideSorting || !ctx.canvas)) {
          ctx.canvas = canvas;
          ctx.layer = canvas->sortingLayerIndex();
          ctx.order = canvas->sortingOrder;
          ctx.canvasIndex = nextCanvas_++;
        }
      } else if (auto* group = dynamic_cast<CanvasGroup*>(comp)) {
        if (!group->enabled()) continue;
        if (group->ignoreParentGroups) {
          ctx.alpha = group->alpha;
          ctx.blocks = group->blocksRaycasts;
          ctx.interactable = group->interactable;
        } else {
          ctx.alpha *= group->alpha;
          ctx.blocks = ctx.blocks && group->blocksRaycasts;
          ctx.interactable = ctx.interactable && group->interactable;
        }
      } else if (auto* mask = dynamic_cast<RectMask2D*>(comp)) {
        if (!mask->enabled()) continue;
        const Rect r = Bounds(ctx.world, ctx.rect);
        ctx.clip = ctx.clipped ? Intersect(ctx.clip, r) : r;
        ctx.clipped = true;
      } else if (dynamic_cast<Graphic*>(comp)) {
        hasGraphic = true;
      }
    }
    if (ctx.canvas && hasGraphic)
      for (auto& c : o.components()) {
        auto* g = dynamic_cast<Graphic*>(c.get());
        if (!g || !g->enabled() || g->IsDestroyPending()) continue;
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
    for (int i = 0; i < o.childCount(); ++i) Visit(*o.GetChild(i), ctx);
  }

 private:
  std::vector<UIDrawItem>& out_;
  int nextCanvas_ = 0;
};

}  // namespace

namespace UITree {

void Collect(std::vector<UIDrawItem>& out) {
  out.clear();
  Walker walker(out);
  Context root;
  const Vector2 rs = RectTransform::RootSize();
  root.rect = {0, 0, rs.x, rs.y};
  for (Scene* scene : {&SceneManager::GetActiveScene(), &SceneManager::DontDestroyScene()})
    for (int i = 0; i < scene->rootCount(); ++i) walker.Visit(*scene->GetRoot(i), root);
  std::stable_sort(out.begin(), out.end(), [](const UIDrawItem& a, const UIDrawItem& b) {
    if (a.layer != b.layer) return a.layer < b.layer;
    if (a.order != b.order) return a.order < b.order;
    return a.canvasIndex < b.canvasIndex;
  });
}

bool Contains(const UIDrawItem& item, Vector2 p) {
  if (item.clipped && !item.clip.Contains(p)) return false;
  const Vector2 local = item.world.Inverse().Apply(p);
  return item.rect.Contains(local);
}

}  // namespace UITree

}  // namespace Platform
