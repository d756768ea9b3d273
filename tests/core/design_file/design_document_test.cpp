// The design file's writer and reader: random documents read back bit for bit, the file's text
// as it is documented, and damaged, foreign and newer files refused with what is wrong.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <variant>

#include "core/design_file/design_document.h"
#include "random_documents.h"

namespace planetary::design_file {
namespace {

DesignDocument Read(const std::string& text) {
  std::variant<DesignDocument, std::string> read = ReadDesign(text);
  if (const std::string* fault = std::get_if<std::string>(&read)) {
    ADD_FAILURE() << *fault << "\n" << text;
    return {};
  }
  return std::get<DesignDocument>(read);
}

TEST(DesignFile, RandomDocumentsReadBackBitForBit) {
  RandomDocuments random(20270103);
  for (int i = 0; i < 2000; ++i) {
    const DesignDocument d = random.Next();
    const std::string text = WriteDesign(d);
    const DesignDocument back = Read(text);
    ASSERT_TRUE(back == d) << text;
    // The same text again: every double kept its bits, the sign of a zero included.
    ASSERT_EQ(WriteDesign(back), text);
  }
}

TEST(DesignFile, NegativeZeroAndSubnormalsKeepTheirBits) {
  DesignDocument d = RandomDocuments(1).Next();
  d.main.nS = -0.0;
  d.main.p2 = 4.9406564584124654e-324;
  d.main.t1 = 1.7976931348623157e308;
  const DesignDocument back = Read(WriteDesign(d));
  EXPECT_TRUE(std::signbit(back.main.nS));
  EXPECT_EQ(back.main.p2, 4.9406564584124654e-324);
  EXPECT_EQ(back.main.t1, 1.7976931348623157e308);
}

// The text as docs/design-file.md shows it: the format's name and version first, shortest
// round-trip numbers, the groups by name.
TEST(DesignFile, TextOfTheStartState) {
  DesignDocument d = RandomDocuments(1).Next();
  d.main = MainState{};
  d.selection.reset();
  d.sheet.reset();
  d.main.p1 = d.main.pU = 80;
  d.main.n1 = 13000;
  d.main.nU = 3250;
  d.main.nS = 9750;
  d.main.t1 = 58.76490206;
  const std::string text = WriteDesign(d);
  EXPECT_EQ(text.rfind("{\n  \"format\": \"planetary-design\",\n  \"formatVersion\": 1,\n", 0), 0u)
      << text;
  EXPECT_NE(text.find("\n    \"T1\": 58.76490206,\n"), std::string::npos) << text;
  EXPECT_NE(text.find("\n    \"lastEntry\": \"P1\",\n"), std::string::npos) << text;
  EXPECT_NE(text.find("\n  \"selection\": null,\n  \"sheet\": null\n}\n"), std::string::npos)
      << text;
}

struct Damage {
  const char* name;
  const char* from;  // replaced in the text of a saved document
  const char* to;
  const char* message;
};

void PrintTo(const Damage& d, std::ostream* os) {
  *os << d.name;
}

class DamagedFile : public testing::TestWithParam<Damage> {};

DesignDocument Saved() {
  RandomDocuments random(7);
  DesignDocument d = random.Next();
  d.main = MainState{};
  d.main.lastEntry = kP1;
  d.main.p1 = 80;
  d.inputs.Mn = 2;
  d.inputs.K = 3;
  while (!d.selection || !d.sheet) {
    const DesignDocument more = random.Next();
    d.selection = more.selection;
    d.sheet = more.sheet;
  }
  d.selection->set.Z1 = 27;
  return d;
}

TEST_P(DamagedFile, IsRefusedWithWhatIsWrong) {
  std::string text = WriteDesign(Saved());
  const std::string from = GetParam().from;
  const std::size_t at = text.find(from);
  ASSERT_NE(at, std::string::npos) << from << "\n" << text;
  text.replace(at, from.size(), GetParam().to);
  const std::variant<DesignDocument, std::string> read = ReadDesign(text);
  ASSERT_TRUE(std::holds_alternative<std::string>(read)) << text;
  EXPECT_EQ(std::get<std::string>(read), GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(
    Damages, DamagedFile,
    testing::Values(
        Damage{"wrong_type_text_for_a_whole_number", "\"version\": 3", "\"version\": \"3\"",
               "main.version: expected a whole number, found text."},
        Damage{"wrong_type_group_for_a_number", "\"P1\": 80", "\"P1\": {}",
               "main.P1: expected a number, found a group of values."},
        Damage{"fraction_for_a_whole_number", "\"z1\": 27", "\"z1\": 27.5",
               "selection.z1: expected a whole number, found 27.5."},
        Damage{"number_beyond_the_doubles", "\"P1\": 80", "\"P1\": 1e400",
               "main.P1: the number 1e400 is out of the range of doubles."},
        Damage{"whole_number_beyond_int", "\"K\": 3", "\"K\": 99999999999",
               "design.K: the number 99999999999 is out of the range of integers."},
        Damage{"negative_power", "\"P1\": 80", "\"P1\": -80",
               "main.P1: a power, speed or torque is a magnitude of zero or more."},
        Damage{"ratio_outside_its_range", "\"ratio\": 4", "\"ratio\": 1.5",
               "main.ratio: the ratio lies outside the admissible range of version 3."},
        Damage{"design_input_its_field_refuses", "\"Mn\": 2", "\"Mn\": 0",
               "design.Mn: 0 is refused: Normal module must be greater than 0."},
        Damage{"sheet_input_its_field_refuses", "\"grade\": ", "\"grade\": 13, \"x\": ",
               "sheet.grade: 13 is refused: The accuracy grade must be a whole number from 5 "
               "to 12."},
        Damage{"version_out_of_range", "\"version\": 3", "\"version\": 16",
               "main.version: a version is 1 to 15."},
        Damage{"boxes_of_another_version", "\"1\": false", "\"1\": true",
               "main.differentialInputs: the boxes do not give version 3."},
        Damage{"missing_value", "\"P2\": 0,", "", "main.P2 is missing."},
        Damage{"newer_format", "\"formatVersion\": 1", "\"formatVersion\": 2",
               "The design was written by a newer version of the program (format 2; this one "
               "reads format 1)."},
        Damage{"foreign_format", "planetary-design", "other-design",
               "The file is no design of this program (no \"format\": \"planetary-design\")."},
        Damage{"duplicate_key", "\"P2\": 0,", "\"P2\": 0, \"P2\": 1,",
               "The file is no JSON text: line 10, column 18: the key \"P2\" appears twice."},
        Damage{"trailing_comma", "\"P2\": 0,", "\"P2\": 0,,",
               "The file is no JSON text: line 10, column 13: expected a key in double quotes."}),
    [](const testing::TestParamInfo<Damage>& info) { return info.param.name; });

TEST(DamagedFile, TruncatedAnywhereIsRefused) {
  const std::string text = WriteDesign(Saved());
  for (std::size_t size = 0; size + 1 < text.size(); ++size) {
    const std::variant<DesignDocument, std::string> read = ReadDesign(text.substr(0, size));
    ASSERT_TRUE(std::holds_alternative<std::string>(read)) << size;
    ASSERT_EQ(std::get<std::string>(read).rfind("The file is no JSON text: line ", 0), 0u)
        << std::get<std::string>(read);
  }
}

TEST(DamagedFile, NotJsonAtAll) {
  EXPECT_EQ(std::get<std::string>(ReadDesign("")),
            "The file is no JSON text: line 1, column 1: the text ends where a value should "
            "follow.");
  EXPECT_EQ(std::get<std::string>(ReadDesign("PK\x03\x04 zip")),
            "The file is no JSON text: line 1, column 1: expected a value.");
  EXPECT_EQ(std::get<std::string>(ReadDesign("[1, 2]")), "The file holds no design.");
  EXPECT_EQ(
      std::get<std::string>(ReadDesign("{\"format\": \"planetary-design\", \"a\": \"\xff\"}")),
      "The file is no JSON text: line 1, column 38: the text is not UTF-8.");
}

}  // namespace
}  // namespace planetary::design_file
