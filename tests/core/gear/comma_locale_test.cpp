// Number texts and field conversions under the decimal-comma locale that LC_ALL names (found
// through LOCPATH): the windows adopt the environment's locale, and the texts must not follow it.

#include <gtest/gtest.h>

#include <clocale>
#include <cstdint>
#include <ostream>
#include <string>

#include "core/gear/number_text.h"

namespace planetary {
namespace {

// Adopts the environment's locale as the windows do, and fails every test when that locale does
// not have a decimal comma: under the C locale these checks could not fail.
class CommaLocale : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NE(std::setlocale(LC_ALL, ""), nullptr) << "the locale of LC_ALL is not installed";
    ASSERT_STREQ(std::localeconv()->decimal_point, ",");
  }
  void TearDown() override { std::setlocale(LC_ALL, "C"); }
};

template <typename Case>
class CommaLocaleWith : public CommaLocale, public testing::WithParamInterface<Case> {};

struct FixedCase {
  double value;
  int width;
  int decimals;
  const char* text;
};

void PrintTo(const FixedCase& c, std::ostream* os) {
  *os << c.value << " as " << c.text;
}

using FixedUnderComma = CommaLocaleWith<FixedCase>;

TEST_P(FixedUnderComma, WritesAPoint) {
  const auto& c = GetParam();
  EXPECT_EQ(FixedText(c.value, c.width, c.decimals), c.text);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FixedUnderComma,
    testing::Values(FixedCase{80, 3, 2, "80.00"}, FixedCase{58.76490206, 3, 2, "58.76"},
                    FixedCase{235.0596083, 3, 2, "235.06"}, FixedCase{-1.5, 3, 2, "-1.50"},
                    FixedCase{99.996, 3, 2, "100.00"}, FixedCase{0.125, 0, 2, "0.13"},
                    FixedCase{0.25, 0, 4, "0.2500"}, FixedCase{4, 0, 3, "4.000"},
                    FixedCase{13000, 3, 0, "13000"}, FixedCase{0, 3, 0, "  0"}));

TEST_F(CommaLocale, Fixed3AndIntegerTextsKeepTheirForm) {
  EXPECT_EQ(Fixed3Text(0.25), "0.250");
  EXPECT_EQ(IntegerText(-1234567, 3), "-1234567");
}

struct GeneralCase {
  double value;
  int digits;
  char separator;
  const char* text;
};

void PrintTo(const GeneralCase& c, std::ostream* os) {
  *os << c.value << " as " << c.text;
}

using GeneralUnderComma = CommaLocaleWith<GeneralCase>;

TEST_P(GeneralUnderComma, WritesOnlyTheGivenSeparator) {
  const auto& c = GetParam();
  EXPECT_EQ(GeneralText(c.value, c.digits, c.separator), c.text);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GeneralUnderComma,
    testing::Values(GeneralCase{0.25, 4, '.', "0.25"}, GeneralCase{123.456, 4, '.', "123.5"},
                    GeneralCase{1234.5, 3, '.', "1.23E3"}, GeneralCase{-1.1268, 4, '.', "-1.127"},
                    GeneralCase{-0.00002, 4, '.', "-2E-5"}, GeneralCase{17.765, 3, '.', "17.8"},
                    GeneralCase{0.25, 4, ',', "0,25"}, GeneralCase{1234.5, 3, ',', "1,23E3"}));

struct RealCase {
  const char* text;
  int code;
  double value;
};

void PrintTo(const RealCase& c, std::ostream* os) {
  *os << '"' << c.text << '"';
}

using RealUnderComma = CommaLocaleWith<RealCase>;

TEST_P(RealUnderComma, ReadsOnlyThePoint) {
  const auto& c = GetParam();
  const auto result = ConvertReal(c.text);
  EXPECT_EQ(result.code, c.code);
  // A refused text gives no value: the partial number before the failing position is dropped.
  EXPECT_EQ(result.value, c.value);
}

INSTANTIATE_TEST_SUITE_P(Cases, RealUnderComma,
                         testing::Values(RealCase{"12.5", 0, 12.5}, RealCase{"-0.25", 0, -0.25},
                                         RealCase{" 1.5e3", 0, 1500}, RealCase{"52.8", 0, 52.8},
                                         RealCase{"12,5", 3, 0}, RealCase{"0,25", 2, 0},
                                         RealCase{",5", 1, 0}));

struct IntegerCase {
  const char* text;
  int code;
  std::int32_t value;
};

void PrintTo(const IntegerCase& c, std::ostream* os) {
  *os << '"' << c.text << '"';
}

using IntegerUnderComma = CommaLocaleWith<IntegerCase>;

TEST_P(IntegerUnderComma, ReadsDigitsOnly) {
  const auto& c = GetParam();
  const auto result = ConvertInteger(c.text);
  EXPECT_EQ(result.code, c.code);
  // A refused text gives no value: the partial number before the failing position is dropped.
  EXPECT_EQ(result.value, c.value);
}

INSTANTIATE_TEST_SUITE_P(Cases, IntegerUnderComma,
                         testing::Values(IntegerCase{" 3", 0, 3}, IntegerCase{"-30", 0, -30},
                                         IntegerCase{"$1F", 0, 31}, IntegerCase{"1,000", 2, 0},
                                         IntegerCase{"3,0", 2, 0}));

}  // namespace
}  // namespace planetary
