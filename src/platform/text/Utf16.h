// Code points in UTF-16 text. An unpaired surrogate reads as U+FFFD one unit
// long, so walking a string by Length always ends and never splits a pair.
#pragma once

#include <cstddef>
#include <string_view>

constexpr char32_t REPLACEMENT_CHARACTER = 0xFFFD;

constexpr bool IsHighSurrogate(char16_t u) { return u >= 0xD800 && u <= 0xDBFF; }
constexpr bool IsLowSurrogate(char16_t u) { return u >= 0xDC00 && u <= 0xDFFF; }

struct TCodePoint {
  char32_t Value = 0;
  size_t Length = 0;  // in UTF-16 units: 1 or 2, 0 at or past the end
};

constexpr TCodePoint CodePointAt(std::u16string_view text, size_t pos) {
  if (pos >= text.size()) return {};
  char16_t first = text[pos];
  if (IsHighSurrogate(first) && pos + 1 < text.size() && IsLowSurrogate(text[pos + 1]))
    return {0x10000 + ((char32_t(first) - 0xD800) << 10) + (char32_t(text[pos + 1]) - 0xDC00), 2};
  if (IsHighSurrogate(first) || IsLowSurrogate(first)) return {REPLACEMENT_CHARACTER, 1};
  return {first, 1};
}
