/*
 * Turns the sorted list of UI graphics into SDL draw calls, on a borrowed renderer or on an owned
 * software surface. The calls share one static state object, which also keeps buffers from frame
 * to frame. A frame collects the items, has the visible graphics fill their meshes, compares both
 * with the previous frame, and then draws nothing, the damaged areas or the whole viewport. Meshes
 * made of upright single-colour quads go out as fills and copies, the others as triangles. Outside
 * headless mode a target has to be set or made before a frame can draw.
 */
#include "platform/ui/UIRenderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "platform/engine/Application.h"
#include "platform/engine/Diagnostics.h"
#include "platform/engine/RectTransform.h"
#include "platform/ui/FrameDamage.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UISystems.h"
#include "platform/ui/UITree.h"

namespace Platform {

bool UIRenderer::renderEveryFrame = true;
Color UIRenderer::clearColor = Color::Black();
bool UIRenderer::skipUnchangedFrames = false;
bool UIRenderer::targetKeepsPixels = false;

namespace {

// A quad of a mesh (as UIMesh::AddQuad makes them) that lands on screen as an upright
// rectangle with one colour: it can be drawn as a copy or a fill, which the software
// renderer does far faster than triangles.
struct ScreenQuad {
  SDL_FRect dst;
  Rect uv;  // texture space, top-left origin; width or height < 0 when flipped
  Color color;
};

// Lives across frames so the vectors keep their capacity. items[i], meshes[i] and
// damage.BoundsOf(i) belong together by index; meshes may be longer than items.
struct RenderState {
  SDL_Renderer* renderer = nullptr;
  SDL_Surface* surface = nullptr;  // owned offscreen target
  // True only after CreateOffscreen made the renderer; one given to SetTarget is left for its
  // owner to destroy.
  bool owned = false;
  int drawCalls = 0;
  int drawn = 0;
  std::vector<UIDrawItem> items;
  std::vector<UIMesh> meshes;  // one per item, kept for their capacity
  FrameDamage damage;
  // Starts true because a new target holds no earlier frame to build on; RenderNow clears it after
  // the comparison.
  bool dirty = true;
  bool drawnLast = false;
  bool partialLast = false;
  std::vector<SDL_Vertex> vertices;
  std::vector<ScreenQuad> quads;
};

RenderState& State() {
  static RenderState s;
  return s;
}

Uint8 Byte(float v) { return static_cast<Uint8>(Clamp01(v) * 255.f + 0.5f); }

}  // namespace

void UIRenderer::MarkDirty() { State().dirty = true; }
bool UIRenderer::lastFrameDrawn() { return State().drawnLast; }
bool UIRenderer::lastFramePartial() { return State().partialLast; }
const std::vector<SDL_Rect>& UIRenderer::lastFrameRects() { return State().damage.rects(); }

// Releasing first frees an owned offscreen target and sets targetKeepsPixels back to false, so a
// caller whose renderer keeps its pixels has to set that flag after this call.
void UIRenderer::SetTarget(SDL_Renderer* renderer) {
  ReleaseTarget();
  State().renderer = renderer;
  RenderContext::BumpGeneration();
  UISystems::Ensure();
}

bool UIRenderer::CreateOffscreen(int width, int height) {
  ReleaseTarget();
  auto& s = State();
  // ARGB8888 is the destination format SDL's fast software blitters serve best.
  s.surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!s.surface) {
    Diagnostics::Error(std::string("Cannot make an offscreen surface: ") + SDL_GetError());
    return false;
  }
  // The software renderer draws straight into the surface, so the surface has to outlive it.
  s.renderer = SDL_CreateSoftwareRenderer(s.surface);
  if (!s.renderer) {
    Diagnostics::Error(std::string("Cannot make the software renderer: ") + SDL_GetError());
    SDL_FreeSurface(s.surface);
    s.surface = nullptr;
    return false;
  }
  s.owned = true;
  targetKeepsPixels = true;
  RenderContext::BumpGeneration();
  UISystems::Ensure();
  return true;
}

// Does no harm without a target, since each free is guarded. The renderer goes before the surface
// it draws into, and the generation moves on only if there was a renderer to lose.
void UIRenderer::ReleaseTarget() {
  auto& s = State();
  if (s.owned && s.renderer) SDL_DestroyRenderer(s.renderer);
  if (s.surface) SDL_FreeSurface(s.surface);
  if (s.renderer) RenderContext::BumpGeneration();
  s.renderer = nullptr;
  s.surface = nullptr;
  s.owned = false;
  s.dirty = true;
  targetKeepsPixels = false;
}

SDL_Renderer* UIRenderer::target() { return State().renderer; }

// In pixels, not window units. An owned surface answers for itself; with no target at all the size
// is zero, which viewport turns into an empty rectangle.
Vector2 UIRenderer::outputSize() {
  auto& s = State();
  if (s.surface) return {static_cast<float>(s.surface->w), static_cast<float>(s.surface->h)};
  int w = 0, h = 0;
  if (s.renderer) SDL_GetRendererOutputSize(s.renderer, &w, &h);
  return {static_cast<float>(w), static_cast<float>(h)};
}

Rect UIRenderer::viewport() {
  const Vector2 out = outputSize();
  const Vector2 canvas = RectTransform::RootSize();
  if (out.x <= 0 || out.y <= 0) return {0, 0, 0, 0};
  // The smaller ratio fits the whole canvas. For a 1080 x 1920 canvas on a 540 x 1000 output the
  // ratios are 0.5 and about 0.52, so the area is 540 x 960 with 20 pixels left above and below.
  const float scale = std::min(out.x / canvas.x, out.y / canvas.y);
  const float w = canvas.x * scale, h = canvas.y * scale;
  return {std::floor((out.x - w) / 2), std::floor((out.y - h) / 2), w, h};
}

// Output pixels per canvas unit. It is 0 for an empty viewport, and ScreenToCanvas tests for that
// before it divides.
float UIRenderer::pixelScale() {
  const Rect vp = viewport();
  return vp.width > 0 ? vp.width / RectTransform::RootSize().x : 0;
}

// Canvas y grows upwards and screen y downwards, so y is measured from the canvas top. With a
// viewport of {0, 20, 540, 960}, canvas point (0, 1920) lands on (0, 20) and (1080, 0) on (540,
// 980).
Vector2 UIRenderer::CanvasToScreen(Vector2 c) {
  const Rect vp = viewport();
  const float k = pixelScale();
  return {vp.x + c.x * k, vp.y + (RectTransform::RootSize().y - c.y) * k};
}

Vector2 UIRenderer::ScreenToCanvas(Vector2 p) {
  const Rect vp = viewport();
  const float k = pixelScale();
  if (k <= 0) return {};
  return {(p.x - vp.x) / k, RectTransform::RootSize().y - (p.y - vp.y) / k};
}

namespace {

// Accepts quad q only if its two triangles share four corners in the order lower-left, upper-left,
// upper-right, lower-right, with one colour and with positions and uvs aligned to the axes. On
// false, out is untouched and the caller draws the whole mesh as triangles.
bool AsScreenQuad(const UIMesh& mesh, size_t q, const Matrix2D& m, Rect vp, float k, float canvasH, ScreenQuad& out) {
  const size_t i = q * 6;
  if (i + 6 > mesh.indices.size()) return false;
  const int b = mesh.indices[i];
  static constexpr int kPattern[6] = {0, 1, 2, 0, 2, 3};
  for (int j = 0; j < 6; ++j)
    if (mesh.indices[i + j] != b + kPattern[j]) return false;
  // The sign is tested before the cast, which would turn a negative index into a huge one; four
  // vertices from b on have to exist before v is read.
  if (b < 0 || static_cast<size_t>(b) + 4 > mesh.vertices.size()) return false;
  const UIVertex* v = &mesh.vertices[b];
  if (!(v[0].color == v[1].color && v[1].color == v[2].color && v[2].color == v[3].color)) return false;
  if (m.b != 0 || m.c != 0) return false;
  const Vector2 p0 = v[0].position, p1 = v[1].position, p2 = v[2].position, p3 = v[3].position;
  if (p0.x != p1.x || p2.x != p3.x || p0.y != p3.y || p1.y != p2.y) return false;
  if (v[0].uv.x != v[1].uv.x || v[2].uv.x != v[3].uv.x || v[0].uv.y != v[3].uv.y || v[1].uv.y != v[2].uv.y)
    return false;
  const Vector2 lo = m.Apply(p0), hi = m.Apply(p2);  // lower-left and upper-right on the canvas
  float x0 = vp.x + lo.x * k, x1 = vp.x + hi.x * k;
  float yTop = vp.y + (canvasH - hi.y) * k, yBottom = vp.y + (canvasH - lo.y) * k;
  // uv of the screen's left and top edges.
  float uLeft = v[0].uv.x, uRight = v[2].uv.x, vTop = v[1].uv.y, vBottom = v[0].uv.y;
  // A negative scale mirrors the quad. Swapping edges and uvs together keeps the size positive and
  // moves the mirroring into the uv: x 100 to 40 with u 0 to 1 becomes x 40 to 100 with a uv width
  // of -1, which DrawArea reads as a flip.
  if (x1 < x0) {
    std::swap(x0, x1);
    std::swap(uLeft, uRight);
  }
  if (yBottom < yTop) {
    std::swap(yTop, yBottom);
    std::swap(vTop, vBottom);
  }
  out.dst = {x0, yTop, x1 - x0, yBottom - yTop};
  out.uv = {uLeft, vTop, uRight - uLeft, vBottom - vTop};
  out.color = v[0].color;
  return true;
}

// Packs the colour as 0xRRGGBB without alpha, so white is 0xFFFFFF and means that no tint is
// needed.
uint32_t Rgb(Color c) { return (uint32_t{Byte(c.r)} << 16) | (uint32_t{Byte(c.g)} << 8) | Byte(c.b); }

}  // namespace

void UIRenderer::RenderNow() {
  auto& s = State();
  // If the offscreen target cannot be made, the frame ends here and the lastFrame answers stay as
  // they were.
  if (!s.renderer && Application::isHeadless() && !CreateOffscreen()) return;
  if (!s.renderer) return;
  SDL_Renderer* r = s.renderer;
  const Rect vp = viewport();
  const float k = pixelScale();
  const float canvasH = RectTransform::RootSize().y;
  const Vector2 out = outputSize();

  UITree::Collect(s.items);
  UIDrawContext ctx{r, k};
  // Grows but does not shrink, so that meshes keep their buffers when the item count drops for a
  // while.
  if (s.meshes.size() < s.items.size()) s.meshes.resize(s.items.size());
  for (size_t i = 0; i < s.items.size(); ++i) {
    // The slot may hold the mesh of another item from the last frame, so it is emptied even when
    // an invisible item does not fill it again.
    s.meshes[i].Clear();
    if (s.items[i].alpha > 0) s.items[i].graphic->PopulateMesh(s.meshes[i], ctx);
  }
  const FrameDamage::Result change =
      s.damage.Compare(s.items, s.meshes, {vp, k, canvasH, out}, clearColor, s.dirty || !skipUnchangedFrames);
  // Cleared after the comparison, so a mark made while the meshes were being filled counts for
  // this frame, and a later one for the next.
  s.dirty = false;
  s.drawnLast = change != FrameDamage::Result::Unchanged;
  // Only a target that keeps its pixels between frames can take a part of a frame.
  s.partialLast = change == FrameDamage::Result::Partial && targetKeepsPixels;
  // Leaving before the reset keeps the statistics of the last frame that did draw.
  if (!s.drawnLast) return;
  s.drawCalls = 0;
  s.drawn = 0;

  SDL_RenderSetClipRect(r, nullptr);
  SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
  // The position is already floored to whole pixels and the size is rounded here: an 800 x 900
  // output gives a width of 506.25 at 146.875, which becomes 506 at 146.
  const SDL_Rect vpRect{static_cast<int>(vp.x), static_cast<int>(vp.y), static_cast<int>(std::lround(vp.width)),
                        static_cast<int>(std::lround(vp.height))};
  if (s.partialLast) {
    // The letterbox bars are not cleared on this path; they stay as the last full frame left them.
    for (const SDL_Rect& area : s.damage.rects()) DrawArea(area, vpRect);
    return;
  }
  // The clear covers the whole output, so it has to come before the canvas area is drawn.
  const bool letterboxed = vpRect.x > 0 || vpRect.y > 0 || vpRect.w < out.x || vpRect.h < out.y;
  if (letterboxed) {
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderClear(r);
  }
  DrawArea(vpRect, vpRect);
}

// Runs once per area, bottom item first. The counters add up over the areas, so an item that
// reaches into two of them is counted twice.
void UIRenderer::DrawArea(const SDL_Rect& area, const SDL_Rect& vpRect) {
  auto& s = State();
  SDL_Renderer* r = s.renderer;
  const Rect vp = viewport();
  const float k = pixelScale();
  const float canvasH = RectTransform::RootSize().y;
  SDL_RenderSetClipRect(r, &area);
  SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
  // Written without blending and with alpha 255 whatever clearColor holds, so nothing of the
  // previous frame shows through.
  SDL_SetRenderDrawColor(r, Byte(clearColor.r), Byte(clearColor.g), Byte(clearColor.b), 255);
  SDL_RenderFillRect(r, &area);
  // The clip in force: the viewport, or a mask's rectangle inside it.
  SDL_Rect currentClip{-1, -1, -1, -1};
  // Skips the SDL call when the clip stays the same. The starting value of -1 equals no real
  // intersection, so the first drawn item sets its clip.
  auto setClip = [&](const SDL_Rect& c) {
    if (c.x == currentClip.x && c.y == currentClip.y && c.w == currentClip.w && c.h == currentClip.h) return;
    currentClip = c;
    SDL_RenderSetClipRect(r, &c);
  };

  for (size_t i = 0; i < s.items.size(); ++i) {
    const UIDrawItem& item = s.items[i];
    const UIMesh& mesh = s.meshes[i];
    if (item.alpha <= 0) continue;
    if (mesh.indices.empty()) continue;
    // These bounds come from the comparison in RenderNow, which therefore has to have run on this
    // same list.
    SDL_Rect bounds = s.damage.BoundsOf(i), inArea;
    if (!SDL_IntersectRect(&bounds, &area, &inArea)) continue;
    SDL_Rect clip = vpRect;
    if (item.clipped) {
      // The upper screen corner comes from the clip's y plus height, because y is flipped. Edges
      // are rounded rather than sizes, so two masks that touch on the canvas also touch on screen.
      const Vector2 a = CanvasToScreen({item.clip.x, item.clip.y + item.clip.height});
      const Vector2 b = CanvasToScreen({item.clip.x + item.clip.width, item.clip.y});
      const int x0 = std::max(vpRect.x, static_cast<int>(std::lround(a.x)));
      const int y0 = std::max(vpRect.y, static_cast<int>(std::lround(a.y)));
      const int x1 = std::min(vpRect.x + vpRect.w, static_cast<int>(std::lround(b.x)));
      const int y1 = std::min(vpRect.y + vpRect.h, static_cast<int>(std::lround(b.y)));
      if (x1 <= x0 || y1 <= y0) continue;
      clip = {x0, y0, x1 - x0, y1 - y0};
    }
    SDL_Rect cut;
    if (!SDL_IntersectRect(&clip, &area, &cut)) continue;
    setClip(cut);
    const Texture2D* tex2d = mesh.texture;
    SDL_Texture* base = tex2d ? tex2d->GetTexture(r) : mesh.sdlTexture;
    const bool textured = tex2d || mesh.sdlTexture;
    // A mesh that names a texture but gets none is left out; otherwise it would appear as a plain
    // coloured rectangle.
    if (textured && !base) continue;
    // A raw SDL texture counts as see-through, since only a Texture2D can tell that it is opaque.
    const bool opaqueSource = !textured || (tex2d && tex2d->opaque());

    const size_t quads = mesh.indices.size() / 6;
    std::vector<ScreenQuad>& rects = s.quads;
    rects.clear();
    // One quad that does not fit, or a count such as 20 indices, sends the whole mesh to the
    // triangle path. Checking all quads before drawing keeps a mesh from being drawn half one way
    // and half the other.
    bool allRects = mesh.indices.size() % 6 == 0;
    for (size_t q = 0; allRects && q < quads; ++q) {
      ScreenQuad sq;
      if (AsScreenQuad(mesh, q, item.world, vp, k, canvasH, sq)) rects.push_back(sq);
      else allRects = false;
    }
    if (allRects) {
      for (const ScreenQuad& sq : rects) {
        const Uint8 alpha = Byte(sq.color.a * item.alpha);
        if (alpha == 0 || sq.dst.w <= 0 || sq.dst.h <= 0) continue;
        // Blending can be turned off only if neither the source nor the alpha lets the background
        // through.
        const bool opaque = opaqueSource && alpha == 255;
        if (!textured) {
          SDL_SetRenderDrawBlendMode(r, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
          SDL_SetRenderDrawColor(r, Byte(sq.color.r), Byte(sq.color.g), Byte(sq.color.b), alpha);
          SDL_RenderFillRectF(r, &sq.dst);
          ++s.drawCalls;
          continue;
        }
        // A tinted copy of the sprite avoids modulating every pixel; colour mod otherwise.
        SDL_Texture* t = base;
        const uint32_t rgb = Rgb(sq.color);
        bool modulate = rgb != 0xFFFFFF;
        if (modulate && tex2d)
          if (SDL_Texture* tinted = tex2d->GetTintedTexture(r, rgb)) {
            t = tinted;
            modulate = false;
          }
        // Asked of t, which may be the tinted copy, because the source rectangle is in the pixels
        // of the texture that is drawn.
        int tw = 0, th = 0;
        SDL_QueryTexture(t, nullptr, nullptr, &tw, &th);
        // Modulation is state of the texture and outlasts the draw, so it is set each time, to
        // white as well.
        SDL_SetTextureColorMod(t, modulate ? Byte(sq.color.r) : 255, modulate ? Byte(sq.color.g) : 255,
                               modulate ? Byte(sq.color.b) : 255);
        SDL_SetTextureAlphaMod(t, alpha);
        SDL_SetTextureBlendMode(t, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        int flip = SDL_FLIP_NONE;
        Rect uv = sq.uv;
        // SDL wants a positive source size, so x 1 with width -1 becomes x 0 with width 1 and a
        // horizontal flip.
        if (uv.width < 0) {
          uv.x += uv.width;
          uv.width = -uv.width;
          flip |= SDL_FLIP_HORIZONTAL;
        }
        if (uv.height < 0) {
          uv.y += uv.height;
          uv.height = -uv.height;
          flip |= SDL_FLIP_VERTICAL;
        }
        // At least one texel is kept: a uv width of 0.002 on 64 pixels rounds to 0, and an empty
        // source would draw nothing.
        const SDL_Rect src{static_cast<int>(std::lround(uv.x * tw)), static_cast<int>(std::lround(uv.y * th)),
                           std::max(1, static_cast<int>(std::lround(uv.width * tw))),
                           std::max(1, static_cast<int>(std::lround(uv.height * th)))};
        if (flip == SDL_FLIP_NONE) SDL_RenderCopyF(r, t, &src, &sq.dst);
        else SDL_RenderCopyExF(r, t, &src, &sq.dst, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
        // Keeps the unblended mode of an opaque draw from staying on a texture that others may
        // use.
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        ++s.drawCalls;
      }
    } else {
      // Rotated or shaped meshes go as triangles.
      s.vertices.clear();
      const Matrix2D& m = item.world;
      for (const UIVertex& v : mesh.vertices) {
        const Vector2 w = m.Apply(v.position);
        SDL_Vertex o;
        o.position = {vp.x + w.x * k, vp.y + (canvasH - w.y) * k};
        o.color = {Byte(v.color.r), Byte(v.color.g), Byte(v.color.b), Byte(v.color.a * item.alpha)};
        o.tex_coord = {v.uv.x, v.uv.y};
        s.vertices.push_back(o);
      }
      // Tint and alpha travel in the vertices here, so the texture's own modulation goes back to
      // neutral.
      if (base) {
        SDL_SetTextureColorMod(base, 255, 255, 255);
        SDL_SetTextureAlphaMod(base, 255);
        SDL_SetTextureBlendMode(base, SDL_BLENDMODE_BLEND);
      }
      // Without a texture, SDL takes the blend mode for geometry from the renderer's draw state.
      SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
      SDL_RenderGeometry(r, base, s.vertices.data(), static_cast<int>(s.vertices.size()), mesh.indices.data(),
                         static_cast<int>(mesh.indices.size()));
      ++s.drawCalls;
    }
    ++s.drawn;
  }
  SDL_RenderSetClipRect(r, nullptr);
  SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
  // SDL may batch its commands; flushing puts the pixels on the surface before anyone reads or
  // copies them.
  SDL_RenderFlush(r);
}

// An owned surface is saved directly. A borrowed renderer has its pixels read back into a
// temporary surface, which is freed on failure and on success.
bool UIRenderer::SaveScreenshot(const std::string& path) {
  RenderNow();
  auto& s = State();
  if (!s.renderer) {
    Diagnostics::Error("No renderer to take a screenshot '" + path + "' with");
    return false;
  }
  SDL_Surface* shot = s.surface;
  SDL_Surface* read = nullptr;
  if (!shot) {
    const Vector2 size = outputSize();
    read = SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(size.x), static_cast<int>(size.y), 32,
                                          SDL_PIXELFORMAT_RGBA32);
    if (!read || SDL_RenderReadPixels(s.renderer, nullptr, SDL_PIXELFORMAT_RGBA32, read->pixels, read->pitch) != 0) {
      Diagnostics::Error(std::string("Cannot read the frame for a screenshot: ") + SDL_GetError());
      if (read) SDL_FreeSurface(read);
      return false;
    }
    shot = read;
  }
  const bool ok = IMG_SavePNG(shot, path.c_str()) == 0;
  if (!ok) Diagnostics::Error("Cannot write the screenshot '" + path + "': " + IMG_GetError());
  if (read) SDL_FreeSurface(read);
  return ok;
}

// Renders nothing itself. Without an owned surface, or outside its edges, the answer is the clear
// colour value Color::Clear().
Color UIRenderer::ReadPixel(int x, int y) {
  SDL_Surface* surface = State().surface;
  if (!surface || x < 0 || y < 0 || x >= surface->w || y >= surface->h) return Color::Clear();
  Uint32 px = 0;
  // Rows are pitch bytes apart, which may be more than width * 4.
  std::memcpy(&px, static_cast<const Uint8*>(surface->pixels) + y * surface->pitch + x * 4, 4);
  Uint8 r, g, b, a;
  SDL_GetRGBA(px, surface->format, &r, &g, &b, &a);
  return {r / 255.f, g / 255.f, b / 255.f, a / 255.f};
}

int UIRenderer::drawCalls() { return State().drawCalls; }
int UIRenderer::drawnGraphics() { return State().drawn; }

}  // namespace Platform
