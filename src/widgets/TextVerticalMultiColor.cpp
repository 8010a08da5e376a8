/*
 * Repaints a text's quad as a stack of horizontal strips whose corner colours come from a list of
 * keys. PopulateMesh reads the keys, has the base class draw the text in white, reorders the four
 * corners into a six-vertex stream for BuildVerticalGradient, and then applies the tint and alpha.
 * If no key colour parses, the text keeps its ordinary look.
 */
#include "widgets/TextVerticalMultiColor.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Fields.h"

namespace V_Module {

using namespace Platform;

namespace {

// For example 0.5 scales to 127.5, which rounds to the even 128 and gives 128/255.
float Quantize(float v) { return std::nearbyint(std::clamp(v, 0.f, 1.f) * 255.f) / 255.f; }

// A vertex on the edge from `top` to `bottom` at `time`: mean x and u, interpolated y and v.
UIVertex OnEdge(const UIVertex& top, const UIVertex& bottom, float time, Color color) {
  UIVertex v;
  // With the top at y 10, the bottom at 2 and time 0.25, y is 10 - 0.25 * 8 = 8.
  v.position = {(top.position.x + bottom.position.x) / 2, top.position.y - time * (top.position.y - bottom.position.y)};
  v.uv = {(top.uv.x + bottom.uv.x) / 2, top.uv.y - time * (top.uv.y - bottom.uv.y)};
  v.color = color;
  return v;
}

}  // namespace

Color QuantizeColor(Color c) { return {Quantize(c.r), Quantize(c.g), Quantize(c.b), Quantize(c.a)}; }

void BuildVerticalGradient(const std::vector<UIVertex>& stream, const std::vector<GradientColorKey>& keys, UIMesh& mesh) {
  mesh.vertices.clear();
  mesh.indices.clear();
  if (keys.empty()) return;
  const Color first = QuantizeColor(keys.front().color), last = QuantizeColor(keys.back().color);
  for (size_t g = 0; g + 6 <= stream.size(); g += 6) {
    const UIVertex &tl = stream[g], &tr = stream[g + 1], &br = stream[g + 2], &bl = stream[g + 4];
    const int base = static_cast<int>(mesh.vertices.size());
    auto row = [&](UIVertex left, UIVertex right, Color c) {
      left.color = right.color = c;
      mesh.vertices.push_back(left);
      mesh.vertices.push_back(right);
    };
    row(tl, tr, first);
    for (size_t k = 1; k + 1 < keys.size(); ++k) {
      const Color c = QuantizeColor(keys[k].color);
      row(OnEdge(tl, bl, keys[k].time, c), OnEdge(tr, br, keys[k].time, c), c);
    }
    row(bl, br, last);
    // Three keys give three rows and two quads per glyph. A single key still gives a top and a
    // bottom row, both in its colour.
    const int rows = static_cast<int>(mesh.vertices.size() - base) / 2;
    for (int r = 0; r + 1 < rows; ++r) {
      const int ul = base + 2 * r, ur = ul + 1, ll = ul + 2, lr = ul + 3;
      for (int i : {ul, ur, lr, ul, lr, ll}) mesh.indices.push_back(i);
    }
  }
}

void TextVerticalMultiColor::Fields(FieldVisitor& v) {
  Text::Fields(v);
  v.Field("mKeyColors", mKeyColors);
  v.Field("mKeyTimes", mKeyTimes);
}

void TextVerticalMultiColor::ReadKeys() {
  keys_.clear();
  for (size_t i = 0; i < mKeyColors.size(); ++i) {
    GradientColorKey key;
    if (!Color::TryParseHex(mKeyColors[i].c_str(), key.color)) continue;
    // A key without its own time is spread evenly: the second of five gets 1/4 = 0.25. Unparsable
    // entries still count in i, so skipping one does not shift the others.
    key.time = i < mKeyTimes.size() ? mKeyTimes[i] : (mKeyColors.size() > 1 ? float(i) / (mKeyColors.size() - 1) : 0);
    keys_.push_back(key);
  }
  // The builder takes the front key as the top and the back key as the bottom, so order matters;
  // keys with equal times stay as listed.
  std::stable_sort(keys_.begin(), keys_.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
}

void TextVerticalMultiColor::PopulateMesh(UIMesh& mesh, const UIDrawContext& ctx) {
  ReadKeys();
  const Color own = color;
  if (!keys_.empty()) color = Color::White();  // the block is baked white and tinted per vertex
  Text::PopulateMesh(mesh, ctx);
  color = own;
  if (keys_.empty() || mesh.vertices.size() != 4) return;
  // The block's quad: lower-left, upper-left, upper-right, lower-right.
  const auto& q = mesh.vertices;
  // These are copies, because the builder clears the mesh that q refers to.
  const std::vector<UIVertex> stream{q[1], q[2], q[3], q[3], q[0], q[1]};
  BuildVerticalGradient(stream, keys_, mesh);
  // Of the text's own colour only the alpha is used, so fading the text still fades the gradient.
  const float alpha = own.a * tint.a;
  for (auto& v : mesh.vertices) v.color = {v.color.r * tint.r, v.color.g * tint.g, v.color.b * tint.b, v.color.a * alpha};
}

}  // namespace V_Module
