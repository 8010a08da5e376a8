// Base of everything the canvas draws: a colour, whether it catches pointer rays, and the
// geometry it produces for the renderer (in its own local space).
#pragma once

#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Math.h"

struct SDL_Texture;
struct SDL_Renderer;

namespace Platform {

class Texture2D;

struct UIVertex {
  Vector2 position;  // local space of the graphic
  Color color;
  Vector2 uv;
};

// What a graphic hands to the renderer: triangles with one texture (none: plain colour).
struct UIMesh {
  std::vector<UIVertex> vertices;
  std::vector<int> indices;
  const Texture2D* texture = nullptr;
  SDL_Texture* sdlTexture = nullptr;  // used when texture is null (baked text, scratch cover)
  void Clear() {
    vertices.clear();
    indices.clear();
    texture = nullptr;
    sdlTexture = nullptr;
  }
  // Adds a quad: corners lower-left, upper-left, upper-right, lower-right with their uvs.
  void AddQuad(Vector2 p0, Vector2 p1, Vector2 p2, Vector2 p3, Vector2 uv0, Vector2 uv1, Vector2 uv2, Vector2 uv3,
               Color c);
  void AddRect(Rect r, Rect uv, Color c);
};

// Everything a graphic needs to know about the frame it is drawn in.
struct UIDrawContext {
  SDL_Renderer* renderer = nullptr;
  float pixelScale = 1;  // screen pixels per canvas unit
};

class Graphic : public Behaviour {
 public:
  Graphic() { MarkKind(ComponentKind::Graphic); }
  void Fields(FieldVisitor& v) override;

  Color color = Color::White();
  bool raycastTarget = true;

  // Tint of a selectable's colour transition, multiplied with color when drawn.
  Color tint = Color::White();
  void CrossFadeColor(Color target) { tint = target; }
  // color x tint.
  Color DrawColor() const { return {color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * tint.a}; }

  // Fills `mesh` in local space with final vertex colours (color x tint); the renderer only
  // multiplies in the alpha of canvas groups. Nothing is drawn when the mesh is left empty.
  virtual void PopulateMesh(UIMesh& mesh, const UIDrawContext& ctx);
  // Whether a point (local space) counts as a hit; the renderer already checked the rect.
  virtual bool RaycastLocal(Vector2 /*local*/) const { return true; }

  void OnEnable() override;
};

template <>
struct KindOf<Graphic> {
  static constexpr uint16_t value = static_cast<uint16_t>(ComponentKind::Graphic);
};

}  // namespace Platform
