// Rich-text markup of texts: <color=#RRGGBB>, <color=#RRGGBBAA>, <color=name>, <size=N> and
// their closing tags, nested. Anything that is not a well-formed tag stays as literal text.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Math.h"

namespace Platform::RichText {

// A piece of text with one style; unset fields take the text's own colour or size.
struct Run {
  std::string text;
  std::optional<Color> color;
  std::optional<float> size;
  bool operator==(const Run&) const = default;
};

std::vector<Run> Parse(std::string_view markup);
// The text without its tags.
std::string StripTags(std::string_view markup);

}  // namespace Platform::RichText
