#include "platform/text/GbkCharacters.h"

#include <algorithm>

bool IsFourByteChar(std::string_view text, size_t start) {
  return start + 3 < text.size() && IsGbkLeadByte(uint8_t(text[start])) && IsGb18030Digit(uint8_t(text[start + 1])) &&
         IsGbkLeadByte(uint8_t(text[start + 2])) && IsGb18030Digit(uint8_t(text[start + 3]));
}

size_t GbkCharLength(std::string_view gbk, size_t start) {
  if (start >= gbk.size()) return 0;
  if (IsFourByteChar(gbk, start)) return 4;
  bool pair = start + 1 < gbk.size() && IsGbkChar(uint8_t(gbk[start]), uint8_t(gbk[start + 1]));
  return pair ? 2 : 1;
}

// A byte outside the lead range ends a character, unless it is a digit right
// after a lead byte (the second or fourth byte of a four-byte character).
static bool SurelyEndsCharacter(std::string_view gbk, size_t at) {
  const auto b = uint8_t(gbk[at]);
  if (IsGbkLeadByte(b)) return false;
  return !IsGb18030Digit(b) || at == 0 || !IsGbkLeadByte(uint8_t(gbk[at - 1]));
}

size_t GbkCharStart(std::string_view gbk, size_t pos) {
  if (pos >= gbk.size()) return gbk.size();
  // The nearest sure end before pos gives a boundary from which a forward
  // walk is unambiguous.
  size_t start = pos;
  while (start > 0 && !SurelyEndsCharacter(gbk, start - 1)) --start;
  for (size_t next = start + GbkCharLength(gbk, start); next <= pos; next = start + GbkCharLength(gbk, start))
    start = next;
  return start;
}

size_t GbkNextCharBoundary(std::string_view gbk, size_t pos) {
  if (pos >= gbk.size()) return gbk.size();
  size_t start = GbkCharStart(gbk, pos);
  return start + GbkCharLength(gbk, start);
}

size_t GbkPrevCharBoundary(std::string_view gbk, size_t pos) {
  pos = std::min(pos, gbk.size());
  return pos == 0 ? 0 : GbkCharStart(gbk, pos - 1);
}

bool IsGbkCharBoundary(std::string_view gbk, size_t pos) {
  return pos == 0 || pos >= gbk.size() || GbkCharStart(gbk, pos) == pos;
}

size_t GbkCharCount(std::string_view gbk) {
  size_t count = 0;
  for (size_t pos = 0; pos < gbk.size(); pos += GbkCharLength(gbk, pos)) ++count;
  return count;
}
