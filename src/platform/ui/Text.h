// A text drawn with a font: alignment, wrapping, overflow, line spacing, optional best fit
// and rich-text colour and size tags. The text is baked into a texture that is remade only
// when something that changes its pixels changes.
#pragma once

#include <memory>
#include <string>

#include "platform/ui/Font.h"
#include "platform/ui/Graphic.h"

namespace Platform {

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft,
                        LowerCenter, LowerRight };
enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

class TextBake;

class Text : public Graphic {
 public:
  Text();
  ~Text() override;
  std::string_view TypeName() const override { return "Text"; }
  void Fields(FieldVisitor& v) override;

  std::string text;
  std::shared_ptr<Font> font;  // null: Font::Default()
  int fontSize = 40;           // canvas units
  TextAnchor alignment = TextAnchor::UpperLeft;
  HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
  VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
  float lineSpacing = 1;
  bool supportRichText = true;
  bool resizeTextForBestFit = false;
  int resizeTextMinSize = 10;
  int resizeTextMaxSize = 40;

  // Width and height the whole text takes at fontSize, unwrapped (canvas units). Needs a font.
  Vector2 PreferredSize() const;
  // The size best fit chose at the last layout (fontSize without best fit).
  int cachedFontSize() const { return usedFontSize_; }
  // How many times the texture was (re)made; a repeated frame must not add to it.
  int bakeCount() const { return bakeCount_; }

  void PopulateMesh(UIMesh& mesh, const UIDrawContext& ctx) override;

 private:
  std::unique_ptr<TextBake> bake_;
  int usedFontSize_ = 0;
  int bakeCount_ = 0;
};

}  // namespace Platform
