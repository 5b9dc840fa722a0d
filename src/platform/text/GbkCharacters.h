// Character boundaries in the program's 8-bit text: GBK, with the characters
// GBK lacks in GB18030's four-byte form (see Encoding.h). A character is one
// byte, a lead byte 0x81..0xFE followed by a trail byte 0x40..0x7E or
// 0x80..0xFE, or four bytes lead, digit 0x30..0x39, lead, digit. A lead byte
// that starts neither counts as a character of its own, so every byte string
// splits into characters and no position is ever skipped.
//
// Positions are byte offsets; a position past the end is treated as the end.
// Trail bytes overlap the lead-byte range, so finding the start of a
// character from an arbitrary position reads backwards only as far as the
// last byte that surely ends a character.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

constexpr bool IsGbkLeadByte(uint8_t b) { return b >= 0x81 && b <= 0xFE; }
constexpr bool IsGbkTrailByte(uint8_t b) { return b >= 0x40 && b <= 0xFE && b != 0x7F; }
constexpr bool IsGbkChar(uint8_t lead, uint8_t trail) { return IsGbkLeadByte(lead) && IsGbkTrailByte(trail); }
constexpr bool IsGb18030Digit(uint8_t b) { return b >= 0x30 && b <= 0x39; }
// Whether the four bytes at `start` are one GB18030 four-byte character.
bool IsFourByteChar(std::string_view text, size_t start);

// Length (1, 2 or 4) of the character starting at `start`; 0 at or past the end.
size_t GbkCharLength(std::string_view gbk, size_t start);
// Start of the character that holds byte `pos`; gbk.size() at or past the end.
size_t GbkCharStart(std::string_view gbk, size_t pos);
// The boundary after the character that holds byte `pos`; gbk.size() at the end.
size_t GbkNextCharBoundary(std::string_view gbk, size_t pos);
// The boundary before `pos`: the start of the character that holds byte pos - 1; 0 at 0.
size_t GbkPrevCharBoundary(std::string_view gbk, size_t pos);
// Whether a caret may sit at `pos` (0 and the end included).
bool IsGbkCharBoundary(std::string_view gbk, size_t pos);
// Number of characters in the text.
size_t GbkCharCount(std::string_view gbk);
