// A strict recursive-descent JSON reader.

#include "core/design_file/json_value.h"

#include <cstdint>
#include <unordered_set>

namespace planetary::design_file {
namespace {

class Parser {
 public:
  explicit Parser(std::string_view text) : s_(text) {}

  std::variant<JsonValue, JsonFault> Document() {
    // A byte order mark is no part of JSON text, but editors write one.
    if (s_.substr(0, 3) == "\xEF\xBB\xBF") at_ = 3;
    JsonValue value;
    if (!Value(value, 0)) return fault_;
    SkipBlanks();
    if (at_ != s_.size()) return Fault("more text after the end of the design");
    return value;
  }

 private:
  bool Fail(std::string what) {
    fault_ = Fault(std::move(what));
    return false;
  }
  JsonFault Fault(std::string what) const {
    JsonFault f;
    f.line = 1;
    f.column = 1;
    for (std::size_t i = 0; i < at_ && i < s_.size(); ++i) {
      if (s_[i] == '\n') {
        ++f.line;
        f.column = 1;
      } else {
        ++f.column;
      }
    }
    f.what = std::move(what);
    return f;
  }
  bool AtEnd() const { return at_ >= s_.size(); }
  char Peek() const { return AtEnd() ? '\0' : s_[at_]; }
  void SkipBlanks() {
    while (!AtEnd() && (s_[at_] == ' ' || s_[at_] == '\t' || s_[at_] == '\n' || s_[at_] == '\r')) {
      ++at_;
    }
  }
  bool Literal(std::string_view word) {
    if (s_.substr(at_, word.size()) != word) return Fail("expected a value");
    at_ += word.size();
    return true;
  }

  bool Value(JsonValue& v, int depth) {
    SkipBlanks();
    if (AtEnd()) return Fail("the text ends where a value should follow");
    switch (Peek()) {
      case '{':
        return Object(v, depth + 1);
      case '[':
        return Array(v, depth + 1);
      case '"':
        v.kind = JsonValue::Kind::kString;
        return String(v.text);
      case 't':
        v.kind = JsonValue::Kind::kBool;
        v.boolean = true;
        return Literal("true");
      case 'f':
        v.kind = JsonValue::Kind::kBool;
        return Literal("false");
      case 'n':
        v.kind = JsonValue::Kind::kNull;
        return Literal("null");
      default:
        v.kind = JsonValue::Kind::kNumber;
        return Number(v.text);
    }
  }

  bool Object(JsonValue& v, int depth) {
    if (depth > kMostJsonDepth) return Fail("the values nest too deeply");
    v.kind = JsonValue::Kind::kObject;
    ++at_;
    SkipBlanks();
    if (Peek() == '}') {
      ++at_;
      return true;
    }
    std::unordered_set<std::string> keys;
    for (;;) {
      SkipBlanks();
      if (AtEnd()) return Fail("the text ends inside an object");
      if (Peek() != '"') return Fail("expected a key in double quotes");
      std::string key;
      if (!String(key)) return false;
      if (!keys.insert(key).second) return Fail("the key \"" + key + "\" appears twice");
      SkipBlanks();
      if (Peek() != ':') return Fail(AtEnd() ? "the text ends inside an object" : "expected ':'");
      ++at_;
      JsonValue member;
      if (!Value(member, depth)) return false;
      v.members.push_back({std::move(key), std::move(member)});
      SkipBlanks();
      if (Peek() == ',') {
        ++at_;
        continue;
      }
      if (Peek() == '}') {
        ++at_;
        return true;
      }
      return Fail(AtEnd() ? "the text ends inside an object" : "expected ',' or '}'");
    }
  }

  bool Array(JsonValue& v, int depth) {
    if (depth > kMostJsonDepth) return Fail("the values nest too deeply");
    v.kind = JsonValue::Kind::kArray;
    ++at_;
    SkipBlanks();
    if (Peek() == ']') {
      ++at_;
      return true;
    }
    for (;;) {
      JsonValue item;
      if (!Value(item, depth)) return false;
      v.items.push_back(std::move(item));
      SkipBlanks();
      if (Peek() == ',') {
        ++at_;
        continue;
      }
      if (Peek() == ']') {
        ++at_;
        return true;
      }
      return Fail(AtEnd() ? "the text ends inside a list" : "expected ',' or ']'");
    }
  }

  static bool Digit(char c) { return c >= '0' && c <= '9'; }

  bool Number(std::string& text) {
    const std::size_t start = at_;
    if (Peek() == '-') ++at_;
    if (Peek() == '0') {
      ++at_;
    } else if (Digit(Peek())) {
      while (Digit(Peek())) ++at_;
    } else {
      return Fail("expected a value");
    }
    if (Peek() == '.') {
      ++at_;
      if (!Digit(Peek())) return Fail("expected a digit after the decimal point");
      while (Digit(Peek())) ++at_;
    }
    if (Peek() == 'e' || Peek() == 'E') {
      ++at_;
      if (Peek() == '+' || Peek() == '-') ++at_;
      if (!Digit(Peek())) return Fail("expected the digits of an exponent");
      while (Digit(Peek())) ++at_;
    }
    text.assign(s_.substr(start, at_ - start));
    return true;
  }

  static void AppendUtf8(std::string& out, std::uint32_t c) {
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (c < 0x800) {
      out += static_cast<char>(0xC0 | (c >> 6));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      out += static_cast<char>(0xE0 | (c >> 12));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (c >> 18));
      out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
  }

  bool Hex4(std::uint32_t& c) {
    c = 0;
    for (int i = 0; i < 4; ++i) {
      const char h = Peek();
      std::uint32_t d = 0;
      if (h >= '0' && h <= '9') {
        d = static_cast<std::uint32_t>(h - '0');
      } else if (h >= 'a' && h <= 'f') {
        d = static_cast<std::uint32_t>(h - 'a' + 10);
      } else if (h >= 'A' && h <= 'F') {
        d = static_cast<std::uint32_t>(h - 'A' + 10);
      } else {
        return Fail("expected four hexadecimal digits after \\u");
      }
      c = c * 16 + d;
      ++at_;
    }
    return true;
  }

  bool Escape(std::string& out) {
    const char e = Peek();
    ++at_;
    switch (e) {
      case '"':
      case '\\':
      case '/':
        out += e;
        return true;
      case 'b':
        out += '\b';
        return true;
      case 'f':
        out += '\f';
        return true;
      case 'n':
        out += '\n';
        return true;
      case 'r':
        out += '\r';
        return true;
      case 't':
        out += '\t';
        return true;
      case 'u': {
        std::uint32_t c = 0;
        if (!Hex4(c)) return false;
        if (c >= 0xDC00 && c <= 0xDFFF) return Fail("a lone low surrogate in \\u");
        if (c >= 0xD800 && c <= 0xDBFF) {
          std::uint32_t low = 0;
          if (s_.substr(at_, 2) != "\\u") return Fail("a high surrogate without its low half");
          at_ += 2;
          if (!Hex4(low)) return false;
          if (low < 0xDC00 || low > 0xDFFF) return Fail("a high surrogate without its low half");
          c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
        }
        AppendUtf8(out, c);
        return true;
      }
      default:
        return Fail("an unknown escape in a string");
    }
  }

  // One UTF-8 character of a string as it stands; false on bytes that are no UTF-8.
  bool Utf8(std::string& out) {
    const auto lead = static_cast<unsigned char>(Peek());
    int more = 0;
    std::uint32_t c = 0;
    if (lead < 0x80) {
      more = 0;
      c = lead;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
      more = 1;
      c = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      more = 2;
      c = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      more = 3;
      c = lead & 0x07;
    } else {
      return Fail("the text is not UTF-8");
    }
    const std::size_t start = at_;
    ++at_;
    for (int i = 0; i < more; ++i) {
      const auto next = static_cast<unsigned char>(Peek());
      if (AtEnd() || (next & 0xC0) != 0x80) return Fail("the text is not UTF-8");
      c = (c << 6) | (next & 0x3F);
      ++at_;
    }
    // Overlong forms, surrogates and code points beyond Unicode.
    static constexpr std::uint32_t kLeast[] = {0, 0x80, 0x800, 0x10000};
    if (c < kLeast[more] || (c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) {
      at_ = start;
      return Fail("the text is not UTF-8");
    }
    out.append(s_.substr(start, at_ - start));
    return true;
  }

  bool String(std::string& out) {
    ++at_;  // the opening quote
    for (;;) {
      if (AtEnd()) return Fail("the text ends inside a string");
      const char c = Peek();
      if (c == '"') {
        ++at_;
        return true;
      }
      if (static_cast<unsigned char>(c) < 0x20) return Fail("a control character in a string");
      if (c == '\\') {
        ++at_;
        if (AtEnd()) return Fail("the text ends inside a string");
        if (!Escape(out)) return false;
      } else if (!Utf8(out)) {
        return false;
      }
    }
  }

  std::string_view s_;
  std::size_t at_ = 0;
  JsonFault fault_;
};

}  // namespace

const JsonValue* JsonValue::Find(std::string_view key) const {
  for (const JsonMember& member : members) {
    if (member.key == key) return &member.value;
  }
  return nullptr;
}

std::string_view KindName(JsonValue::Kind kind) {
  switch (kind) {
    case JsonValue::Kind::kNull:
      return "null";
    case JsonValue::Kind::kBool:
      return "true or false";
    case JsonValue::Kind::kNumber:
      return "a number";
    case JsonValue::Kind::kString:
      return "text";
    case JsonValue::Kind::kArray:
      return "a list";
    case JsonValue::Kind::kObject:
      return "a group of values";
  }
  return {};
}

std::variant<JsonValue, JsonFault> ParseJson(std::string_view text) {
  return Parser(text).Document();
}

}  // namespace planetary::design_file
