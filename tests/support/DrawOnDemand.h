// While it lives, headless frames are not drawn unless a test asks (UIRenderer::RenderNow);
// the renderer's offscreen target goes with it.
#pragma once

#include "platform/ui/UIRenderer.h"

namespace TestSupport {

struct DrawOnDemand {
  DrawOnDemand() : was_(Platform::UIRenderer::renderEveryFrame) { Platform::UIRenderer::renderEveryFrame = false; }
  ~DrawOnDemand() {
    Platform::UIRenderer::renderEveryFrame = was_;
    Platform::UIRenderer::ReleaseTarget();
  }
  DrawOnDemand(const DrawOnDemand&) = delete;
  DrawOnDemand& operator=(const DrawOnDemand&) = delete;

 private:
  bool was_;
};

}  // namespace TestSupport
