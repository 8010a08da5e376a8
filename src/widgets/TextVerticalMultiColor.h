// A text painted with horizontal colour bands from top to bottom: the gradient's colour keys
// (time 0 is the top, 1 the bottom) replace the text's own colour. The text is drawn as one
// block, so the bands run over the block's height.
#pragma once

#include <string>
#include <vector>

#include "platform/ui/Graphic.h"
#include "platform/ui/Text.h"

namespace V_Module {

struct GradientColorKey {
  Platform::Color color;
  float time = 0;
};

// The gradient mesh of a vertex stream of six vertices per glyph (top-left, top-right,
// bottom-right, bottom-right, bottom-left, top-left): per glyph a column of vertex pairs, the
// first and last rows in the first and last key's colour, one row per inner key at its time,
// and a quad between each two rows. Without keys the mesh is left empty.
void BuildVerticalGradient(const std::vector<Platform::UIVertex>& stream, const std::vector<GradientColorKey>& keys,
                           Platform::UIMesh& mesh);
// A colour in 8-bit steps: clamped to 0..1, scaled by 255, rounded to nearest (halves to even).
Platform::Color QuantizeColor(Platform::Color c);

class TextVerticalMultiColor : public Platform::Text {
 public:
  // The gradient's colour keys as "#RRGGBB" texts and their times; alpha keys are not used.
  std::vector<std::string> mKeyColors;
  std::vector<float> mKeyTimes;

  const std::vector<GradientColorKey>& gradientColorKeys() const { return keys_; }

  std::string_view TypeName() const override { return "TextVerticalMultiColor"; }
  void Fields(Platform::FieldVisitor& v) override;
  void PopulateMesh(Platform::UIMesh& mesh, const Platform::UIDrawContext& ctx) override;

 private:
  void ReadKeys();
  std::vector<GradientColorKey> keys_;
};

}  // namespace V_Module
