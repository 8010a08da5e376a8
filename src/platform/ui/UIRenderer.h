// Draws every active canvas with an SDL renderer: the window's, or an offscreen software
// renderer on an RGBA surface (headless, screenshots). The 1080 x 1920 canvas is scaled to
// fit the output and letterboxed to 9:16.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/Math.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Rect;

namespace Platform {

class UIRenderer {
 public:
  // Draw in every frame's render phase (off: only on demand, e.g. for a screenshot).
  static bool renderEveryFrame;
  static Color clearColor;
  // Leave the target as it is when a frame would draw exactly what the last one drew (the
  // window then does not present it either).
  static bool skipUnchangedFrames;
  // Something changed what the next frame shows in a way its draw list does not tell (pixels of
  // a texture, the window uncovered or resized): draw it even if the list is the same.
  static void MarkDirty();
  // Whether the last RenderNow drew (false: skipped as unchanged).
  static bool lastFrameDrawn();
  // The target keeps its pixels from one frame to the next (a software window's surface, an
  // offscreen one): then a frame with small changes draws only the changed areas, which
  // lastFrameRects lists (output pixels) when lastFramePartial.
  static bool targetKeepsPixels;
  static bool lastFramePartial();
  static const std::vector<SDL_Rect>& lastFrameRects();

  // Draws into a renderer owned by someone else (the window).
  static void SetTarget(SDL_Renderer* renderer);
  // Makes an owned software renderer on a width x height RGBA surface; false on failure.
  static bool CreateOffscreen(int width = 540, int height = 960);
  static void ReleaseTarget();
  static SDL_Renderer* target();
  static bool hasTarget() { return target() != nullptr; }

  // Draws the canvases now (headless without a target: makes the default offscreen one).
  static void RenderNow();
  // Renders now and writes the output as PNG; false (with a diagnostic) on failure.
  static bool SaveScreenshot(const std::string& path);
  // RGBA pixel of the last rendered output (offscreen targets), for tests.
  static Color ReadPixel(int x, int y);

  // Output size in pixels, the letterboxed canvas area in it, and the mapping both ways.
  static Vector2 outputSize();
  static Rect viewport();
  static float pixelScale();
  static Vector2 CanvasToScreen(Vector2 canvas);
  static Vector2 ScreenToCanvas(Vector2 screen);

  // Statistics of the last drawn frame.
  static int drawCalls();
  static int drawnGraphics();

 private:
  // Draws the items that reach into `area` (output pixels), clipped to it, over the clear colour.
  static void DrawArea(const SDL_Rect& area, const SDL_Rect& viewportRect);
};

}  // namespace Platform
