// A sprite (or a plain colour when there is none) drawn simple, 9-sliced or partly filled.
#pragma once

#include <memory>

#include "platform/ui/Graphic.h"
#include "platform/ui/Sprite.h"

namespace Platform {

class Image : public Graphic {
 public:
  enum class Type { Simple, Sliced, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial360 };
  // Horizontal: Left, Right; Vertical: Bottom, Top; Radial360: Bottom, Right, Top, Left.
  enum class Origin { First = 0, Second = 1, Third = 2, Fourth = 3 };

  std::string_view TypeName() const override { return "Image"; }
  void Fields(FieldVisitor& v) override;

  std::shared_ptr<Sprite> sprite;
  Type type = Type::Simple;
  FillMethod fillMethod = FillMethod::Radial360;
  float fillAmount = 1;
  int fillOrigin = 0;
  bool fillClockwise = true;
  bool preserveAspect = false;
  bool fillCenter = true;

  // Sizes the rect to the sprite's pixel size.
  void SetNativeSize();

  void PopulateMesh(UIMesh& mesh, const UIDrawContext& ctx) override;
};

}  // namespace Platform
