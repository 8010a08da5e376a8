/*
 * Draws a text as one textured rectangle. PopulateMesh compares a key of the current settings with
 * the one kept in TextBake; on a difference it lays the text out in pixels, renders the pieces
 * into a surface, uploads that as a texture and works out where the block sits in the rect.
 * Otherwise the kept texture and placement are used again. Layout works in pixels and placement in
 * canvas units, with the context's pixelScale converting between them.
 */
#include "platform/ui/Text.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "platform/engine/Diagnostics.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TextLayout.h"
#include "platform/ui/UIRenderer.h"

namespace Platform {

// What the baked texture was made from; a change of any of it remakes the texture.
struct TextBakeKey {
  std::string text;
  const Font* font = nullptr;
  int fontSize = 0;
  // Alpha is not part of the key: opacity goes into the mesh colour at draw time, so a fade does
  // not remake the texture.
  float r = 0, g = 0, b = 0;
  TextAnchor alignment{};
  HorizontalWrapMode hwrap{};
  VerticalWrapMode vwrap{};
  float lineSpacing = 0;
  bool rich = false, bestFit = false;
  int minSize = 0, maxSize = 0;
  Vector2 rectSize;
  float scale = 0;
  bool operator==(const TextBakeKey&) const = default;
};

class TextBake {
 public:
  ~TextBake() { Release(); }
  void Release() {
    // SDL frees textures together with their renderer, so one from an earlier generation must not
    // be destroyed again; only the pointer is dropped.
    if (texture && generation == RenderContext::Generation()) SDL_DestroyTexture(texture);
    texture = nullptr;
  }
  TextBakeKey key;
  // Set by the first bake even if that produced no texture, so a text without visible extent is
  // not laid out again every frame.
  bool valid = false;
  SDL_Texture* texture = nullptr;
  SDL_Renderer* renderer = nullptr;
  uint64_t generation = 0;
  Rect placement;  // local canvas units
};

// Defined here because the unique_ptr member needs the complete TextBake, which the header only
// declares.
Text::Text() = default;
Text::~Text() = default;

void Text::Fields(FieldVisitor& v) {
  Graphic::Fields(v);
  v.Field("text", text);
  v.Field("font", font);
  v.Field("fontSize", fontSize);
  v.Field("alignment", alignment);
  v.Field("horizontalOverflow", horizontalOverflow);
  v.Field("verticalOverflow", verticalOverflow);
  v.Field("lineSpacing", lineSpacing);
  v.Field("supportRichText", supportRichText);
  v.Field("resizeTextForBestFit", resizeTextForBestFit);
  v.Field("resizeTextMinSize", resizeTextMinSize);
  v.Field("resizeTextMaxSize", resizeTextMaxSize);
}

namespace {

// Without rich text the whole string is one run with no colour or size of its own, so tags appear
// as typed.
std::vector<RichText::Run> RunsOf(const Text& t) {
  if (t.supportRichText) return RichText::Parse(t.text);
  return {RichText::Run{t.text, std::nullopt, std::nullopt}};
}

// Both helpers depend on the declaration order of TextAnchor: MiddleRight is 5, so its column is 5
// % 3 = 2 and its row 5 / 3 = 1.
int Column(TextAnchor a) { return static_cast<int>(a) % 3; }  // 0 left, 1 centre, 2 right
int Row(TextAnchor a) { return static_cast<int>(a) / 3; }     // 0 upper, 1 middle, 2 lower

}  // namespace

Vector2 Text::PreferredSize() const {
  const Font* f = font ? font.get() : Font::Default().get();
  if (!f) return {};
  // At scale 1 pixels equal canvas units, and the negative limits turn off wrapping and
  // truncation. Best fit is not considered.
  TextLayoutInput in{f, RunsOf(*this), color, static_cast<float>(fontSize), 1, lineSpacing, -1, -1};
  const TextLayoutResult r = LayOutText(in);
  return {r.width, r.height};
}

void Text::PopulateMesh(UIMesh& mesh, const UIDrawContext& ctx) {
  mesh.Clear();
  const Font* f = font ? font.get() : Font::Default().get();
  if (!f || text.empty() || !ctx.renderer) return;
  const Rect rect = transform().rect();
  const float scale = ctx.pixelScale;
  TextBakeKey key{text, f, fontSize, color.r, color.g, color.b, alignment, horizontalOverflow, verticalOverflow,
                  lineSpacing, supportRichText, resizeTextForBestFit, resizeTextMinSize, resizeTextMaxSize,
                  rect.size(), scale};
  if (!bake_) bake_ = std::make_unique<TextBake>();
  TextBake& b = *bake_;
  const bool stale = !b.valid || !(b.key == key) || b.renderer != ctx.renderer ||
                     b.generation != RenderContext::Generation();
  if (stale) {
    // This has to come before the generation is overwritten, since Release compares the old value
    // to decide whether the texture can still be destroyed.
    b.Release();
    b.valid = true;
    b.key = key;
    b.renderer = ctx.renderer;
    b.generation = RenderContext::Generation();
    ++bakeCount_;
    UIRenderer::MarkDirty();  // the new texture may take the old one's address

    TextLayoutInput in{f, RunsOf(*this), color, fontSize * scale, scale, lineSpacing,
                       horizontalOverflow == HorizontalWrapMode::Wrap ? rect.width * scale : -1.f,
                       verticalOverflow == VerticalWrapMode::Truncate ? rect.height * scale : -1.f};
    usedFontSize_ = fontSize;
    TextLayoutResult layout;
    if (resizeTextForBestFit) {
      // The largest size in [min, max] whose layout fits the rect.
      int lo = std::max(1, resizeTextMinSize), hi = std::max(lo, resizeTextMaxSize);
      int best = lo;
      // Binary search, assuming that a size fits whenever a larger one does. With 10 to 40 it
      // tries 25 first, then 33 if that fits or 17 if not. If nothing fits, best stays at the
      // minimum.
      while (lo <= hi) {
        const int mid = (lo + hi) / 2;
        in.pixelSize = mid * scale;
        TextLayoutInput probe = in;
        // The probe is limited to the rect's height even when vertical overflow is allowed; the
        // final layout keeps the limit chosen above.
        probe.maxHeight = rect.height * scale;
        const TextLayoutResult r = LayOutText(probe);
        // The width is checked here as well because with horizontal overflow maxWidth is negative
        // and fits says nothing about width.
        if (r.fits && r.width <= rect.width * scale + 0.5f) {
          best = mid;
          lo = mid + 1;
        } else {
          hi = mid - 1;
        }
      }
      usedFontSize_ = best;
      in.pixelSize = best * scale;
    }
    layout = LayOutText(in);

    const int w = static_cast<int>(std::ceil(layout.width)), h = static_cast<int>(std::ceil(layout.height));
    if (w > 0 && h > 0) {
      SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
      SDL_FillRect(surface, nullptr, 0);
      float y = 0;
      const int col = Column(alignment);
      for (auto& line : layout.lines) {
        // Lines are aligned within the block, which is as wide as the widest line; the block
        // itself is aligned in the rect further down.
        const float lineX = col == 0 ? 0 : col == 1 ? (w - line.width) / 2 : w - line.width;
        for (auto& piece : line.pieces) {
          TTF_Font* tf = f->Get(piece.pixelSize);
          // Blank pieces have nothing to draw. Skipping them moves nothing, as each piece already
          // has its x from the layout.
          if (!tf || piece.text.find_first_not_of(" \t") == std::string::npos) continue;
          auto byte = [](float v) { return static_cast<Uint8>(Clamp01(v) * 255.f + 0.5f); };
          const SDL_Color c{byte(piece.color.r), byte(piece.color.g), byte(piece.color.b), byte(piece.color.a)};
          SDL_Surface* glyphs = TTF_RenderUTF8_Blended(tf, piece.text.c_str(), c);
          if (!glyphs) continue;
          // Copies colour and alpha unchanged. Blending onto the transparent surface would
          // multiply the colour by its alpha and darken the glyph edges.
          SDL_SetSurfaceBlendMode(glyphs, SDL_BLENDMODE_NONE);
          // Pieces of a line share a baseline.
          const int dy = static_cast<int>(std::lround(line.ascent - TTF_FontAscent(tf)));
          SDL_Rect dst{static_cast<int>(std::lround(lineX + piece.x)), static_cast<int>(std::lround(y)) + dy, glyphs->w,
                       glyphs->h};
          SDL_BlitSurface(glyphs, nullptr, surface, &dst);
          SDL_FreeSurface(glyphs);
        }
        y += line.height;
      }
      b.texture = RenderContext::Upload(ctx.renderer, surface);
      SDL_FreeSurface(surface);
      if (!b.texture) Diagnostics::Error(std::string("Cannot make the texture of a text: ") + SDL_GetError());
      // Place the block in the rect by the alignment (canvas units).
      const float cw = w / scale, ch = h / scale;
      const int row = Row(alignment);
      const float x = col == 0 ? rect.x : col == 1 ? rect.x + (rect.width - cw) / 2 : rect.x + rect.width - cw;
      // The rect's y grows upwards, unlike the surface's, and placement stores the lower edge. For
      // a rect from 0 to 100 and a block 40 high, the middle row gives yTop = 100 - 30 = 70 and a
      // placement y of 30.
      const float top = rect.y + rect.height;
      const float yTop = row == 0 ? top : row == 1 ? top - (rect.height - ch) / 2 : rect.y + ch;
      b.placement = {x, yTop - ch, cw, ch};
    }
  }
  if (!b.texture) return;
  const Color c = DrawColor();
  mesh.sdlTexture = b.texture;
  // The text's colour is already in the pixels, so only the tint and the alpha are applied here.
  mesh.AddRect(b.placement, {0, 0, 1, 1}, {tint.r, tint.g, tint.b, c.a});
}

}  // namespace Platform
