// What changed on screen since the last frame: each drawn item's fingerprint and screen
// bounds are kept, and the next frame's are compared with them. The renderer then draws only
// the changed areas (on a target that keeps its pixels), all of it, or nothing.
#pragma once

#include <SDL_rect.h>

#include <cstdint>
#include <vector>

#include "platform/ui/Graphic.h"
#include "platform/ui/UITree.h"

namespace Platform {

// Canvas units to output pixels.
struct ScreenMapping {
  Rect viewport;
  float pixelScale = 1;
  float canvasHeight = 0;
  Vector2 output;
  Vector2 ToScreen(Vector2 canvas) const {
    return {viewport.x + canvas.x * pixelScale, viewport.y + (canvasHeight - canvas.y) * pixelScale};
  }
};

class FrameDamage {
 public:
  enum class Result { Unchanged, Partial, Full };

  // Compares this frame with the last one; `force` makes it a full frame.
  Result Compare(const std::vector<UIDrawItem>& items, const std::vector<UIMesh>& meshes, const ScreenMapping& map,
                 Color clearColor, bool force);
  // The changed areas of a partial frame (output pixels, merged, inside the viewport).
  const std::vector<SDL_Rect>& rects() const { return rects_; }
  // Each item's bounds on screen this frame (empty when it draws nothing).
  const SDL_Rect& BoundsOf(size_t item) const { return current_[item].bounds; }

 private:
  struct Print {
    const Graphic* graphic = nullptr;
    uint64_t hash = 0;
    SDL_Rect bounds{0, 0, 0, 0};
  };
  void AddRect(SDL_Rect r);

  std::vector<Print> last_, current_;
  uint64_t lastFrameHash_ = 0;
  bool hasLast_ = false;
  std::vector<SDL_Rect> rects_;
};

}  // namespace Platform
