// libFuzzer target: every text through ConvertReal and ConvertInteger, each result held
// against the plain reading of the grammar in number_reference.cpp.

#include <bit>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/gear/number_text.h"
#include "number_reference.h"

namespace {

std::string Escaped(std::string_view text) {
  std::string out;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte < 0x7f && c != '"' && c != '\\') {
      out += c;
    } else {
      char hex[5];
      std::snprintf(hex, sizeof hex, "\\x%02x", byte);
      out += hex;
    }
  }
  return out;
}

[[noreturn]] void Mismatch(const char* converter, std::string_view text, int code, double value,
                           int expectedCode, double expectedValue) {
  std::fprintf(stderr,
               "%s(\"%s\"): code %d value %.17g (bits %016llx); expected code %d value %.17g "
               "(bits %016llx)\n",
               converter, Escaped(text).c_str(), code, value,
               static_cast<unsigned long long>(std::bit_cast<std::uint64_t>(value)), expectedCode,
               expectedValue,
               static_cast<unsigned long long>(std::bit_cast<std::uint64_t>(expectedValue)));
  std::abort();
}

void CheckReal(std::string_view text) {
  const auto got = planetary::ConvertReal(text);
  const auto want = planetary::fuzz::ExpectedReal(text);
  // Bit equality, so that -0 and +0 count as different values.
  const bool sameValue =
      std::bit_cast<std::uint64_t>(got.value) == std::bit_cast<std::uint64_t>(want.value);
  if (got.code != want.code || (want.code == 0 && !sameValue) || !std::isfinite(got.value)) {
    Mismatch("ConvertReal", text, got.code, got.value, want.code, want.value);
  }
}

void CheckInteger(std::string_view text) {
  const auto got = planetary::ConvertInteger(text);
  const auto want = planetary::fuzz::ExpectedInteger(text);
  if (got.code != want.code || (want.code == 0 && got.value != want.value)) {
    Mismatch("ConvertInteger", text, got.code, got.value, want.code, want.value);
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  std::setlocale(LC_ALL, "C");  // strtod and strtol must read "." as the decimal point
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  CheckReal(text);
  CheckInteger(text);
  return 0;
}
