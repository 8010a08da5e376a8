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
#include "platform/ui/Graphic.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UISystems.h"
#include "platform/ui/UITree.h"

namespace Platform {

bool UIRenderer::renderEveryFrame = true;
Color UIRenderer::clearColor = Color::Black();

namespace {

struct RenderState {
  SDL_Renderer* renderer = nullptr;
  SDL_Surface* surface = nullptr;  // owned offscreen target
  bool owned = false;
  int drawCalls = 0;
  int drawn = 0;
  std::vector<UIDrawItem> items;
  UIMesh mesh;
  std::vector<SDL_Vertex> vertices;
  std::vector<int> indices;
};

RenderState& State() {
  static RenderState s;
  return s;
}

Uint8 Byte(float v) { return static_cast<Uint8>(Clamp01(v) * 255.f + 0.5f); }

}  // namespace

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
  s.renderer = SDL_CreateSoftwareRenderer(s.surface);
  if (!s.renderer) {
    Diagnostics::Error(std::string("Cannot make the software renderer: ") + SDL_GetError());
    SDL_FreeSurface(s.surface);
    s.surface = nullptr;
    return false;
  }
  s.owned = true;
  RenderContext::BumpGeneration();
  UISystems::Ensure();
  return true;
}

void UIRenderer::ReleaseTarget() {
  auto& s = State();
  if (s.owned && s.renderer) SDL_DestroyRenderer(s.renderer);
  if (s.surface) SDL_FreeSurface(s.surface);
  if (s.renderer) RenderContext::BumpGeneration();
  s.renderer = nullptr;
  s.surface = nullptr;
  s.owned = false;
}

SDL_Renderer* UIRenderer::target() { return State().renderer; }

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
  const float scale = std::min(out.x / canvas.x, out.y / canvas.y);
  const float w = canvas.x * scale, h = canvas.y * scale;
  return {std::floor((out.x - w) / 2), std::floor((out.y - h) / 2), w, h};
}

float UIRenderer::pixelScale() {
  const Rect vp = viewport();
  return vp.width > 0 ? vp.width / RectTransform::RootSize().x : 0;
}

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

void UIRenderer::RenderNow() {
  auto& s = State();
  if (!s.renderer && Application::isHeadless() && !CreateOffscreen()) return;
  if (!s.renderer) return;
  SDL_Renderer* r = s.renderer;
  const Rect vp = viewport();
  const float k = pixelScale();
  const float canvasH = RectTransform::RootSize().y;

  SDL_RenderSetClipRect(r, nullptr);
  SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
  SDL_RenderClear(r);
  SDL_SetRenderDrawColor(r, Byte(clearColor.r), Byte(clearColor.g), Byte(clearColor.b), Byte(clearColor.a));
  const SDL_Rect vpRect{static_cast<int>(vp.x), static_cast<int>(vp.y), static_cast<int>(std::lround(vp.width)),
                        static_cast<int>(std::lround(vp.height))};
  SDL_RenderFillRect(r, &vpRect);
  SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);

  UITree::Collect(s.items);
  UIDrawContext ctx{r, k};
  s.drawCalls = 0;
  s.drawn = 0;
  s.vertices.clear();
  s.indices.clear();
  SDL_Texture* batchTexture = nullptr;
  bool batchClipped = false;
  SDL_Rect batchClip{};
  auto flush = [&] {
    if (s.indices.empty()) return;
    SDL_RenderSetClipRect(r, batchClipped ? &batchClip : &vpRect);
    SDL_RenderGeometry(r, batchTexture, s.vertices.data(), static_cast<int>(s.vertices.size()), s.indices.data(),
                       static_cast<int>(s.indices.size()));
    ++s.drawCalls;
    s.vertices.clear();
    s.indices.clear();
  };

  for (const UIDrawItem& item : s.items) {
    if (item.alpha <= 0) continue;
    s.mesh.Clear();
    item.graphic->PopulateMesh(s.mesh, ctx);
    if (s.mesh.indices.empty()) continue;
    SDL_Texture* tex = s.mesh.texture ? s.mesh.texture->GetTexture(r) : s.mesh.sdlTexture;
    SDL_Rect clip{};
    if (item.clipped) {
      const Vector2 a = CanvasToScreen({item.clip.x, item.clip.y + item.clip.height});
      const Vector2 b = CanvasToScreen({item.clip.x + item.clip.width, item.clip.y});
      clip = {static_cast<int>(std::floor(a.x)), static_cast<int>(std::floor(a.y)),
              static_cast<int>(std::ceil(b.x) - std::floor(a.x)), static_cast<int>(std::ceil(b.y) - std::floor(a.y))};
      if (clip.w <= 0 || clip.h <= 0) continue;
    }
    const bool sameClip = item.clipped == batchClipped &&
                          (!item.clipped || (clip.x == batchClip.x && clip.y == batchClip.y && clip.w == batchClip.w &&
                                             clip.h == batchClip.h));
    if (tex != batchTexture || !sameClip) {
      flush();
      batchTexture = tex;
      batchClipped = item.clipped;
      batchClip = clip;
    }
    const int base = static_cast<int>(s.vertices.size());
    const Matrix2D& m = item.world;
    for (const UIVertex& v : s.mesh.vertices) {
      const Vector2 w = m.Apply(v.position);
      SDL_Vertex out;
      out.position = {vp.x + w.x * k, vp.y + (canvasH - w.y) * k};
      out.color = {Byte(v.color.r), Byte(v.color.g), Byte(v.color.b), Byte(v.color.a * item.alpha)};
      out.tex_coord = {v.uv.x, v.uv.y};
      s.vertices.push_back(out);
    }
    for (int i : s.mesh.indices) s.indices.push_back(base + i);
    ++s.drawn;
  }
  flush();
  SDL_RenderSetClipRect(r, nullptr);
  SDL_RenderFlush(r);
}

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

Color UIRenderer::ReadPixel(int x, int y) {
  SDL_Surface* surface = State().surface;
  if (!surface || x < 0 || y < 0 || x >= surface->w || y >= surface->h) return Color::Clear();
  Uint32 px = 0;
  std::memcpy(&px, static_cast<const Uint8*>(surface->pixels) + y * surface->pitch + x * 4, 4);
  Uint8 r, g, b, a;
  SDL_GetRGBA(px, surface->format, &r, &g, &b, &a);
  return {r / 255.f, g / 255.f, b / 255.f, a / 255.f};
}

int UIRenderer::drawCalls() { return State().drawCalls; }
int UIRenderer::drawnGraphics() { return State().drawn; }

}  // namespace Platform
