#pragma once
// Pieces of the sentences the windows read out and copy: a shown value without its padding,
// and "name = value".

#include <string>
#include <string_view>

namespace planetary {

// The text without leading and trailing blanks (the padding of a fixed-width number).
inline std::string_view Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The value a label such as "z  = 27" shows after its "=", trimmed; empty when it shows none.
inline std::string_view ValueAfterEquals(std::string_view label) {
  const std::size_t equals = label.find('=');
  return equals == std::string_view::npos ? std::string_view() : Trimmed(label.substr(equals + 1));
}

// "name = value"; "name: none" while the label shows no value, so that an empty value does
// not read like a caption.
inline std::string NameEqualsValue(std::string_view name, std::string_view value) {
  std::string text(name);
  if (value.empty()) return text + ": none";
  text += " = ";
  text += value;
  return text;
}

}  // namespace planetary
