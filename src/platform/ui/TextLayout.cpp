/*
 * Turns styled runs into positioned lines in three passes. Tokenize splits the runs into words,
 * blanks and line breaks with their pixel sizes resolved; the main loop gathers words into lines,
 * holding blanks back until it knows whether the next word wraps; the last pass measures line
 * heights, drops lines below the height limit and sets the totals and fits. There is always at
 * least one line in the result, even for empty text.
 */
#include "platform/ui/TextLayout.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "platform/ui/Font.h"

namespace Platform {

namespace {

struct Token {
  enum Kind { Word, Space, Newline } kind;
  std::string text;
  Color color;
  int size;
};

float Measure(TTF_Font* f, const std::string& s) {
  if (!f || s.empty()) return 0;
  int w = 0, h = 0;
  TTF_SizeUTF8(f, s.c_str(), &w, &h);
  return static_cast<float>(w);
}

std::vector<Token> Tokenize(const TextLayoutInput& in) {
  std::vector<Token> out;
  for (auto& run : in.runs) {
    // A run without its own colour takes the base colour at full alpha, as Text applies opacity
    // when it draws.
    const Color c = run.color ? *run.color : Color{in.baseColor.r, in.baseColor.g, in.baseColor.b, 1};
    // A run's own size is in canvas units and needs scaling, so 20 at scale 1.5 becomes 30 pixels;
    // pixelSize is in pixels already. Best fit varies only pixelSize, so such runs keep their size
    // during its search.
    const int size = std::max(1, static_cast<int>(std::lround(run.size ? *run.size * in.sizeScale : in.pixelSize)));
    size_t i = 0;
    const std::string& s = run.text;
    while (i < s.size()) {
      if (s[i] == '\n') {
        out.push_back({Token::Newline, "", c, size});
        ++i;
      } else if (s[i] == ' ' || s[i] == '\t') {
        size_t j = i;
        while (j < s.size() && (s[j] == ' ' || s[j] == '\t')) ++j;
        out.push_back({Token::Space, s.substr(i, j - i), c, size});
        i = j;
      } else {
        size_t j = i;
        while (j < s.size() && s[j] != '\n' && s[j] != ' ' && s[j] != '\t' && s[j] != '\r') ++j;
        if (j > i) out.push_back({Token::Word, s.substr(i, j - i), c, size});
        // A carriage return ends a word and yields no token. When one stands at i, j equals i and
        // the extra step is what keeps the loop moving.
        i = j == i ? i + 1 : j;
      }
    }
  }
  return out;
}

}  // namespace

TextLayoutResult LayOutText(const TextLayoutInput& in) {
  TextLayoutResult result;
  const std::vector<Token> tokens = Tokenize(in);
  const int baseSize = std::max(1, static_cast<int>(std::lround(in.pixelSize)));

  std::vector<TextLine> lines(1);
  // A word group: adjacent word tokens with no space between (styles may change inside).
  size_t i = 0;
  std::vector<TextPiece> pendingSpace;
  auto lineOf = [&]() -> TextLine& { return lines.back(); };
  // Places a token at the line's current end. One with the same colour and size as the last piece
  // is merged into it, so an evenly styled line ends up as a single piece.
  auto addPiece = [&](TextLine& line, const Token& t, float w) {
    if (!line.pieces.empty() && line.pieces.back().color == t.color && line.pieces.back().pixelSize == t.size) {
      line.pieces.back().text += t.text;
      line.pieces.back().width += w;
    } else {
      line.pieces.push_back({t.text, t.color, t.size, line.width, w});
    }
    line.width += w;
  };
  while (i < tokens.size()) {
    const Token& t = tokens[i];
    if (t.kind == Token::Newline) {
      lines.emplace_back();
      // Blanks before a line break are dropped and do not widen the line.
      pendingSpace.clear();
      ++i;
      continue;
    }
    if (t.kind == Token::Space) {
      // Spaces at the start of a wrapped line are dropped; others wait for the next word.
      pendingSpace.push_back({t.text, t.color, t.size, 0, Measure(in.font->Get(t.size), t.text)});
      ++i;
      continue;
    }
    size_t j = i;
    float groupWidth = 0;
    // The whole group is measured before placing it, so a style change inside a word never becomes
    // a place to wrap.
    while (j < tokens.size() && tokens[j].kind == Token::Word) {
      groupWidth += Measure(in.font->Get(tokens[j].size), tokens[j].text);
      ++j;
    }
    float spaceWidth = 0;
    for (auto& p : pendingSpace) spaceWidth += p.width;
    TextLine* line = &lineOf();
    // With a limit of 100, a line at 60, a blank of 5 and a group of 40 reach 105 and wrap. An
    // empty line never wraps, so a group wider than the limit is placed anyway and overflows.
    // Blanks that follow an explicit line break are kept as indentation for the same reason.
    const bool wraps = in.maxWidth >= 0 && !line->pieces.empty() && line->width + spaceWidth + groupWidth > in.maxWidth;
    if (wraps) {
      lines.emplace_back();
      line = &lineOf();
    } else {
      for (auto& p : pendingSpace) addPiece(*line, {Token::Space, p.text, p.color, p.pixelSize}, p.width);
    }
    pendingSpace.clear();
    for (size_t k = i; k < j; ++k) addPiece(*line, tokens[k], Measure(in.font->Get(tokens[k].size), tokens[k].text));
    i = j;
  }
  // Trailing spaces of the last line still count (a text of spaces has a width).
  for (auto& p : pendingSpace) addPiece(lineOf(), {Token::Space, p.text, p.color, p.pixelSize}, p.width);

  // Each line advances by its line skip times the spacing; the last kept line ends with its
  // glyph height. Lines that would end below maxHeight are dropped (the first is always kept).
  std::vector<float> glyph(lines.size());
  for (size_t k = 0; k < lines.size(); ++k) {
    // Starting from the base size gives empty lines a height, and means smaller pieces do not
    // lower a line.
    int maxSize = baseSize;
    for (auto& p : lines[k].pieces) maxSize = std::max(maxSize, p.pixelSize);
    TTF_Font* f = in.font->Get(maxSize);
    const float skip = f ? static_cast<float>(TTF_FontLineSkip(f)) : static_cast<float>(maxSize);
    lines[k].ascent = f ? static_cast<float>(TTF_FontAscent(f)) : static_cast<float>(maxSize);
    lines[k].height = skip * in.lineSpacing;
    glyph[k] = f ? static_cast<float>(TTF_FontHeight(f)) : static_cast<float>(maxSize);
  }
  float above = 0;  // advance of the kept lines before line k
  for (size_t k = 0; k < lines.size(); ++k) {
    // With a limit of 100, an advance of 48 and a glyph height of 45, the second line ends at 93
    // and stays, while the third would end at 141 and is dropped with all after it.
    if (k > 0 && in.maxHeight >= 0 && above + glyph[k] > in.maxHeight + 0.5f) {
      result.fits = false;
      break;
    }
    above += lines[k].height;
    result.lines.push_back(std::move(lines[k]));
  }
  const size_t kept = result.lines.size();
  float total = 0;
  for (size_t k = 0; k + 1 < kept; ++k) total += result.lines[k].height;
  // Nothing follows the last line, so its advance is replaced by its glyph height: two lines of
  // the example above total 48 + 45 = 93.
  result.lines.back().height = glyph[kept - 1];
  total += glyph[kept - 1];
  result.height = total;
  for (auto& l : result.lines) result.width = std::max(result.width, l.width);
  // These checks catch what the loops let through: a single group wider than the limit, and a
  // first line that is too tall but is kept regardless.
  if (in.maxWidth >= 0 && result.width > in.maxWidth + 0.5f) result.fits = false;
  if (in.maxHeight >= 0 && total > in.maxHeight + 0.5f) result.fits = false;
  return result;
}

}  // namespace Platform
