// Number texts as the game shows them: grouped ("N"), fixed ("F"), padded integers ("D"), the
// shortest text that reads back to the same float, and banker's rounding of values.
// Culture: comma group separator, point decimal; format rounding is midpoint away from zero
// on the decimal digits of the value's shortest round-trip text.
#pragma once

#include <cstdint>
#include <string>

namespace BINGO::NumberFormat {

// "N<decimals>": thousands grouped with ',', exactly `decimals` decimals.
std::string Grouped(int64_t value, int decimals);
std::string Grouped(float value, int decimals);
std::string Grouped(double value, int decimals);
// Grouped text of value x 10^-shift, exact: GroupedScaled(12345, 2, 2) is "123.45".
std::string GroupedScaled(int64_t value, int shift, int decimals);

// "F<decimals>": like Grouped without the group separator.
std::string Fixed(int64_t value, int decimals);
std::string Fixed(float value, int decimals);
std::string Fixed(double value, int decimals);

// "D<digits>": at least `digits` digits, zero padded, the sign in front ("-05").
std::string Padded(int64_t value, int digits);

// The default text of a value: the shortest digits that read back to the same value, in
// scientific form ("1E+07", "1E-05") only when very large or very small.
std::string Shortest(float value);
std::string Shortest(double value);

// Rounds to the nearest integer (or number of decimals); an exact half goes to the even
// neighbour.
double RoundHalfEven(double value);
double RoundHalfEven(double value, int decimals);
int RoundToInt(float value);

}  // namespace BINGO::NumberFormat
