// Lays out rich-text runs into lines at a pixel size: word wrapping, line spacing, per-line
// alignment. Used by Text for baking and for its preferred size.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/ui/RichText.h"

typedef struct _TTF_Font TTF_Font;

namespace Platform {

class Font;

struct TextPiece {
  std::string text;
  Color color;
  int pixelSize = 0;
  float x = 0;      // from the left of its line
  float width = 0;
};

struct TextLine {
  std::vector<TextPiece> pieces;
  float width = 0;
  float height = 0;  // line advance (with spacing)
  float ascent = 0;
};

struct TextLayoutResult {
  std::vector<TextLine> lines;
  float width = 0;   // widest line
  float height = 0;  // sum of the kept lines
  bool fits = true;  // everything fit the box (best fit asks this)
};

struct TextLayoutInput {
  const Font* font = nullptr;
  std::vector<RichText::Run> runs;
  Color baseColor;
  float pixelSize = 0;     // base size in pixels
  float sizeScale = 1;     // pixels per canvas unit, applied to <size=N> tags
  float lineSpacing = 1;
  float maxWidth = -1;     // wrap width in pixels; < 0: no wrapping
  float maxHeight = -1;    // truncate height in pixels; < 0: keep every line
};

TextLayoutResult LayOutText(const TextLayoutInput& in);

}  // namespace Platform
