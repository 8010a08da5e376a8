/*
 * Splits markup into runs of equal style in one pass from left to right. Parser tries each '<' as
 * a tag; an accepted tag changes the colour or size stack, and other characters are appended with
 * the style on top of the stacks. StripTags joins the run texts, so both functions agree on what
 * counts as a tag.
 */
#include "platform/ui/RichText.h"

#include <charconv>
#include <utility>

namespace Platform::RichText {

namespace {

struct NamedColor {
  std::string_view name;
  Color color;
};

constexpr NamedColor kNamed[] = {
    {"aqua", {0, 1, 1}},          {"black", {0, 0, 0}},         {"blue", {0, 0, 1}},
    {"brown", {0.647f, 0.165f, 0.165f}}, {"cyan", {0, 1, 1}},   {"darkblue", {0, 0, 0.627f}},
    {"fuchsia", {1, 0, 1}},       {"green", {0, 0.5f, 0}},      {"grey", {0.5f, 0.5f, 0.5f}},
    {"lightblue", {0.678f, 0.847f, 0.902f}}, {"lime", {0, 1, 0}}, {"magenta", {1, 0, 1}},
    {"maroon", {0.5f, 0, 0}},     {"navy", {0, 0, 0.5f}},       {"olive", {0.5f, 0.5f, 0}},
    {"orange", {1, 0.647f, 0}},   {"purple", {0.5f, 0, 0.5f}},  {"red", {1, 0, 0}},
    {"silver", {0.753f, 0.753f, 0.753f}}, {"teal", {0, 0.5f, 0.5f}}, {"white", {1, 1, 1}},
    {"yellow", {1, 0.922f, 0.016f}},
};

// Both ends must carry the same quote. The length check stops a lone quote from matching itself.
std::string_view Unquote(std::string_view v) {
  if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) return v.substr(1, v.size() - 2);
  return v;
}

bool ParseColor(std::string_view v, Color& out) {
  v = Unquote(v);
  // The copy supplies the terminating null that a view lacks. A malformed hex value fails here
  // without a lookup by name.
  if (!v.empty() && v[0] == '#') return Color::TryParseHex(std::string(v).c_str(), out);
  for (auto& n : kNamed)
    if (n.name == v) {
      out = n.color;
      return true;
    }
  return false;
}

bool ParseSize(std::string_view v, float& out) {
  v = Unquote(v);
  int n = 0;
  auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
  // The whole value must be a number from 1 to 1000: "12px" fails because parsing stops before its
  // end.
  if (ec != std::errc() || p != v.data() + v.size() || n <= 0 || n > 1000) return false;
  out = static_cast<float>(n);
  return true;
}

class Parser {
 public:
  // For "a<size=30>b</size>" this returns "a" without a size and "b" with size 30. It moves runs_
  // out, so a Parser serves one call.
  std::vector<Run> Run_(std::string_view s) {
    size_t i = 0;
    while (i < s.size()) {
      if (s[i] == '<') {
        const size_t close = s.find('>', i);
        // On failure only the '<' becomes text and the scan goes on behind it. In "a<b <size=20>c"
        // the first '<' is rejected, yet the second still opens a tag.
        if (close != std::string_view::npos && Tag(s.substr(i + 1, close - i - 1))) {
          i = close + 1;
          continue;
        }
      }
      Append(s.substr(i, 1));
      ++i;
    }
    return std::move(runs_);
  }

 private:
  // Returns false for literal text and then leaves the stacks unchanged. Colours and sizes close
  // independently, so their tags may overlap.
  bool Tag(std::string_view t) {
    if (t == "/color") return Pop(colors_);
    if (t == "/size") return Pop(sizes_);
    if (t.starts_with("color=")) {
      Color c;
      if (!ParseColor(t.substr(6), c)) return false;
      colors_.push_back(c);
      return true;
    }
    if (t.starts_with("size=")) {
      float size;
      if (!ParseSize(t.substr(5), size)) return false;
      sizes_.push_back(size);
      return true;
    }
    return false;
  }
  template <class T>
  static bool Pop(std::vector<T>& stack) {
    if (stack.empty()) return false;  // an unmatched closing tag stays as text
    stack.pop_back();
    return true;
  }
  void Append(std::string_view piece) {
    std::optional<Color> c = colors_.empty() ? std::nullopt : std::optional<Color>(colors_.back());
    std::optional<float> z = sizes_.empty() ? std::nullopt : std::optional<float>(sizes_.back());
    // Joins text of equal style even across tags: "a<size=30></size>b" is one run. Bytes of a
    // multi-byte character arrive singly and are put together here too.
    if (!runs_.empty() && runs_.back().color == c && runs_.back().size == z) {
      runs_.back().text.append(piece);
      return;
    }
    runs_.push_back({std::string(piece), c, z});
  }
  std::vector<Color> colors_;
  std::vector<float> sizes_;
  std::vector<Run> runs_;
};

}  // namespace

std::vector<Run> Parse(std::string_view markup) { return Parser().Run_(markup); }

std::string StripTags(std::string_view markup) {
  std::string out;
  for (auto& r : Parse(markup)) out += r.text;
  return out;
}

}  // namespace Platform::RichText
