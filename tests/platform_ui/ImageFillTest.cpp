/*
 * Checks the geometry that Image::PopulateMesh produces for filled and sliced images, without
 * drawing anything. The fixture gives a filled 200 x 200 image whose mesh is centred on its own
 * origin, so vertices run from -100 to 100. Tests set the fill fields, build the mesh and look at
 * its area, its vertices or its index count.
 */
#include <cmath>

#include "UiFixture.h"

using namespace Platform;

namespace {

// Area covered by the triangles of an image's mesh.
float MeshArea(Image* img) {
  // Sums half the absolute cross product of two edges for each index triple. The absolute value
  // makes the winding irrelevant, but overlapping triangles would count twice, so a mesh that
  // covers a part doubly fails as well.
  UIMesh mesh;
  img->PopulateMesh(mesh, UIDrawContext{});
  float area = 0;
  for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    const Vector2 a = mesh.vertices[mesh.indices[i]].position, b = mesh.vertices[mesh.indices[i + 1]].position,
                  c = mesh.vertices[mesh.indices[i + 2]].position;
    area += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
  }
  return area;
}

class ImageFill : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    img = MakeImage(MakeCanvas("c"), "img", {500, 500}, {200, 200});
    img->type = Image::Type::Filled;
  }
  Image* img = nullptr;
};

}  // namespace

TEST_F(ImageFill, CoversTheFilledShareOfTheRect) {
  struct Case {
    Image::FillMethod method;
    int origin;
    float amount;
  };
  // Radial fills of a square are exact at eighths of a turn.
  const Case cases[] = {{Image::FillMethod::Horizontal, 0, 0.3f}, {Image::FillMethod::Horizontal, 1, 0.7f},
                        {Image::FillMethod::Vertical, 0, 0.25f},  {Image::FillMethod::Vertical, 1, 1.f},
                        {Image::FillMethod::Radial360, 0, 0.125f}, {Image::FillMethod::Radial360, 2, 0.5f},
                        {Image::FillMethod::Radial360, 3, 0.625f}, {Image::FillMethod::Radial360, 1, 1.f},
                        {Image::FillMethod::Radial360, 0, 0.f},    {Image::FillMethod::Horizontal, 0, 1.5f}};
  for (auto& c : cases) {
    img->fillMethod = c.method;
    img->fillOrigin = c.origin;
    img->fillAmount = c.amount;
    // The full square is 200 x 200 = 40000, so 0.3 must cover 12000. The amount 1.5 is clamped and
    // covers the whole square, while 0 covers nothing.
    EXPECT_NEAR(MeshArea(img), 40000 * std::clamp(c.amount, 0.f, 1.f), 1)
        << "method " << static_cast<int>(c.method) << " origin " << c.origin << " amount " << c.amount;
  }
}

TEST_F(ImageFill, HorizontalFillStartsAtItsOriginAndRadialTurnsItsWay) {
  UIMesh mesh;
  img->fillMethod = Image::FillMethod::Horizontal;
  img->fillAmount = 0.25f;
  img->fillOrigin = 1;  // from the right
  img->PopulateMesh(mesh, {});
  float minX = 1e9f;
  for (auto& v : mesh.vertices) minX = std::min(minX, v.position.x);
  // A quarter of 200 is 50, measured back from the right edge at 100.
  EXPECT_FLOAT_EQ(minX, 50) << "the right quarter of -100..100";

  // A quarter from the top, clockwise, covers the upper-right quadrant.
  img->fillMethod = Image::FillMethod::Radial360;
  img->fillOrigin = 2;
  img->fillClockwise = true;
  // The same mesh is filled again, which works because PopulateMesh drops the earlier vertices.
  // Those of the horizontal fill reach down to y = -100 and would fail the checks below.
  img->PopulateMesh(mesh, {});
  for (auto& v : mesh.vertices) {
    // The small tolerance allows for rounding where the fill's edge runs along an axis.
    EXPECT_GE(v.position.x, -0.01f);
    EXPECT_GE(v.position.y, -0.01f);
  }
  img->fillClockwise = false;
  img->PopulateMesh(mesh, {});
  for (auto& v : mesh.vertices) EXPECT_LE(v.position.x, 0.01f) << "counter-clockwise from the top goes left";
}

TEST_F(ImageFill, SlicedKeepsTheBordersAndNativeSizeUsesTheSprite) {
  auto sprite = Sprite::FromTexture(Texture2D::Solid(30, 20, Color::White()), "panel", SpriteBorder{10, 5, 10, 5});
  img->sprite = sprite;
  img->SetNativeSize();
  EXPECT_EQ(img->transform().rect().size(), Vector2(30, 20));

  img->type = Image::Type::Sliced;
  img->transform().sizeDelta = {300, 100};
  UIMesh mesh;
  img->PopulateMesh(mesh, {});
  // Three by three cells, each of two triangles with three indices: 54 in all.
  EXPECT_EQ(mesh.indices.size(), 9u * 6);
  // The lower-left corner cell stays 10 x 5.
  float cornerX = 1e9f, cornerY = 1e9f;
  // The rect runs from -150 to 150 and from -50 to 50. Leaving out vertices on the outer left and
  // bottom edges, the smallest ones left lie on the inner border lines: -150 + 10 = -140 and -50 +
  // 5 = -45.
  for (auto& v : mesh.vertices) {
    if (v.position.x > -150 + 0.01f) cornerX = std::min(cornerX, v.position.x);
    if (v.position.y > -50 + 0.01f) cornerY = std::min(cornerY, v.position.y);
  }
  EXPECT_FLOAT_EQ(cornerX, -140);
  EXPECT_FLOAT_EQ(cornerY, -45);
  img->fillCenter = false;
  img->PopulateMesh(mesh, {});
  // Without the centre cell eight remain, or 48 indices.
  EXPECT_EQ(mesh.indices.size(), 8u * 6);
}
