// The guide's dark overlay with a rectangular hole: "_Center" is the hole's centre and
// "_Width" / "_Height" its half sizes, in the overlay's local space. A zero size leaves no hole.
// The whole overlay, hole included, catches taps, so only what lies above it can be pressed.
#pragma once

#include <string_view>

#include "platform/ui/Graphic.h"

namespace BINGO {

class GuideMask : public Platform::Graphic {
 public:
  Platform::Vector2 _Center;
  float _Width = 0;
  float _Height = 0;

  // A hole of `size` centred on `position` (local space).
  void SetMaskRect(Platform::Vector2 position, Platform::Vector2 size);
  // The hole of a world rectangle (lower-left and upper-right corners).
  void SetMaskWorldRect(Platform::Vector2 worldMin, Platform::Vector2 worldMax);
  bool HasHole() const { return _Width > 0 && _Height > 0; }
  // The hole in local space (empty without one).
  Platform::Rect Hole() const;

  void PopulateMesh(Platform::UIMesh& mesh, const Platform::UIDrawContext& ctx) override;
  std::string_view TypeName() const override { return "GuideMask"; }
  void Fields(Platform::FieldVisitor& v) override;
};

}  // namespace BINGO
