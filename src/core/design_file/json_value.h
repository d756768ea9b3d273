#pragma once
// A JSON text (RFC 8259) read into values, for the design file: strict (no comments, no
// trailing commas, UTF-8 only, no duplicate keys), bounded in depth, with the place of the first
// fault. Numbers keep the text they were written with, so that the reader converts them once,
// exactly, to the type it expects.

#include <cstddef>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace planetary::design_file {

struct JsonMember;

struct JsonValue {
  enum class Kind { kNull, kBool, kNumber, kString, kArray, kObject };
  Kind kind = Kind::kNull;
  bool boolean = false;
  std::string text;  // a number as written, or a string's UTF-8
  std::vector<JsonValue> items;
  std::vector<JsonMember> members;  // in the order written

  // The member of an object by its key; null when there is none.
  const JsonValue* Find(std::string_view key) const;
};

struct JsonMember {
  std::string key;
  JsonValue value;
};

// What kind of value this is, as a message names it: "a number", "text", "an object" …
std::string_view KindName(JsonValue::Kind kind);

struct JsonFault {
  std::size_t line = 0, column = 0;  // from 1; the column counts bytes
  std::string what;
};

// Nesting deeper than this is refused: no design needs it, and it bounds the reader's stack.
inline constexpr int kMostJsonDepth = 32;

std::variant<JsonValue, JsonFault> ParseJson(std::string_view text);

}  // namespace planetary::design_file
