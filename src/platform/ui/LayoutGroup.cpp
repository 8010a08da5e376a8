/*
 * Places a group's children in one pass along a main axis (y when vertical_, else x) and sizes
 * them on the cross axis. LaidOutChildren picks the children, SizeOf gives each a preferred and a
 * flexible size, and Rebuild turns these into slots and writes anchors, size and position to each
 * child. Signature hashes the inputs; LateUpdate compares that hash with the one Rebuild stored
 * last and rebuilds only on a difference. Rebuild must therefore store the hash after its own
 * writes.
 */
#include "platform/ui/LayoutGroup.h"

#include <algorithm>
#include <bit>
#include <vector>

#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"

namespace Platform {

void LayoutElement::Fields(FieldVisitor& v) {
  v.Field("ignoreLayout", ignoreLayout);
  v.Field("preferredWidth", preferredWidth);
  v.Field("preferredHeight", preferredHeight);
  v.Field("flexibleWidth", flexibleWidth);
  v.Field("flexibleHeight", flexibleHeight);
}

void LayoutGroup::Fields(FieldVisitor& v) {
  v.Field("paddingLeft", padding.left);
  v.Field("paddingRight", padding.right);
  v.Field("paddingTop", padding.top);
  v.Field("paddingBottom", padding.bottom);
  v.Field("spacing", spacing);
  v.Field("childAlignment", childAlignment);
  v.Field("childControlWidth", childControlWidth);
  v.Field("childControlHeight", childControlHeight);
  v.Field("childForceExpandWidth", childForceExpandWidth);
  v.Field("childForceExpandHeight", childForceExpandHeight);
  v.Field("reverseArrangement", reverseArrangement);
}

namespace {

// Keeps child order, which Rebuild and Signature both rely on: a child that is added, hidden or
// moved among its siblings changes the hash.
std::vector<GameObject*> LaidOutChildren(const GameObject* o) {
  std::vector<GameObject*> out;
  for (int i = 0; i < o->childCount(); ++i) {
    GameObject* c = o->GetChild(i);
    if (!c->activeSelf() || c->IsDestroyPending()) continue;
    // A disabled LayoutElement has no say, so its child is laid out even with ignoreLayout set.
    if (auto* e = c->GetComponent<LayoutElement>(); e && e->enabled() && e->ignoreLayout) continue;
    out.push_back(c);
  }
  return out;
}

// A child's preferred and flexible size on one axis.
struct AxisSize {
  float preferred = 0, flexible = 0;
};

// A size the group does not control is the child's own; a controlled one comes from its
// layout element, else its image's sprite, else nothing.
AxisSize SizeOf(GameObject* child, int axis, bool controlled, bool forceExpand) {
  AxisSize s;
  if (!controlled) {
    const Vector2 current = child->transform().rect().size();
    s.preferred = axis == 0 ? current.x : current.y;
  } else if (auto* img = child->GetComponent<Image>(); img && img->enabled() && img->sprite) {
    s.preferred = axis == 0 ? img->sprite->size().x : img->sprite->size().y;
  }
  if (auto* e = child->GetComponent<LayoutElement>(); e && e->enabled()) {
    const float p = axis == 0 ? e->preferredWidth : e->preferredHeight;
    const float f = axis == 0 ? e->flexibleWidth : e->flexibleHeight;
    // A preferred size of 0 counts as set and overrides the sprite's size; an uncontrolled child
    // keeps its own size whatever the element says.
    if (controlled && p >= 0) s.preferred = p;
    // Applies to uncontrolled children too: their slot grows while their size stays.
    if (f >= 0) s.flexible = f;
  }
  // Raises the share to at least 1, so a child with flexible 3 still gets three times the extra
  // space of a plain one.
  if (forceExpand) s.flexible = std::max(s.flexible, 1.f);
  return s;
}

// One multiply-and-xor hash step. The float overload hashes the bit pattern, so any change of bits
// counts as a change of input.
uint64_t Mix(uint64_t h, uint64_t v) { return (h ^ v) * 1099511628211ull; }
uint64_t Mix(uint64_t h, float f) { return Mix(h, static_cast<uint64_t>(std::bit_cast<uint32_t>(f))); }
uint64_t Mix(uint64_t h, Vector2 v) { return Mix(Mix(h, v.x), v.y); }

}  // namespace

// Covers the group's size and settings and, for each laid out child, its identity, size, pivot,
// anchors and layout element sizes. A child's anchoredPosition is left out, so moving a child by
// itself triggers no rebuild.
uint64_t LayoutGroup::Signature() const {
  uint64_t h = 1469598103934665603ull;
  const RectTransform& self = transform();
  h = Mix(h, self.rect().size());
  h = Mix(h, static_cast<uint64_t>(padding.left + padding.right * 977 + padding.top * 7919 + padding.bottom * 104729));
  h = Mix(h, spacing);
  // The flags sit in bits 4 to 8, above the alignment value, so that they do not overlap it.
  h = Mix(h, static_cast<uint64_t>(childAlignment) | (childControlWidth << 4) | (childControlHeight << 5) |
                 (childForceExpandWidth << 6) | (childForceExpandHeight << 7) | (reverseArrangement << 8));
  for (GameObject* c : LaidOutChildren(gameObject())) {
    const RectTransform& t = c->transform();
    h = Mix(h, static_cast<uint64_t>(c->GetInstanceID()));
    h = Mix(Mix(Mix(h, t.sizeDelta), t.pivot), Mix(Mix(h, t.anchorMin), t.anchorMax));
    if (auto* e = c->GetComponent<LayoutElement>()) {
      h = Mix(Mix(h, e->preferredWidth), e->preferredHeight);
      h = Mix(Mix(h, e->flexibleWidth), e->flexibleHeight);
    }
  }
  // Zero is reserved for MarkDirty: as no real hash is 0, a signature_ of 0 differs at the next
  // LateUpdate.
  return h == 0 ? 1 : h;
}

// Example for a row: inner width 300, two children of preferred width 50 and flexible 1, spacing
// 20. The preferred sum is 100, the gap 20 and the extra 180, so each slot is 140 wide and the
// slots start at 0 and 160. A controlled child becomes 140 wide; an uncontrolled one stays 50 and,
// when centred, sits 45 into its slot.
void LayoutGroup::Rebuild() {
  const std::vector<GameObject*> children = LaidOutChildren(gameObject());
  const Rect area = transform().rect();
  const int main = vertical_ ? 1 : 0;
  const bool controlMain = vertical_ ? childControlHeight : childControlWidth;
  const bool controlCross = vertical_ ? childControlWidth : childControlHeight;
  const bool expandMain = vertical_ ? childForceExpandHeight : childForceExpandWidth;
  const bool expandCross = vertical_ ? childForceExpandWidth : childForceExpandHeight;
  const float innerMain = vertical_ ? area.height - padding.top - padding.bottom : area.width - padding.left - padding.right;
  const float innerCross = vertical_ ? area.width - padding.left - padding.right : area.height - padding.top - padding.bottom;
  // The alignment counts row by row, three to a row: 5 gives column 2 and row 1, that is right and
  // middle.
  const int col = static_cast<int>(childAlignment) % 3, row = static_cast<int>(childAlignment) / 3;
  // Alignment along each axis as 0 (start: left or top), 0.5 or 1.
  const float alignX = col * 0.5f, alignY = row * 0.5f;
  const float alignMain = vertical_ ? alignY : alignX, alignCross = vertical_ ? alignX : alignY;

  std::vector<AxisSize> sizes;
  float sumPreferred = 0, sumFlexible = 0;
  for (GameObject* c : children) {
    sizes.push_back(SizeOf(c, main, controlMain, expandMain));
    sumPreferred += sizes.back().preferred;
    sumFlexible += sizes.back().flexible;
  }
  const float gaps = children.empty() ? 0 : spacing * static_cast<float>(children.size() - 1);
  // Never negative: children that do not fit keep their preferred sizes on the main axis and
  // overflow.
  const float extra = std::max(0.f, innerMain - sumPreferred - gaps);
  // Extra space goes to flexible children (resized when controlled, else a wider slot).
  const float usedMain = sumPreferred + gaps + (sumFlexible > 0 ? extra : 0);
  // With flexible children the extra space is used up and this starts at 0. On overflow the value
  // is negative for centre and end alignment, so a centred row sticks out equally on both sides.
  float pos = (innerMain - usedMain) * alignMain;

  std::vector<size_t> order(children.size());
  // Only the order of placement is reversed; sizes stays indexed by child, hence the lookups
  // through k.
  for (size_t i = 0; i < order.size(); ++i) order[i] = reverseArrangement ? order.size() - 1 - i : i;
  for (size_t k : order) {
    GameObject* c = children[k];
    RectTransform& t = c->transform();
    const float slot = sizes[k].preferred + (sumFlexible > 0 ? extra * sizes[k].flexible / sumFlexible : 0);
    float mainSize = controlMain ? slot : sizes[k].preferred;
    const AxisSize cross = SizeOf(c, 1 - main, controlCross, expandCross);
    // A controlled child fills the cross axis if it is flexible there, else it keeps its preferred
    // size up to the inner size: 80 in an inner 60 becomes 60.
    float crossSize = controlCross ? (expandCross || cross.flexible > 0 ? innerCross : std::min(cross.preferred, innerCross))
                                   : cross.preferred;
    const float mainOffset = pos + (slot - mainSize) * alignMain;
    const float crossOffset = (innerCross - crossSize) * alignCross;
    // Offsets from the top-left corner of the padded area, then to the child's pivot.
    const float left = padding.left + (vertical_ ? crossOffset : mainOffset);
    const float top = padding.top + (vertical_ ? mainOffset : crossOffset);
    const float w = vertical_ ? crossSize : mainSize, h = vertical_ ? mainSize : crossSize;
    t.anchorMin = t.anchorMax = {0, 1};
    t.sizeDelta = {w, h};
    // Anchored at the parent's top-left corner: pivot position relative to it.
    t.anchoredPosition = {left + t.pivot.x * w, -(top + (1 - t.pivot.y) * h)};
    pos += slot + spacing;
  }
  // Taken last because the sizes and anchors written above are part of the hash; an earlier one
  // would cause a second rebuild in LateUpdate.
  signature_ = Signature();
}

void LayoutGroup::OnEnable() { Rebuild(); }

void LayoutGroup::LateUpdate() {
  if (Signature() != signature_) Rebuild();
}

namespace LayoutRebuilder {

// Recurses before it rebuilds the root's own groups. A disabled group is skipped, but the groups
// below it are still reached.
void ForceRebuildLayoutImmediate(GameObject* root) {
  if (!root) return;
  for (int i = 0; i < root->childCount(); ++i) ForceRebuildLayoutImmediate(root->GetChild(i));
  for (auto* g : root->GetComponents<LayoutGroup>())
    if (g->enabled()) g->Rebuild();
}

}  // namespace LayoutRebuilder

}  // namespace Platform
