// Field text conversion and number display.

#include "core/gear/number_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace planetary {
namespace {

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

int HexDigit(char c) {
  if (IsDigit(c)) return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::size_t SkipBlanks(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  return i;
}

int Position(std::size_t index) {
  return static_cast<int>(index) + 1;
}

// Decimal exponent of the leading significant digit of a digit string that passed the
// grammar; only its sign matters, to tell an overflow from an underflow.
long LeadingExponent(std::string_view mantissa, long exponent) {
  const std::size_t dot = mantissa.find('.');
  const std::string_view whole = mantissa.substr(0, dot);
  const std::size_t first = whole.find_first_not_of('0');
  if (first != std::string_view::npos)
    return exponent + static_cast<long>(whole.size() - first) - 1;
  const std::string_view frac = dot == std::string_view::npos ? "" : mantissa.substr(dot + 1);
  return exponent - static_cast<long>(frac.find_first_not_of('0')) - 1;
}

// Rounds a digit string half up at `keep` digits, reading the digit after them; returns true
// when the carry ran out of the front (the string then has one digit more).
bool RoundHalfUp(std::string& digits, std::size_t keep) {
  const bool up = keep < digits.size() && digits[keep] >= '5';
  digits.resize(keep);
  if (!up) return false;
  for (std::size_t i = digits.size(); i-- > 0;) {
    if (digits[i] != '9') {
      ++digits[i];
      return false;
    }
    digits[i] = '0';
  }
  digits.insert(digits.begin(), '1');
  return true;
}

std::string PadLeft(std::string text, int width) {
  if (static_cast<int>(text.size()) < width) text.insert(0, width - text.size(), ' ');
  return text;
}

// The exponent that to_chars wrote after "e" ("+05", "-12").
int ExponentAfter(std::string_view printed) {
  if (!printed.empty() && printed.front() == '+') printed.remove_prefix(1);
  int exponent = 0;
  std::from_chars(printed.data(), printed.data() + printed.size(), exponent);
  return exponent;
}

std::string NonFiniteText(double value) {
  if (std::isnan(value)) return "NaN";
  return value < 0 ? "-Inf" : "Inf";
}

// Extra digits printed beyond the rounding position. A double is never closer than this to a
// decimal tie without being the tie, so rounding the printed digits half up rounds exact ties
// away from zero and everything else to nearest.
constexpr int kGuardDigits = 25;
constexpr int kMaxDecimals = 20;

}  // namespace

Converted<double> ConvertReal(std::string_view text) {
  std::size_t i = SkipBlanks(text);
  const std::size_t n = text.size();
  bool negative = false;
  if (i < n && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  const std::size_t mantissaStart = i;
  std::size_t digits = 0;
  while (i < n && IsDigit(text[i])) ++i, ++digits;
  if (i < n && text[i] == '.') {
    ++i;
    while (i < n && IsDigit(text[i])) ++i, ++digits;
  }
  if (digits == 0) return {0, Position(i)};
  const std::size_t mantissaEnd = i;
  long exponent = 0;
  if (i < n && (text[i] == 'E' || text[i] == 'e')) {
    ++i;
    bool negativeExponent = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) negativeExponent = text[i++] == '-';
    std::size_t exponentDigits = 0;
    while (i < n && IsDigit(text[i])) {
      if (exponent < 100000000) exponent = exponent * 10 + (text[i] - '0');
      ++i, ++exponentDigits;
    }
    if (exponentDigits == 0) return {0, Position(i)};
    if (negativeExponent) exponent = -exponent;
  }
  if (i != n) return {0, Position(i)};

  double value = 0;
  const char* first = text.data() + mantissaStart;
  const char* last = text.data() + n;
  const auto [ptr, ec] = std::from_chars(first, last, value);
  if (ec == std::errc::result_out_of_range) {
    const std::string_view mantissa(first, mantissaEnd - mantissaStart);
    if (LeadingExponent(mantissa, exponent) > 0) return {0, Position(n - 1)};
    value = 0;  // below the smallest subnormal: the nearest double is zero
  } else if (ec != std::errc() || ptr != last) {
    return {0, Position(static_cast<std::size_t>(ptr - text.data()))};
  }
  return {negative ? -value : value, 0};
}

Converted<std::int32_t> ConvertInteger(std::string_view text) {
  std::size_t i = SkipBlanks(text);
  const std::size_t n = text.size();
  bool negative = false;
  if (i < n && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  int base = 10;
  if (i < n && (text[i] == '$' || text[i] == 'x' || text[i] == 'X')) {
    base = 16;
    ++i;
  } else if (i + 1 < n && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
    base = 16;
    i += 2;
  }
  const std::int64_t limit = negative ? std::int64_t{1} << 31 : (std::int64_t{1} << 31) - 1;
  std::int64_t magnitude = 0;
  std::size_t digits = 0;
  while (i < n) {
    const int d = base == 16 ? HexDigit(text[i]) : (IsDigit(text[i]) ? text[i] - '0' : -1);
    if (d < 0) break;
    magnitude = magnitude * base + d;
    if (magnitude > limit) return {0, Position(i)};
    ++i, ++digits;
  }
  if (digits == 0 || i != n) return {0, Position(i)};
  return {static_cast<std::int32_t>(negative ? -magnitude : magnitude), 0};
}

std::string FixedText(double value, int width, int decimals) {
  if (!std::isfinite(value)) return PadLeft(NonFiniteText(value), width);
  decimals = std::clamp(decimals, 0, kMaxDecimals);
  // The largest double has 309 whole digits.
  char buffer[309 + 2 + kMaxDecimals + kGuardDigits];
  const auto printedEnd = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                        std::chars_format::fixed, decimals + kGuardDigits)
                              .ptr;
  const std::string printed(buffer, printedEnd);

  const std::size_t dot = printed.find('.');
  std::string digits = printed.substr(0, dot) + printed.substr(dot + 1);
  const std::size_t wholeDigits = dot;
  RoundHalfUp(digits, wholeDigits + static_cast<std::size_t>(decimals));
  const std::size_t wholeLength = digits.size() - static_cast<std::size_t>(decimals);

  std::string text;
  const bool negative = std::signbit(value) && digits.find_first_not_of('0') != std::string::npos;
  if (negative) text += '-';
  text.append(digits, 0, wholeLength);
  if (decimals > 0) {
    text += '.';
    text.append(digits, wholeLength, std::string::npos);
  }
  return PadLeft(std::move(text), width);
}

std::string IntegerText(std::int64_t value, int width) {
  return PadLeft(std::to_string(value), width);
}

std::string ShortestText(double value) {
  std::array<char, 32> digits{};
  const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr;
  return std::string(digits.data(), end);
}

std::string GeneralText(double value, int digits, char separator) {
  if (!std::isfinite(value)) return NonFiniteText(value);
  if (value == 0) return "0";
  const int precision = digits - 1 + kGuardDigits;
  char printed[64];
  const auto printedEnd = std::to_chars(printed, printed + sizeof printed, std::fabs(value),
                                        std::chars_format::scientific, precision)
                              .ptr;
  const std::string_view all(printed, static_cast<std::size_t>(printedEnd - printed));
  const std::size_t e = all.find('e');
  std::string mantissa;
  mantissa += all[0];
  mantissa.append(all.substr(2, e - 2));
  int exponent = ExponentAfter(all.substr(e + 1)) + 1;  // as 0.d1d2…·10^E
  if (RoundHalfUp(mantissa, static_cast<std::size_t>(digits))) {
    mantissa.pop_back();
    ++exponent;
  }
  while (mantissa.size() > 1 && mantissa.back() == '0') mantissa.pop_back();

  std::string text = value < 0 ? "-" : "";
  if (exponent > digits || exponent < -3) {
    text += mantissa[0];
    if (mantissa.size() > 1) {
      text += separator;
      text.append(mantissa, 1, std::string::npos);
    }
    text += 'E';
    text += std::to_string(exponent - 1);
  } else if (exponent <= 0) {
    text += '0';
    text += separator;
    text.append(static_cast<std::size_t>(-exponent), '0');
    text += mantissa;
  } else {
    const std::size_t whole = static_cast<std::size_t>(exponent);
    if (mantissa.size() < whole) mantissa.append(whole - mantissa.size(), '0');
    text.append(mantissa, 0, whole);
    if (mantissa.size() > whole) {
      text += separator;
      text.append(mantissa, whole, std::string::npos);
    }
  }
  return text;
}

}  // namespace planetary
