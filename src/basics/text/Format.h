// Composite formatting with the game's format strings: "{0}", "{0:N0}", "${0:N2}",
// "{0:D2}h:{1:D2}m", "{0,5}", "{{" and "}}" for braces. Malformed formats and missing
// arguments throw FormatError.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace BINGO {

class FormatError : public std::invalid_argument {
 public:
  using std::invalid_argument::invalid_argument;
};

// One argument of a format; keeps whether a number was an integer, a float or a double.
class FormatArg {
 public:
  template <class T>
    requires(std::is_integral_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char>)
  FormatArg(T v) : value_(static_cast<int64_t>(v)) {}
  template <class E>
    requires std::is_enum_v<E>
  FormatArg(E v) : value_(static_cast<int64_t>(v)) {}
  FormatArg(bool v) : value_(v) {}
  FormatArg(char v) : value_(std::string(1, v)) {}
  FormatArg(float v) : value_(v) {}
  FormatArg(double v) : value_(v) {}
  FormatArg(const char* v) : value_(std::string(v ? v : "")) {}
  FormatArg(std::string_view v) : value_(std::string(v)) {}
  FormatArg(std::string v) : value_(std::move(v)) {}

  // The argument under one format specifier ("N2", "D2", "" ...).
  std::string Text(std::string_view spec) const;

 private:
  std::variant<int64_t, bool, float, double, std::string> value_;
};

std::string FormatArgs(std::string_view format, std::span<const FormatArg> args);

template <class... Args>
std::string Format(std::string_view format, const Args&... args) {
  const FormatArg list[] = {FormatArg(args)..., FormatArg(0)};
  return FormatArgs(format, std::span<const FormatArg>(list, sizeof...(Args)));
}

}  // namespace BINGO
