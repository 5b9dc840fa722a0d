#include "platform/text/GbkCharacters.h"

#include <algorithm>

size_t GbkCharLength(std::string_view gbk, size_t start) {
  if (start >= gbk.size()) return 0;
  bool pair = start + 1 < gbk.size() && IsGbkChar(uint8_t(gbk[start]), uint8_t(gbk[start + 1]));
  return pair ? 2 : 1;
}

size_t GbkCharStart(std::string_view gbk, size_t pos) {
  if (pos >= gbk.size()) return gbk.size();
  // A byte outside the lead range always ends a character, so the nearest one
  // before pos gives a boundary from which a forward walk is unambiguous.
  size_t start = pos;
  while (start > 0 && IsGbkLeadByte(uint8_t(gbk[start - 1]))) --start;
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
