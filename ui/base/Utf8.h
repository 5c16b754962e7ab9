// Reading UTF-8 text that may be malformed: a bad byte becomes U+FFFD, never a fault.
#pragma once

#include <cstddef>
#include <string_view>

namespace ui {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

// The code point that starts at text[pos], advancing pos past it. A byte that
// does not begin a well-formed sequence (stray continuation, overlong form,
// surrogate, value above U+10FFFF, cut-off sequence) yields U+FFFD and
// consumes that one byte only, so the rest of the text survives.
char32_t NextCodePoint(std::string_view text, std::size_t& pos);

}  // namespace ui
