#include "core/gear/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <string>

namespace planetary {
namespace {

struct RealCase {
  const char* text;
  int code;
  double value;
};

void PrintTo(const RealCase& c, std::ostream* os) {
  *os << '"' << c.text << '"';
}

class RealConversion : public testing::TestWithParam<RealCase> {};

TEST_P(RealConversion, GivesValueOrFailingPosition) {
  const auto& c = GetParam();
  const auto result = ConvertReal(c.text);
  EXPECT_EQ(result.code, c.code) << '"' << c.text << '"';
  // A refused text gives no value: the partial number before the failing position is dropped.
  EXPECT_EQ(result.value, c.value) << '"' << c.text << '"';
}

INSTANTIATE_TEST_SUITE_P(
    Accepted, RealConversion,
    testing::Values(RealCase{"12", 0, 12}, RealCase{"   12", 0, 12}, RealCase{"1.2e1", 0, 12},
                    RealCase{"1.2E+1", 0, 12}, RealCase{"-2.5", 0, -2.5}, RealCase{"+4", 0, 4},
                    RealCase{"5.", 0, 5}, RealCase{".5", 0, 0.5}, RealCase{"0.1", 0, 0.1},
                    RealCase{"2.0000001", 0, 2.0000001}, RealCase{"1e-400", 0, 0},
                    RealCase{"1.7976931348623157e308", 0, 1.7976931348623157e308},
                    RealCase{"4.9e-324", 0, 4.9e-324}, RealCase{"007", 0, 7}));

INSTANTIATE_TEST_SUITE_P(
    Rejected, RealConversion,
    testing::Values(RealCase{"", 1, 0}, RealCase{"   ", 4, 0}, RealCase{"12,5", 3, 0},
                    RealCase{"12 ", 3, 0}, RealCase{"nan", 1, 0}, RealCase{"inf", 1, 0},
                    RealCase{"-inf", 2, 0}, RealCase{"0x1p3", 2, 0}, RealCase{".", 2, 0},
                    RealCase{"-", 2, 0}, RealCase{"1e", 3, 0}, RealCase{"1e+", 4, 0},
                    RealCase{"1.2.3", 4, 0}, RealCase{"\t1", 1, 0}, RealCase{"1e999", 5, 0},
                    RealCase{"-1e999", 6, 0}, RealCase{"zqx", 1, 0}, RealCase{"1d3", 2, 0},
                    RealCase{"+-1", 2, 0}, RealCase{"1 e3", 2, 0}));

TEST(RealConversionRange, NoTextGivesInfinityOrNaN) {
  for (const char* text : {"1e308", "9e308", "1e99999999999", "-1.8e308", "1e-99999999999"}) {
    const auto result = ConvertReal(text);
    if (result.code == 0) {
      EXPECT_TRUE(std::isfinite(result.value)) << text;
    }
  }
}

struct IntegerCase {
  const char* text;
  int code;
  int value;
};

void PrintTo(const IntegerCase& c, std::ostream* os) {
  *os << '"' << c.text << '"';
}

class IntegerConversion : public testing::TestWithParam<IntegerCase> {};

TEST_P(IntegerConversion, GivesValueOrFailingPosition) {
  const auto& c = GetParam();
  const auto result = ConvertInteger(c.text);
  EXPECT_EQ(result.code, c.code) << '"' << c.text << '"';
  // A refused text gives no value: the partial number before the failing position is dropped.
  EXPECT_EQ(result.value, c.value) << '"' << c.text << '"';
}

INSTANTIATE_TEST_SUITE_P(
    Cases, IntegerConversion,
    testing::Values(IntegerCase{" 3", 0, 3}, IntegerCase{"-12", 0, -12}, IntegerCase{"$1F", 0, 31},
                    IntegerCase{"x10", 0, 16}, IntegerCase{"X10", 0, 16},
                    IntegerCase{"0x7fffffff", 0, 2147483647}, IntegerCase{"0X10", 0, 16},
                    IntegerCase{"-$80000000", 0, -2147483647 - 1},
                    IntegerCase{"2147483647", 0, 2147483647},
                    IntegerCase{"-2147483648", 0, -2147483647 - 1},
                    IntegerCase{"2147483648", 10, 0}, IntegerCase{"$FFFFFFFF", 9, 0},
                    IntegerCase{"3.0", 2, 0}, IntegerCase{"", 1, 0}, IntegerCase{"0x", 3, 0},
                    IntegerCase{"$", 2, 0}, IntegerCase{"12 ", 3, 0}, IntegerCase{"1e3", 2, 0},
                    IntegerCase{"$G", 2, 0}, IntegerCase{"99999999999999999999", 10, 0}));

struct FixedCase {
  double value;
  int width;
  int decimals;
  const char* text;
};

void PrintTo(const FixedCase& c, std::ostream* os) {
  *os << c.value << " as " << c.text;
}

class FixedDisplay : public testing::TestWithParam<FixedCase> {};

TEST_P(FixedDisplay, RoundsAndPads) {
  const auto& c = GetParam();
  EXPECT_EQ(FixedText(c.value, c.width, c.decimals), c.text);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FixedDisplay,
    testing::Values(FixedCase{80, 3, 2, "80.00"}, FixedCase{0, 3, 0, "  0"},
                    FixedCase{13000, 3, 0, "13000"}, FixedCase{3250, 3, 0, "3250"},
                    FixedCase{58.76490206, 3, 2, "58.76"}, FixedCase{0.0001, 3, 0, "  0"},
                    FixedCase{-1.5, 3, 2, "-1.50"}, FixedCase{-0.001, 3, 2, "0.00"},
                    FixedCase{2.5, 3, 0, "  3"}, FixedCase{-2.5, 3, 0, " -3"},
                    FixedCase{0.125, 0, 2, "0.13"}, FixedCase{0.375, 0, 2, "0.38"},
                    FixedCase{1.005, 0, 2, "1.00"},  // 1.005 is 1.00499999… as a double
                    FixedCase{9.9995, 0, 3, "9.999"}, FixedCase{9.99951, 0, 3, "10.000"},
                    FixedCase{99.996, 3, 2, "100.00"}, FixedCase{4, 0, 3, "4.000"},
                    FixedCase{-1.125, 0, 3, "-1.125"}, FixedCase{7, 6, 1, "   7.0"},
                    FixedCase{1e20, 0, 0, "100000000000000000000"}));

struct GeneralCase {
  double value;
  int digits;
  const char* text;
};

void PrintTo(const GeneralCase& c, std::ostream* os) {
  *os << c.value << " as " << c.text;
}

class GeneralDisplay : public testing::TestWithParam<GeneralCase> {};

TEST_P(GeneralDisplay, KeepsSignificantDigits) {
  const auto& c = GetParam();
  EXPECT_EQ(GeneralText(c.value, c.digits), c.text);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GeneralDisplay,
    testing::Values(GeneralCase{0.25, 4, "0.25"}, GeneralCase{0, 4, "0"},
                    GeneralCase{123.456, 4, "123.5"}, GeneralCase{1234.5, 3, "1.23E3"},
                    GeneralCase{-0.00002, 4, "-2E-5"}, GeneralCase{0.000019, 4, "1.9E-5"},
                    GeneralCase{0.00012, 4, "0.00012"}, GeneralCase{0.002, 3, "0.002"},
                    GeneralCase{200000, 3, "2E5"}, GeneralCase{1.2e-5, 3, "1.2E-5"},
                    GeneralCase{27, 4, "27"}, GeneralCase{1000, 3, "1E3"},
                    GeneralCase{999, 3, "999"}, GeneralCase{9999.6, 4, "1E4"},
                    GeneralCase{999.96, 4, "1000"}, GeneralCase{-1.1268, 4, "-1.127"},
                    GeneralCase{17.765, 3, "17.8"}, GeneralCase{19.962, 3, "20"},
                    GeneralCase{28.5, 4, "28.5"}, GeneralCase{-3.988, 4, "-3.988"},
                    GeneralCase{0.0001, 4, "0.0001"}, GeneralCase{0.00001, 4, "1E-5"},
                    GeneralCase{0.001, 3, "0.001"}));

TEST(GeneralDisplaySeparator, UsesTheGivenSeparatorOnly) {
  EXPECT_EQ(GeneralText(0.25, 4, ','), "0,25");
  EXPECT_EQ(GeneralText(1234.5, 3, ','), "1,23E3");
  EXPECT_EQ(GeneralText(27, 4, ','), "27");
}

TEST(IntegerDisplay, PadsToWidth) {
  EXPECT_EQ(IntegerText(30, 3), " 30");
  EXPECT_EQ(IntegerText(120, 3), "120");
  EXPECT_EQ(IntegerText(-5), "-5");
  EXPECT_EQ(Fixed3Text(0.25), "0.250");
}

}  // namespace
}  // namespace planetary
