/*
 * Expands placeholders by scanning the format once from left to right, copying plain text and
 * replacing each placeholder with its argument's text. The argument's stored type decides which
 * specifier letters are allowed, and the digits themselves come from NumberFormat. Errors are
 * thrown as soon as the scan meets them, so a caller gets either the whole text or an exception.
 */
#include "basics/text/Format.h"

#include <cctype>
#include <charconv>

#include "basics/text/NumberFormat.h"

namespace BINGO {

namespace {

struct StandardSpec {
  char letter = 0;  // upper case; 0 for the default form
  int precision = -1;
};

// Splits a letter and up to three digits, so "n2" gives 'N' and 2. Without digits the precision
// stays -1, which lets each letter choose its own default.
StandardSpec ParseSpec(std::string_view spec) {
  StandardSpec s;
  if (spec.empty()) return s;
  const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(spec[0])));
  std::string_view digits = spec.substr(1);
  if (!std::isalpha(static_cast<unsigned char>(spec[0])) || digits.size() > 3)
    throw FormatError("unsupported format specifier \"" + std::string(spec) + "\"");
  for (char c : digits)
    if (!std::isdigit(static_cast<unsigned char>(c)))
      throw FormatError("unsupported format specifier \"" + std::string(spec) + "\"");
  s.letter = letter;
  // The checks above leave at most three digits, so the number fits an int and the parse cannot
  // fail.
  if (!digits.empty()) std::from_chars(digits.data(), digits.data() + digits.size(), s.precision);
  return s;
}

[[noreturn]] void Unsupported(char letter, const char* kind) {
  throw FormatError(std::string("format \"") + letter + "\" does not apply to " + kind);
}

std::string IntegerText(int64_t v, const StandardSpec& s) {
  switch (s.letter) {
    case 0:
    case 'G': return NumberFormat::Padded(v, 0);
    case 'D': return NumberFormat::Padded(v, s.precision < 0 ? 0 : s.precision);
    // Without a precision N and F show two decimals even for integers: 1234 under "N" becomes
    // "1,234.00".
    case 'N': return NumberFormat::Grouped(v, s.precision < 0 ? 2 : s.precision);
    case 'F': return NumberFormat::Fixed(v, s.precision < 0 ? 2 : s.precision);
    default: Unsupported(s.letter, "an integer");
  }
}

template <class F>
std::string FloatingText(F v, const StandardSpec& s) {
  switch (s.letter) {
    case 0:
    case 'R': return NumberFormat::Shortest(v);
    case 'G':
      if (s.precision < 0) return NumberFormat::Shortest(v);
      // This call does not return, so control cannot run on into the next case.
      Unsupported(s.letter, "a number with a precision");
    case 'N': return NumberFormat::Grouped(v, s.precision < 0 ? 2 : s.precision);
    case 'F': return NumberFormat::Fixed(v, s.precision < 0 ? 2 : s.precision);
    default: Unsupported(s.letter, "a floating-point number");
  }
}

// Reads digits from position i and leaves i on the first character after them, where the caller
// goes on.
size_t ParseNumber(std::string_view format, size_t& i, const char* what) {
  const size_t start = i;
  size_t value = 0;
  while (i < format.size() && std::isdigit(static_cast<unsigned char>(format[i]))) {
    value = value * 10 + static_cast<size_t>(format[i] - '0');
    // Checking after each digit stops a long run of digits before the value can overflow.
    if (value > 1000000) throw FormatError(std::string(what) + " too large in \"" + std::string(format) + "\"");
    ++i;
  }
  if (i == start) throw FormatError(std::string("missing ") + what + " in \"" + std::string(format) + "\"");
  return value;
}

void SkipSpaces(std::string_view format, size_t& i) {
  while (i < format.size() && format[i] == ' ') ++i;
}

}  // namespace

std::string FormatArg::Text(std::string_view spec) const {
  // Strings and booleans return before the specifier is parsed, so they ignore it, even one that
  // would throw for a number.
  if (auto* s = std::get_if<std::string>(&value_)) return *s;
  if (auto* b = std::get_if<bool>(&value_)) return *b ? "True" : "False";
  const StandardSpec s = ParseSpec(spec);
  if (auto* i = std::get_if<int64_t>(&value_)) return IntegerText(*i, s);
  if (auto* f = std::get_if<float>(&value_)) return FloatingText(*f, s);
  return FloatingText(std::get<double>(value_), s);
}

std::string FormatArgs(std::string_view format, std::span<const FormatArg> args) {
  std::string out;
  out.reserve(format.size() + 16);
  size_t i = 0;
  while (i < format.size()) {
    const char c = format[i];
    if (c == '}') {
      if (i + 1 < format.size() && format[i + 1] == '}') {
        out.push_back('}');
        i += 2;
        continue;
      }
      throw FormatError("unmatched '}' in \"" + std::string(format) + "\"");
    }
    if (c != '{') {
      out.push_back(c);
      ++i;
      continue;
    }
    // A doubled brace must be recognised before the placeholder is parsed, or the second brace
    // would fail as a missing index.
    if (i + 1 < format.size() && format[i + 1] == '{') {
      out.push_back('{');
      i += 2;
      continue;
    }
    ++i;
    // From here one placeholder is read as index, optional width and optional specifier. For
    // "{0,-5:D2}" with 7 that is index 0, width -5 and "D2"; the text "07" then gets three spaces
    // on its right.
    const size_t index = ParseNumber(format, i, "argument index");
    SkipSpaces(format, i);
    long width = 0;
    if (i < format.size() && format[i] == ',') {
      ++i;
      SkipSpaces(format, i);
      bool left = false;
      if (i < format.size() && format[i] == '-') {
        left = true;
        ++i;
      }
      width = static_cast<long>(ParseNumber(format, i, "alignment"));
      if (left) width = -width;
      SkipSpaces(format, i);
    }
    std::string_view spec;
    if (i < format.size() && format[i] == ':') {
      const size_t start = ++i;
      while (i < format.size() && format[i] != '}' && format[i] != '{') ++i;
      // The specifier also ends at an opening brace, which the next check then rejects.
      spec = format.substr(start, i - start);
    }
    if (i >= format.size() || format[i] != '}')
      throw FormatError("unterminated '{' in \"" + std::string(format) + "\"");
    ++i;
    // Only an index that the format uses is checked; surplus arguments are ignored.
    if (index >= args.size())
      throw FormatError("argument " + std::to_string(index) + " missing for \"" + std::string(format) + "\"");
    std::string text = args[index].Text(spec);
    // The width is a minimum counted in bytes: longer text is kept whole, and a multi-byte
    // character counts more than once.
    const size_t pad = static_cast<size_t>(width < 0 ? -width : width);
    if (text.size() < pad) {
      if (width > 0) text.insert(0, pad - text.size(), ' ');
      else text.append(pad - text.size(), ' ');
    }
    out += text;
  }
  return out;
}

}  // namespace BINGO
