// The JSON reader: what RFC 8259 admits, and the place and cause of what it does not.

#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "core/design_file/json_value.h"

namespace planetary::design_file {
namespace {

JsonValue Parsed(std::string_view text) {
  std::variant<JsonValue, JsonFault> v = ParseJson(text);
  if (const JsonFault* f = std::get_if<JsonFault>(&v)) {
    ADD_FAILURE() << text << ": " << f->what;
    return {};
  }
  return std::get<JsonValue>(v);
}

std::string Fault(std::string_view text) {
  std::variant<JsonValue, JsonFault> v = ParseJson(text);
  if (!std::holds_alternative<JsonFault>(v)) return "(parsed)";
  const JsonFault& f = std::get<JsonFault>(v);
  return std::to_string(f.line) + ":" + std::to_string(f.column) + " " + f.what;
}

TEST(Json, ValuesOfEveryKind) {
  const JsonValue v = Parsed(
      "\xEF\xBB\xBF { \"a\": [1, -0.5e+3, true, false, null], \"b\": {\"c\": "
      "\"x\\u00e9\\ud83d\\ude00\\n\"} }");
  ASSERT_EQ(v.kind, JsonValue::Kind::kObject);
  const JsonValue* a = v.Find("a");
  ASSERT_NE(a, nullptr);
  ASSERT_EQ(a->items.size(), 5u);
  EXPECT_EQ(a->items[1].text, "-0.5e+3");
  EXPECT_TRUE(a->items[2].boolean);
  EXPECT_EQ(a->items[4].kind, JsonValue::Kind::kNull);
  EXPECT_EQ(v.Find("b")->Find("c")->text, "x\u00e9\U0001F600\n");
  EXPECT_EQ(v.Find("z"), nullptr);
}

TEST(Json, FaultsWithTheirPlace) {
  EXPECT_EQ(Fault("{\"a\": 01}"), "1:8 expected ',' or '}'");
  EXPECT_EQ(Fault("{\"a\": .5}"), "1:7 expected a value");
  EXPECT_EQ(Fault("{\"a\": 1.}"), "1:9 expected a digit after the decimal point");
  EXPECT_EQ(Fault("{\"a\": 1e}"), "1:9 expected the digits of an exponent");
  EXPECT_EQ(Fault("{\n  \"a\": \"x\ty\"}"), "2:10 a control character in a string");
  EXPECT_EQ(Fault("{\"a\": \"\\x\"}"), "1:10 an unknown escape in a string");
  EXPECT_EQ(Fault("{\"a\": \"\\ud800\"}"), "1:14 a high surrogate without its low half");
  EXPECT_EQ(Fault("\"\xc0\xaf\""), "1:2 the text is not UTF-8");          // overlong '/'
  EXPECT_EQ(Fault("\"\xe0\x80\xaf\""), "1:2 the text is not UTF-8");      // overlong in 3 bytes
  EXPECT_EQ(Fault("\"\xf4\x90\x80\x80\""), "1:2 the text is not UTF-8");  // beyond U+10FFFF
  EXPECT_EQ(Fault("\"\xed\xa0\x80\""), "1:2 the text is not UTF-8");      // a surrogate
  EXPECT_EQ(Fault("{} {}"), "1:4 more text after the end of the design");
  EXPECT_EQ(Fault("[1, 2"), "1:6 the text ends inside a list");
  EXPECT_EQ(Fault("// note\n{}"), "1:1 expected a value");
  EXPECT_EQ(Fault("NaN"), "1:1 expected a value");
  EXPECT_EQ(Fault(std::string(40, '[') + std::string(40, ']')), "1:33 the values nest too deeply");
  EXPECT_EQ(Fault(std::string(kMostJsonDepth, '[') + std::string(kMostJsonDepth, ']')), "(parsed)");
}

}  // namespace
}  // namespace planetary::design_file
