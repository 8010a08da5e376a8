/*
 * Turns numbers into text by way of a decimal form, a digit string plus the position of the
 * decimal point, so that integers, floats and doubles share the same rounding and layout code.
 * FixedText rounds and then lays out a fixed number of decimals, while ShortestText prints the
 * digits as they are. Padded works directly on the integer's text. The rounding functions at the
 * end work on binary values instead and send ties to the even neighbour, unlike the text
 * functions.
 */
#include "basics/text/NumberFormat.h"

#include <charconv>
#include <cmath>
#include <stdexcept>
#include <system_error>

namespace BINGO::NumberFormat {

namespace {

// value = 0.d1 d2 d3 ... x 10^scale; no leading or trailing zero digits; zero has no digits.
struct Decimal {
  bool negative = false;
  std::string digits;
  int scale = 0;
  bool special = false;  // NaN or infinity: `digits` holds the text
};

Decimal FromInteger(int64_t value) {
  Decimal d;
  d.negative = value < 0;
  // Through the unsigned magnitude so that the lowest value has one too.
  uint64_t magnitude = d.negative ? uint64_t(0) - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
  d.digits = std::to_string(magnitude);
  if (magnitude == 0) d.digits.clear();
  // The scale is taken before the trailing zeros go: 1200 becomes the digits "12" with scale 4.
  d.scale = static_cast<int>(d.digits.size());
  while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
  return d;
}

template <class F>
Decimal FromFloating(F value) {
  Decimal d;
  if (std::isnan(value)) {
    d.special = true;
    d.digits = "NaN";
    return d;
  }
  // The sign bit also catches negative zero, which a comparison with 0 would miss.
  d.negative = std::signbit(value);
  if (std::isinf(value)) {
    d.special = true;
    d.digits = d.negative ? "-Infinity" : "Infinity";
    return d;
  }
  if (value == 0) return d;
  char buf[64];
  // Gives the fewest digits that read back as the same value, so later rounding sees the number as
  // written: 2.675 to two decimals gives 2.68, although the stored binary value lies slightly
  // lower.
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific);
  if (ec != std::errc()) throw std::runtime_error("number text did not fit");
  // "d.ddde+XX"
  std::string_view text(buf, end - buf);
  const size_t e = text.find('e');
  for (size_t i = 0; i < e; ++i)
    if (text[i] != '.') d.digits.push_back(text[i]);
  int exponent = 0;
  // from_chars does not accept a plus sign, so it is skipped, while a minus is left for it to
  // read.
  std::from_chars(text.data() + e + (text[e + 1] == '+' ? 2 : 1), text.data() + text.size(), exponent);
  // The text has one digit before the point and this form has none, hence the one: 0.05 is "5e-02"
  // and gets scale -1.
  d.scale = exponent + 1;
  while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
  return d;
}

// Rounds to `decimals` places, a first dropped digit of 5 or more going away from zero.
void RoundAwayFromZero(Decimal& d, int decimals) {
  // The number of leading digits that survive the rounding; it can be zero or negative for small
  // values.
  const long keep = static_cast<long>(d.scale) + decimals;
  if (keep >= static_cast<long>(d.digits.size())) return;
  // The first dropped place is then a zero in front of the digits, so the value rounds to zero, as
  // 0.004 does at one decimal.
  if (keep < 0) {
    d.digits.clear();
    return;
  }
  const bool up = d.digits[keep] >= '5';
  d.digits.resize(keep);
  if (up) {
    long i = keep - 1;
    while (i >= 0 && d.digits[i] == '9') d.digits[i--] = '0';
    if (i >= 0) {
      ++d.digits[i];
    } else {
      // The carry ran past the first digit: 9.996 to two decimals turns "999" into "000", and the
      // new 1 in front moves the point, giving 10.00.
      d.digits.insert(d.digits.begin(), '1');
      ++d.scale;
    }
  }
  while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
}

char DigitAt(const Decimal& d, long index) {
  // Places outside the stored digits are zeros, which supplies both the stripped trailing zeros
  // and those right after the point.
  return index >= 0 && index < static_cast<long>(d.digits.size()) ? d.digits[index] : '0';
}

std::string FixedText(Decimal d, int decimals, bool grouped) {
  if (decimals < 0) throw std::invalid_argument("negative number of decimals");
  if (d.special) return d.digits;
  RoundAwayFromZero(d, decimals);
  std::string integer;
  for (long i = 0; i < d.scale; ++i) integer.push_back(DigitAt(d, i));
  if (integer.empty()) integer = "0";
  std::string out;
  // Tested after rounding, so -0.001 at two decimals prints "0.00" without a sign.
  if (d.negative && !d.digits.empty()) out.push_back('-');
  if (grouped) {
    const size_t n = integer.size();
    for (size_t i = 0; i < n; ++i) {
      // A comma goes where a multiple of three digits remains: in 1234567 before the 2 and the 5.
      if (i > 0 && (n - i) % 3 == 0) out.push_back(',');
      out.push_back(integer[i]);
    }
  } else {
    out += integer;
  }
  if (decimals > 0) {
    out.push_back('.');
    for (int i = 0; i < decimals; ++i) out.push_back(DigitAt(d, static_cast<long>(d.scale) + i));
  }
  return out;
}

std::string ShortestText(const Decimal& d, int precision) {
  if (d.special) return d.digits;
  if (d.digits.empty()) return d.negative ? "-0" : "0";
  std::string out = d.negative ? "-" : "";
  const int count = static_cast<int>(d.digits.size());
  // A value with more digits than the precision raises the limit, so the float 12345678 prints in
  // full while 10000000 becomes "1E+07".
  const int maxDigits = count > precision ? count : precision;
  // On the small side 0.0001 has scale -3 and stays plain; 0.00001 becomes "1E-05".
  if (d.scale > maxDigits || d.scale < -3) {
    out.push_back(d.digits[0]);
    if (count > 1) out += "." + d.digits.substr(1);
    const int exponent = d.scale - 1;
    out += exponent < 0 ? "E-" : "E+";
    const int magnitude = exponent < 0 ? -exponent : exponent;
    if (magnitude < 10) out.push_back('0');
    out += std::to_string(magnitude);
    return out;
  }
  if (d.scale <= 0) {
    out += "0." + std::string(-d.scale, '0') + d.digits;
    return out;
  }
  for (int i = 0; i < d.scale; ++i) out.push_back(DigitAt(d, i));
  if (count > d.scale) out += "." + d.digits.substr(d.scale);
  return out;
}

}  // namespace

std::string Grouped(int64_t value, int decimals) { return FixedText(FromInteger(value), decimals, true); }
std::string Grouped(float value, int decimals) { return FixedText(FromFloating(value), decimals, true); }
std::string Grouped(double value, int decimals) { return FixedText(FromFloating(value), decimals, true); }

std::string GroupedScaled(int64_t value, int shift, int decimals) {
  Decimal d = FromInteger(value);
  // Moving the point divides by a power of ten without a floating-point step: 12345 with shift 2
  // is 123.45. Zero keeps scale 0, because a negative shift would otherwise print extra zeros.
  if (!d.digits.empty()) d.scale -= shift;
  return FixedText(d, decimals, true);
}

std::string Fixed(int64_t value, int decimals) { return FixedText(FromInteger(value), decimals, false); }
std::string Fixed(float value, int decimals) { return FixedText(FromFloating(value), decimals, false); }
std::string Fixed(double value, int decimals) { return FixedText(FromFloating(value), decimals, false); }

std::string Padded(int64_t value, int digits) {
  const bool negative = value < 0;
  std::string magnitude =
      std::to_string(negative ? uint64_t(0) - static_cast<uint64_t>(value) : static_cast<uint64_t>(value));
  // The sign is not counted in the width, so -5 with three digits gives "-005".
  if (static_cast<int>(magnitude.size()) < digits) magnitude.insert(0, digits - magnitude.size(), '0');
  return (negative ? "-" : "") + magnitude;
}

// Scientific form beyond 7 (float) or 15 (double) integer digits, unless the value has more
// significant digits than that.
std::string Shortest(float value) { return ShortestText(FromFloating(value), 7); }
std::string Shortest(double value) { return ShortestText(FromFloating(value), 15); }

double RoundHalfEven(double value) {
  if (!std::isfinite(value)) return value;
  const double floor = std::floor(value);
  const double diff = value - floor;
  if (diff > 0.5) return floor + 1;
  if (diff < 0.5) return floor;
  // On an exact tie the even neighbour wins: 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2.
  return std::fmod(floor, 2.0) == 0 ? floor : floor + 1;
}

double RoundHalfEven(double value, int decimals) {
  if (decimals < 0 || decimals > 15) throw std::invalid_argument("decimals must be 0 to 15");
  const double power = std::pow(10.0, decimals);
  const double scaled = value * power;
  // A value too large to scale is returned unchanged, as are NaN and infinity.
  if (!std::isfinite(scaled)) return value;
  return RoundHalfEven(scaled) / power;
}

int RoundToInt(float value) {
  if (std::isnan(value)) return 0;
  const double r = RoundHalfEven(static_cast<double>(value));
  // The limits are tested before the cast, since converting a double outside the int range is
  // undefined; such values saturate.
  if (r >= 2147483647.0) return 2147483647;
  if (r <= -2147483648.0) return -2147483647 - 1;
  return static_cast<int>(r);
}

}  // namespace BINGO::NumberFormat
