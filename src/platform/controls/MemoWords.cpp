#include "platform/controls/MemoWords.h"

#include "platform/text/GbkCharacters.h"

#include <algorithm>
#include <cctype>
#include <vector>

namespace {

// The line's characters walked once from its start: reading backwards in GBK
// would have to rescan long runs of double-byte text for every step.
class TCharacters {
public:
  explicit TCharacters(std::string_view line) : FLine(line) {
    for (size_t pos = 0; pos < line.size(); pos += GbkCharLength(line, pos)) FStarts.push_back(int(pos));
    FStarts.push_back(int(line.size()));
  }

  int Count() const { return int(FStarts.size()) - 1; }
  int Start(int index) const { return FStarts[size_t(index)]; }
  // The index of the character holding byte `column` (Count() at the end).
  int IndexAt(int column) const {
    return int(std::upper_bound(FStarts.begin(), FStarts.end(), column) - FStarts.begin()) - 1;
  }
  TMemoCharClass ClassOf(int index) const {
    return MemoCharClass(FLine.substr(size_t(Start(index)), size_t(Start(index + 1) - Start(index))));
  }
  // The first index of the run of `cls` that ends before index `end`.
  int RunStartBefore(int end, TMemoCharClass cls) const {
    while (end > 0 && ClassOf(end - 1) == cls) --end;
    return end;
  }
  // The index after the run of `cls` that starts at `start`.
  int RunEndFrom(int start, TMemoCharClass cls) const {
    while (start < Count() && ClassOf(start) == cls) ++start;
    return start;
  }

private:
  std::string_view FLine;
  std::vector<int> FStarts;
};

}  // namespace

TMemoCharClass MemoCharClass(std::string_view character) {
  const auto first = uint8_t(character.empty() ? ' ' : character[0]);
  if (character.size() == 4) return TMemoCharClass::Ideograph;  // a character GBK lacks
  if (character.size() == 2) return first >= 0xA1 && first <= 0xA9 ? TMemoCharClass::Symbol : TMemoCharClass::Ideograph;
  if (first == ' ' || first == '\t') return TMemoCharClass::Blank;
  if (first >= 0x80 || first == '_' || std::isalnum(first)) return TMemoCharClass::Word;
  return TMemoCharClass::Punctuation;
}

TMemoSpan MemoWordAt(std::string_view line, int column) {
  const TCharacters chars(line);
  if (chars.Count() == 0) return {0, 0};
  const int index = std::min(chars.IndexAt(column), chars.Count() - 1);
  const TMemoCharClass cls = chars.ClassOf(index);
  return {chars.Start(chars.RunStartBefore(index, cls)), chars.Start(chars.RunEndFrom(index, cls))};
}

int MemoNextWordStart(std::string_view line, int column) {
  const TCharacters chars(line);
  const int index = chars.IndexAt(column);
  if (index >= chars.Count()) return int(line.size());
  const int afterRun = chars.RunEndFrom(index, chars.ClassOf(index));
  return chars.Start(chars.RunEndFrom(afterRun, TMemoCharClass::Blank));
}

int MemoPrevWordStart(std::string_view line, int column) {
  const TCharacters chars(line);
  const int index = chars.RunStartBefore(chars.IndexAt(column), TMemoCharClass::Blank);
  if (index == 0) return 0;
  return chars.Start(chars.RunStartBefore(index, chars.ClassOf(index - 1)));
}
