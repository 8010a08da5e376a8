// A scratch-off cover: an image (or a plain colour) over its rect that pointer drags erase
// with a round brush. Reports the erased fraction (0 .. 1) to onProgress after each change.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/ui/Graphic.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UIEvent.h"

struct SDL_Texture;
struct SDL_Surface;

namespace Platform {

class ScratchSurface : public Graphic, public IPointerDownHandler, public IDragHandler, public IBeginDragHandler {
 public:
  ScratchSurface();
  ~ScratchSurface() override;
  std::string_view TypeName() const override { return "ScratchSurface"; }
  void Fields(FieldVisitor& v) override;

  std::shared_ptr<Sprite> coverSprite;  // null: the graphic's colour
  float brushRadius = 40;               // canvas units
  float cellSize = 4;                   // canvas units per cell of the erase mask
  bool interactable = true;
  UIEvent<float> onProgress;

  float erasedFraction() const;
  // Erases a disc or a swept line (local coordinates); notifies when anything changed.
  void EraseAt(Vector2 local);
  void EraseLine(Vector2 fromLocal, Vector2 toLocal);
  // Uncovers or covers everything at once; the fraction changes without a report.
  void RevealAll();
  void CoverAgain();
  // Sends the current fraction to onProgress.
  void RefreshProgress();
  // Covers again and reports 0.
  void ResetProgress();

  void OnPointerDown(PointerEventData& e) override;
  void OnBeginDrag(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  void PopulateMesh(UIMesh& mesh, const UIDrawContext& ctx) override;
  bool RaycastLocal(Vector2 local) const override;

  int maskWidth() const { return maskW_; }
  int maskHeight() const { return maskH_; }

 private:
  void EnsureMask();
  bool EraseDisc(Vector2 local);
  void Notify();
  Vector2 lastLocal_;
  std::vector<uint8_t> mask_;  // 1: covered
  int maskW_ = 0, maskH_ = 0;
  Vector2 maskSize_;  // rect size the mask was made for
  int erased_ = 0;
  uint64_t maskVersion_ = 1;
  // The drawn cover, remade when the mask changes.
  SDL_Texture* texture_ = nullptr;
  SDL_Renderer* textureRenderer_ = nullptr;
  uint64_t textureGeneration_ = 0;
  uint64_t textureVersion_ = 0;
  const Sprite* textureSprite_ = nullptr;
};

}  // namespace Platform
