#pragma once
// A deliberately plain second reading of the field-number grammar, kept apart from the
// converter so that the fuzz target can hold one against the other.

#include <cstdint>
#include <string_view>

namespace planetary::fuzz {

template <typename T>
struct Expected {
  // 0 when the whole text is a number, else the position (from 1) of the first character that
  // is not; a text that ends too early fails at its length + 1.
  int code = 0;
  T value = 0;  // only when code is 0
};

// Real: blanks, optional sign, digits with an optional "." (at least one digit in all), an
// optional exponent "E"/"e" with optional sign and at least one digit. A value that strtod
// takes to infinity fails at the last character; the value itself comes from strtod.
Expected<double> ExpectedReal(std::string_view text);

// Integer: blanks, optional sign, decimal digits or hexadecimal digits after "$", "x", "X",
// "0x", "0X". The first digit whose prefix lies beyond the signed 32-bit range fails; the
// value itself comes from strtol.
Expected<std::int32_t> ExpectedInteger(std::string_view text);

}  // namespace planetary::fuzz
