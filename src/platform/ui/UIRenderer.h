// Draws every active canvas with an SDL renderer: the window's, or an offscreen software
// renderer on an RGBA surface (headless, screenshots). The 1080 x 1920 canvas is scaled to
// fit the output and letterboxed to 9:16.
#pragma once

#include <string>

#include "platform/engine/Math.h"

struct SDL_Renderer;
struct SDL_Surface;

namespace Platform {

class UIRenderer {
 public:
  // Draw in every frame's render phase (off: only on demand, e.g. for a screenshot).
  static bool renderEveryFrame;
  static Color clearColor;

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
};

}  // namespace Platform
