#pragma once
// Writes a JSON text as the design file has it: one member a line, indented by two blanks per
// level, UTF-8, reals as their shortest text that reads back to the same double.

#include <string>
#include <string_view>

namespace planetary::design_file {

class JsonWriter {
 public:
  JsonWriter();
  // Members of the object now open; an empty key for the document's outer object.
  void BeginObject(std::string_view key);
  void EndObject();
  void Real(std::string_view key, double value);
  void Integer(std::string_view key, long long value);
  void Bool(std::string_view key, bool value);
  void Text(std::string_view key, std::string_view value);
  void Null(std::string_view key);
  // The text, ended by a newline, once every object is closed.
  std::string Take();

 private:
  void Key(std::string_view key);
  void Quoted(std::string_view text);

  std::string out_;
  int depth_ = 0;
  bool first_ = true;  // no member yet in the object now open
};

}  // namespace planetary::design_file
