#pragma once
// Every conversion between field texts and numbers, and every number text that either
// window writes: one grammar for typed numbers and one rounding rule for displayed ones.

#include <cstdint>
#include <string>
#include <string_view>

namespace planetary {

// What both windows answer when a field's text does not convert.
inline constexpr std::string_view kInvalidFormatMessage = "Invalid format of the number.";

template <typename T>
struct Converted {
  T value = 0;
  // 0 when the whole text converted, else the position (from 1) of the first character that
  // did not; a text that ends too early fails at its length + 1.
  int code = 0;
};

// Leading blanks, an optional sign, digits with "." as the decimal point (at least one digit)
// and an optional exponent "E"/"e" with optional sign and digits. A value beyond the double
// range fails at the position of its last character, so no infinity is ever converted.
Converted<double> ConvertReal(std::string_view text);

// Leading blanks, an optional sign, decimal digits or hexadecimal digits after "$", "x", "X",
// "0x" or "0X". A value beyond the signed 32-bit range fails at the digit that leaves it.
Converted<std::int32_t> ConvertInteger(std::string_view text);

// Fixed point with `decimals` decimals, "." as decimal point, a leading "-" when the rounded
// value is negative, padded with leading blanks to at least `width`. Exact ties round away
// from zero (2.5 → 3, 0.125 → 0.13).
std::string FixedText(double value, int width, int decimals);

// Decimal integer padded with leading blanks to at least `width`.
std::string IntegerText(std::int64_t value, int width = 0);

// Fixed point with exactly three decimals, no padding.
inline std::string Fixed3Text(double value) {
  return FixedText(value, 0, 3);
}

// The value rounded to `digits` significant digits, trailing zeros dropped; scientific
// ("1.23E3", "-2E-5") when the exponent E of 0.d1d2…·10^E is above `digits` or below -3.
std::string GeneralText(double value, int digits, char separator = '.');

// The shortest decimal that reads back as the same double, with "." as decimal point: 1, 20,
// 0.25, 1.0005.
std::string ShortestText(double value);

}  // namespace planetary
