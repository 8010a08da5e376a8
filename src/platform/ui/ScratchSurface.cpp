/*
 * Draws a cover that the pointer rubs away. The state is a grid of cells, mask_, with 1 for
 * covered and 0 for erased; erased_ counts the zeros and maskVersion_ rises when the grid changes.
 * Pointer events become local points, EraseDisc clears the cells under the brush, and Notify
 * reports the erased fraction. PopulateMesh compares versions and uploads a new texture only when
 * the mask or the sprite differs from the last upload. EnsureMask must run before anything indexes
 * the grid.
 */
#include "platform/ui/ScratchSurface.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/UIRenderer.h"

namespace Platform {

namespace {
constexpr int kMaxCells = 512;  // per side; larger rects use coarser cells
}

ScratchSurface::ScratchSurface() = default;

ScratchSurface::~ScratchSurface() {
  // SDL frees textures together with their renderer, so a pointer from an earlier generation may
  // already be stale and is left alone.
  if (texture_ && textureGeneration_ == RenderContext::Generation()) SDL_DestroyTexture(texture_);
}

void ScratchSurface::Fields(FieldVisitor& v) {
  Graphic::Fields(v);
  v.Field("coverSprite", coverSprite);
  v.Field("brushRadius", brushRadius);
  v.Field("cellSize", cellSize);
  v.Field("interactable", interactable);
}

// A change of the rect's size builds a new grid, which discards all erasing so far without a
// notification.
void ScratchSurface::EnsureMask() {
  const Vector2 size = transform().rect().size();
  if (!mask_.empty() && size == maskSize_) return;
  maskSize_ = size;
  // The largest of these wins: a width of 4096 with cellSize 4 needs cells of 8 to stay within 512
  // columns.
  const float cell = std::max({cellSize, 0.5f, size.x / kMaxCells, size.y / kMaxCells});
  // At least one cell per side, so the grid is not empty even for a rect of size zero.
  maskW_ = std::max(1, static_cast<int>(std::ceil(size.x / cell)));
  maskH_ = std::max(1, static_cast<int>(std::ceil(size.y / cell)));
  mask_.assign(static_cast<size_t>(maskW_) * maskH_, 1);
  erased_ = 0;
  ++maskVersion_;
}

float ScratchSurface::erasedFraction() const {
  if (mask_.empty()) return 0;
  return static_cast<float>(erased_) / static_cast<float>(mask_.size());
}

// Clears the cells whose centres lie within brushRadius and tells whether any changed. It leaves
// the version and the notification to the caller, so that a line of many discs causes one of each.
bool ScratchSurface::EraseDisc(Vector2 local) {
  const Rect r = transform().rect();
  if (r.width <= 0 || r.height <= 0) return false;
  const float cw = r.width / maskW_, ch = r.height / maskH_;
  // Cell coordinates: column from the left, row from the bottom.
  const float cx = (local.x - r.x) / cw, cy = (local.y - r.y) / ch;
  const float rx = brushRadius / cw, ry = brushRadius / ch;
  // The cell range is clamped to the grid, so a brush partly or wholly outside the rect stays
  // within mask_.
  const int x0 = std::max(0, static_cast<int>(std::floor(cx - rx))), x1 = std::min(maskW_ - 1, static_cast<int>(std::ceil(cx + rx)));
  const int y0 = std::max(0, static_cast<int>(std::floor(cy - ry))), y1 = std::min(maskH_ - 1, static_cast<int>(std::ceil(cy + ry)));
  bool changed = false;
  const float r2 = brushRadius * brushRadius;
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) {
      uint8_t& m = mask_[static_cast<size_t>(y) * maskW_ + x];
      // Skipping cleared cells keeps erased_ exact, as each cell is counted once.
      if (!m) continue;
      // Measured in local units, not cells, so the brush stays round when cells are not square.
      const float dx = (x + 0.5f - cx) * cw, dy = (y + 0.5f - cy) * ch;
      if (dx * dx + dy * dy > r2) continue;
      m = 0;
      ++erased_;
      changed = true;
    }
  return changed;
}

void ScratchSurface::EraseAt(Vector2 local) {
  EnsureMask();
  if (EraseDisc(local)) {
    ++maskVersion_;
    Notify();
  }
}

// Stamps discs at most half a radius apart (or 0.5 units for tiny brushes) so that a fast drag
// leaves no gaps. With radius 20 and length 95 the step is 10, which gives 10 intervals and 11
// discs.
void ScratchSurface::EraseLine(Vector2 from, Vector2 to) {
  EnsureMask();
  const float length = Vector2::Distance(from, to);
  const float step = std::max(0.5f, brushRadius / 2);
  const int n = std::max(1, static_cast<int>(std::ceil(length / step)));
  bool changed = false;
  for (int i = 0; i <= n; ++i) changed |= EraseDisc(Vector2::Lerp(from, to, static_cast<float>(i) / n));
  if (changed) {
    ++maskVersion_;
    Notify();
  }
}

// Does not invoke onProgress; a caller that wants listeners told can follow up with
// RefreshProgress.
void ScratchSurface::RevealAll() {
  EnsureMask();
  std::fill(mask_.begin(), mask_.end(), 0);
  erased_ = static_cast<int>(mask_.size());
  ++maskVersion_;
}

// Silent as well; ResetProgress is the variant that notifies.
void ScratchSurface::CoverAgain() {
  EnsureMask();
  std::fill(mask_.begin(), mask_.end(), 1);
  erased_ = 0;
  ++maskVersion_;
}

void ScratchSurface::RefreshProgress() {
  EnsureMask();
  Notify();
}

void ScratchSurface::ResetProgress() {
  CoverAgain();
  Notify();
}

void ScratchSurface::Notify() { onProgress.Invoke(erasedFraction()); }

void ScratchSurface::OnPointerDown(PointerEventData& e) {
  if (!interactable) return;
  // Also the starting point of the first EraseLine when a drag follows.
  lastLocal_ = transform().InverseTransformPoint(e.position);
  EraseAt(lastLocal_);
}

// Nothing to prepare, as OnPointerDown has already stored the point from which OnDrag continues.
void ScratchSurface::OnBeginDrag(PointerEventData&) {}

void ScratchSurface::OnDrag(PointerEventData& e) {
  if (!interactable) return;
  const Vector2 local = transform().InverseTransformPoint(e.position);
  EraseLine(lastLocal_, local);
  lastLocal_ = local;
}

// Accepts hits everywhere, including where the cover is already erased.
bool ScratchSurface::RaycastLocal(Vector2) const { return true; }

void ScratchSurface::PopulateMesh(UIMesh& mesh, const UIDrawContext& ctx) {
  mesh.Clear();
  EnsureMask();
  // A fully erased cover leaves the mesh empty, so nothing is drawn.
  if (!ctx.renderer || erased_ == static_cast<int>(mask_.size())) return;
  const uint64_t gen = RenderContext::Generation();
  // The texture is reusable only with the renderer and generation that made it; the size is
  // queried only then, because the pointer might be stale otherwise.
  const bool sameTexture = texture_ && textureGeneration_ == gen && textureRenderer_ == ctx.renderer;
  int tw = 0, th = 0;
  if (sameTexture) SDL_QueryTexture(texture_, nullptr, nullptr, &tw, &th);
  if (!sameTexture || tw != maskW_ || th != maskH_) {
    if (texture_ && textureGeneration_ == gen) SDL_DestroyTexture(texture_);
    texture_ = SDL_CreateTexture(ctx.renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, maskW_, maskH_);
    if (!texture_) return;
    SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_BLEND);
    textureRenderer_ = ctx.renderer;
    textureGeneration_ = gen;
    // The new texture has no contents yet; resetting the version makes the comparison below fill
    // it.
    textureVersion_ = 0;
  }
  if (textureVersion_ != maskVersion_ || textureSprite_ != coverSprite.get()) {
    // The cover at mask resolution: the sprite's nearest pixel, its alpha cut by the mask.
    std::vector<uint8_t> pixels(static_cast<size_t>(maskW_) * maskH_ * 4);
    const Texture2D* tex = coverSprite ? coverSprite->texture().get() : nullptr;
    for (int row = 0; row < maskH_; ++row) {
      const int maskRow = maskH_ - 1 - row;  // texture rows go down, mask rows go up
      for (int x = 0; x < maskW_; ++x) {
        Color c = Color::White();
        if (tex) {
          const Rect& sr = coverSprite->rect();
          // The half samples at the middle of a cell: with 4 columns over a sprite 100 pixels
          // wide, column 0 reads pixel 12.
          const int px = static_cast<int>(sr.x + (x + 0.5f) / maskW_ * sr.width);
          const int py = static_cast<int>(sr.y + (row + 0.5f) / maskH_ * sr.height);
          c = tex->GetPixel(px, py);
        }
        uint8_t* p = &pixels[(static_cast<size_t>(row) * maskW_ + x) * 4];
        // Adding 0.5 rounds to the nearest byte, as the cast alone would cut off: 0.5 becomes 128.
        p[0] = static_cast<uint8_t>(c.r * 255.f + 0.5f);
        p[1] = static_cast<uint8_t>(c.g * 255.f + 0.5f);
        p[2] = static_cast<uint8_t>(c.b * 255.f + 0.5f);
        p[3] = mask_[static_cast<size_t>(maskRow) * maskW_ + x] ? static_cast<uint8_t>(c.a * 255.f + 0.5f) : 0;
      }
    }
    SDL_UpdateTexture(texture_, nullptr, pixels.data(), maskW_ * 4);
    UIRenderer::MarkDirty();
    textureVersion_ = maskVersion_;
    textureSprite_ = coverSprite.get();
  }
  mesh.sdlTexture = texture_;
  // Uses the full texture range because the upload has already cut out the sprite's rectangle; the
  // graphic's colour is applied here, so a new tint needs no upload.
  mesh.AddRect(transform().rect(), {0, 0, 1, 1}, DrawColor());
}

}  // namespace Platform
