// Conversions between the three text encodings of the platform: GBK (8-bit
// text, the system code page), UTF-16 (wide text, std::u16string) and UTF-8
// (file names, font names, fontconfig).
//
// The 8-bit text loses no character: a character GBK lacks (𨋢, 😀) is written
// in its GB18030 form, four bytes lead, digit, lead, digit (two bytes for a
// few), and read back from it. GB18030 is a superset of GBK, so every GBK text
// keeps its bytes, and code that only knows GBK pairs passes these forms over.
//
// Conversions never throw on bad text and never drop what follows a bad spot:
// - reading GBK, a byte that does not start a valid character becomes U+FFFD and
//   reading resumes at the next byte (so a lead byte followed by a blank, a
//   digit or a line break keeps that byte); a lead byte with a trail byte that names
//   no character becomes one U+FFFD for both bytes; a lead byte at the very end
//   becomes U+FFFD;
// - reading UTF-8, every maximal ill-formed subsequence (overlong forms,
//   surrogates, truncated sequences) becomes one U+FFFD;
// - reading UTF-16, an unpaired surrogate becomes U+FFFD;
// - writing GBK, an unpaired surrogate or an ill-formed UTF-8 piece becomes '?'.
// Zero bytes and zero characters are ordinary characters and are kept.
#pragma once

#include <string>
#include <string_view>

std::u16string GbkToUtf16(std::string_view gbk);
std::string Utf16ToGbk(std::u16string_view text);
std::u16string Utf8ToUtf16(std::string_view utf8);
std::string Utf16ToUtf8(std::u16string_view text);
std::string GbkToUtf8(std::string_view gbk);
std::string Utf8ToGbk(std::string_view utf8);
