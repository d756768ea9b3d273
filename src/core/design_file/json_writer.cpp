// The design file's JSON writer.

#include "core/design_file/json_writer.h"

#include <cstdio>

#include "core/gear/number_text.h"

namespace planetary::design_file {

JsonWriter::JsonWriter() = default;

void JsonWriter::Key(std::string_view key) {
  if (depth_ == 0) return;
  if (!first_) out_ += ',';
  out_ += '\n';
  out_.append(static_cast<std::size_t>(depth_) * 2, ' ');
  Quoted(key);
  out_ += ": ";
  first_ = false;
}

void JsonWriter::Quoted(std::string_view text) {
  out_ += '"';
  for (const char c : text) {
    switch (c) {
      case '"':
        out_ += "\\\"";
        break;
      case '\\':
        out_ += "\\\\";
        break;
      case '\n':
        out_ += "\\n";
        break;
      case '\t':
        out_ += "\\t";
        break;
      default:
        if (static_cast<unsigned char>(c) < 0x20) {
          char escaped[8];
          std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
          out_ += escaped;
        } else {
          out_ += c;
        }
    }
  }
  out_ += '"';
}

void JsonWriter::BeginObject(std::string_view key) {
  Key(key);
  out_ += '{';
  ++depth_;
  first_ = true;
}

void JsonWriter::EndObject() {
  --depth_;
  if (!first_) {
    out_ += '\n';
    out_.append(static_cast<std::size_t>(depth_) * 2, ' ');
  }
  out_ += '}';
  first_ = false;
}

void JsonWriter::Real(std::string_view key, double value) {
  Key(key);
  out_ += ShortestText(value);
}

void JsonWriter::Integer(std::string_view key, long long value) {
  Key(key);
  out_ += std::to_string(value);
}

void JsonWriter::Bool(std::string_view key, bool value) {
  Key(key);
  out_ += value ? "true" : "false";
}

void JsonWriter::Text(std::string_view key, std::string_view value) {
  Key(key);
  Quoted(value);
}

void JsonWriter::Null(std::string_view key) {
  Key(key);
  out_ += "null";
}

std::string JsonWriter::Take() {
  out_ += '\n';
  return std::move(out_);
}

}  // namespace planetary::design_file
