// Gives a UI object its own place in the draw order: a canvas that sorts by itself in the
// sorting layer mLayer at order mOrder (a canvas and a pointer receiver are added if missing).
#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ptr.h"
#include "platform/ui/Canvas.h"
#include "screens/panels/LayerSorting.h"

namespace BINGO {

class UILayer : public Platform::Behaviour {
 public:
  LayerSorting mLayer = LayerSorting::Default;
  int mOrder = 0;

  void SetLayerIndex(int order);
  void SetLayer(LayerSorting layer);
  Platform::Canvas* canvas() const { return canvas_.Get(); }

  void Awake() override;
  std::string_view TypeName() const override { return "UILayer"; }
  void Fields(Platform::FieldVisitor& v) override;

 private:
  Platform::Ptr<Platform::Canvas> canvas_;
};

}  // namespace BINGO
