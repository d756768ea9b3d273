#pragma once
// What both windows share in talking to the user: the titles of the message boxes and the
// key that confirms a field.

#include <string_view>

namespace planetary {

inline constexpr std::string_view kErrorTitle = "  Error !";
inline constexpr std::string_view kInfoTitle = "  Info !";

// Enter, as the key-press handlers receive it.
inline constexpr char kEnterKey = 13;

}  // namespace planetary
