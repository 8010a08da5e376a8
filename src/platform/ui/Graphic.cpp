/*
 * Builds indexed quads for UI meshes and gives graphics their default behaviour: two visited
 * fields, an empty mesh and a call to UISystems::Ensure when enabled.
 */
#include "platform/ui/Graphic.h"

#include "platform/engine/Fields.h"
#include "platform/ui/UISystems.h"

namespace Platform {

void UIMesh::AddQuad(Vector2 p0, Vector2 p1, Vector2 p2, Vector2 p3, Vector2 uv0, Vector2 uv1, Vector2 uv2,
                     Vector2 uv3, Color c) {
  // Taken before the vertices are added: with 4 already there, the new triangles are 4, 5, 6 and
  // 4, 6, 7.
  const int base = static_cast<int>(vertices.size());
  vertices.push_back({p0, c, uv0});
  vertices.push_back({p1, c, uv1});
  vertices.push_back({p2, c, uv2});
  vertices.push_back({p3, c, uv3});
  for (int i : {0, 1, 2, 0, 2, 3}) indices.push_back(base + i);
}

void UIMesh::AddRect(Rect r, Rect uv, Color c) {
  // uv rect: x, y is the top-left in texture space (v down), as SDL expects.
  AddQuad({r.x, r.y}, {r.x, r.y + r.height}, {r.x + r.width, r.y + r.height}, {r.x + r.width, r.y},
          {uv.x, uv.y + uv.height}, {uv.x, uv.y}, {uv.x + uv.width, uv.y}, {uv.x + uv.width, uv.y + uv.height}, c);
}

void Graphic::Fields(FieldVisitor& v) {
  v.Field("color", color);
  v.Field("raycastTarget", raycastTarget);
}

void Graphic::PopulateMesh(UIMesh& mesh, const UIDrawContext&) { mesh.Clear(); }

void Graphic::OnEnable() { UISystems::Ensure(); }

}  // namespace Platform
