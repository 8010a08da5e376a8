// Horizontal and vertical layout groups: place the active children in a row or a column with
// padding, spacing and a child alignment, optionally setting their sizes. The layout is
// rebuilt when its inputs change (checked every LateUpdate) or at once by Rebuild().
#pragma once

#include <cstdint>

#include "platform/engine/Behaviour.h"
#include "platform/ui/Text.h"

namespace Platform {

struct RectOffset {
  int left = 0, right = 0, top = 0, bottom = 0;
};

// Optional sizes a child offers to a layout group (values below zero are unset).
class LayoutElement : public Behaviour {
 public:
  std::string_view TypeName() const override { return "LayoutElement"; }
  void Fields(FieldVisitor& v) override;

  bool ignoreLayout = false;
  float preferredWidth = -1;
  float preferredHeight = -1;
  float flexibleWidth = -1;
  float flexibleHeight = -1;
};

class LayoutGroup : public Behaviour {
 public:
  void Fields(FieldVisitor& v) override;

  RectOffset padding;
  float spacing = 0;
  TextAnchor childAlignment = TextAnchor::UpperLeft;
  bool childControlWidth = false;
  bool childControlHeight = false;
  bool childForceExpandWidth = true;
  bool childForceExpandHeight = true;
  bool reverseArrangement = false;

  // Places the children now.
  void Rebuild();
  // Forces a rebuild at the next check even if nothing seems to have changed.
  void MarkDirty() { signature_ = 0; }

  void OnEnable() override;
  void LateUpdate() override;

 protected:
  explicit LayoutGroup(bool vertical) : vertical_(vertical) {}

 private:
  uint64_t Signature() const;
  bool vertical_;
  uint64_t signature_ = 0;
};

class HorizontalLayoutGroup : public LayoutGroup {
 public:
  HorizontalLayoutGroup() : LayoutGroup(false) {}
  std::string_view TypeName() const override { return "HorizontalLayoutGroup"; }
};

class VerticalLayoutGroup : public LayoutGroup {
 public:
  VerticalLayoutGroup() : LayoutGroup(true) {}
  std::string_view TypeName() const override { return "VerticalLayoutGroup"; }
};

namespace LayoutRebuilder {
// Rebuilds every layout group in the subtree of `root`, innermost first.
void ForceRebuildLayoutImmediate(GameObject* root);
}  // namespace LayoutRebuilder

}  // namespace Platform
