// The grammar as two small state tables, walked one character at a time: the first character
// with no way forward is the failing position. Values come from the C library.

#include "number_reference.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace planetary::fuzz {
namespace {

[[noreturn]] void ReferenceFault(const char* what, std::string_view text) {
  std::fprintf(stderr, "reference check is inconsistent (%s) on a text of %zu bytes\n", what,
               text.size());
  std::abort();
}

int Position(std::size_t index) {
  return static_cast<int>(index) + 1;
}

namespace real {

enum State { Blanks, Sign, Whole, Point, Fraction, Exp, ExpSign, ExpDigits, Fail };
enum Class { Blank, SignChar, Digit, PointChar, ExpChar, Other };

Class ClassOf(char c) {
  if (c == ' ') return Blank;
  if (c == '+' || c == '-') return SignChar;
  if (c >= '0' && c <= '9') return Digit;
  if (c == '.') return PointChar;
  if (c == 'e' || c == 'E') return ExpChar;
  return Other;
}

// Point: a "." with no digit before it, which still needs one after it.
// clang-format off
constexpr State kNext[Fail][Other + 1] = {
    //               blank   sign     digit      point     e     other
    /* Blanks    */ {Blanks, Sign,    Whole,     Point,    Fail, Fail},
    /* Sign      */ {Fail,   Fail,    Whole,     Point,    Fail, Fail},
    /* Whole     */ {Fail,   Fail,    Whole,     Fraction, Exp,  Fail},
    /* Point     */ {Fail,   Fail,    Fraction,  Fail,     Fail, Fail},
    /* Fraction  */ {Fail,   Fail,    Fraction,  Fail,     Exp,  Fail},
    /* Exp       */ {Fail,   ExpSign, ExpDigits, Fail,     Fail, Fail},
    /* ExpSign   */ {Fail,   Fail,    ExpDigits, Fail,     Fail, Fail},
    /* ExpDigits */ {Fail,   Fail,    ExpDigits, Fail,     Fail, Fail},
};
// clang-format on

bool IsComplete(State s) {
  return s == Whole || s == Fraction || s == ExpDigits;
}

}  // namespace real

namespace integer {

enum State { Blanks, Sign, Zero, Decimal, Prefix, Hex, Fail };
enum Class { Blank, SignChar, ZeroChar, Digit19, HexLetter, Dollar, XChar, Other };

Class ClassOf(char c) {
  if (c == ' ') return Blank;
  if (c == '+' || c == '-') return SignChar;
  if (c == '0') return ZeroChar;
  if (c >= '1' && c <= '9') return Digit19;
  if ((c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F')) return HexLetter;
  if (c == '$') return Dollar;
  if (c == 'x' || c == 'X') return XChar;
  return Other;
}

// Zero: a lone leading "0", which may still turn out to start "0x".
// clang-format off
constexpr State kNext[Fail][Other + 1] = {
    //             blank   sign  0        1-9      a-f   $       x       other
    /* Blanks  */ {Blanks, Sign, Zero,    Decimal, Fail, Prefix, Prefix, Fail},
    /* Sign    */ {Fail,   Fail, Zero,    Decimal, Fail, Prefix, Prefix, Fail},
    /* Zero    */ {Fail,   Fail, Decimal, Decimal, Fail, Fail,   Prefix, Fail},
    /* Decimal */ {Fail,   Fail, Decimal, Decimal, Fail, Fail,   Fail,   Fail},
    /* Prefix  */ {Fail,   Fail, Hex,     Hex,     Hex,  Fail,   Fail,   Fail},
    /* Hex     */ {Fail,   Fail, Hex,     Hex,     Hex,  Fail,   Fail,   Fail},
};
// clang-format on

bool IsComplete(State s) {
  return s == Zero || s == Decimal || s == Hex;
}
bool IsDigitState(State s) {
  return s == Zero || s == Decimal || s == Hex;
}

// Compares digit strings as numbers: without leading zeros, a longer one is larger, and of
// two of the same length the one later in ASCII order (lower-case hex digits follow "9").
bool IsBeyond(const std::string& digits, const std::string& limit) {
  const std::size_t first = digits.find_first_not_of('0');
  const std::string significant = first == std::string::npos ? "" : digits.substr(first);
  if (significant.size() != limit.size()) return significant.size() > limit.size();
  return significant > limit;
}

char Lower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

}  // namespace integer

}  // namespace

Expected<double> ExpectedReal(std::string_view text) {
  using namespace real;
  State state = Blanks;
  for (std::size_t i = 0; i < text.size(); ++i) {
    state = kNext[state][ClassOf(text[i])];
    if (state == Fail) return {Position(i), 0};
  }
  if (!IsComplete(state)) return {Position(text.size()), 0};

  const std::string copy(text);
  char* end = nullptr;
  errno = 0;
  const double value = std::strtod(copy.c_str(), &end);
  if (end != copy.c_str() + copy.size()) ReferenceFault("strtod stopped early", text);
  if (std::isinf(value)) return {static_cast<int>(text.size()), 0};
  return {0, value};
}

Expected<std::int32_t> ExpectedInteger(std::string_view text) {
  using namespace integer;
  State state = Blanks;
  bool negative = false;
  std::string digits;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    const State next = kNext[state][ClassOf(c)];
    if (next == Fail) return {Position(i), 0};
    if (next == Sign) negative = c == '-';
    if (next == Prefix) digits.clear();  // drops the "0" of "0x"
    if (IsDigitState(next)) {
      digits += Lower(c);
      const bool hex = next == Hex;
      const std::string limit =
          hex ? (negative ? "80000000" : "7fffffff") : (negative ? "2147483648" : "2147483647");
      if (IsBeyond(digits, limit)) return {Position(i), 0};
    }
    state = next;
  }
  if (!IsComplete(state)) return {Position(text.size()), 0};

  const std::string signedDigits = (negative ? "-" : "") + digits;
  char* end = nullptr;
  errno = 0;
  const long value = std::strtol(signedDigits.c_str(), &end, state == Hex ? 16 : 10);
  if (end != signedDigits.c_str() + signedDigits.size() || errno != 0) {
    ReferenceFault("strtol rejected the digits", text);
  }
  if (value < INT32_MIN || value > INT32_MAX) ReferenceFault("range test let through", text);
  return {0, static_cast<std::int32_t>(value)};
}

}  // namespace planetary::fuzz
