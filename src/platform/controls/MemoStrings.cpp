/*
 * Presents the editor's lines as a TStrings list without copying them. Reads go straight to
 * FEditor. Every edit goes through Replace, which turns line and column positions into offsets,
 * edits the editor, then fires the list's own Changed and the memo's callback. Clear and SetText
 * skip Replace and hand the text to FSetText instead. Count hides a trailing empty line, so Insert
 * and Delete also check the editor's real LineCount.
 */
#include "platform/controls/MemoStrings.h"

#include "platform/framework/Exceptions.h"
#include "platform/framework/Published.h"

DEFINE_CLASS(TMemoStrings)

TMemoStrings::TMemoStrings(TMemoEditor& editor, std::function<void()> changed,
                           std::function<void(const std::string&)> setText)
    : FEditor(editor), FChanged(std::move(changed)), FSetText(std::move(setText)) {}

void TMemoStrings::CheckIndex(int index, int count) const {
  if (index < 0 || index >= count) throw EListError("List index out of bounds (" + std::to_string(index) + ")");
}

int TMemoStrings::Count() const {
  const int lines = FEditor.LineCount();
  // Example: the text "a\r\nb\r\n" has three editor lines and the last is empty, so Count is 2; an
  // empty text has one empty line, so Count is 0.
  return FEditor.Lines().back().empty() ? lines - 1 : lines;
}

std::string TMemoStrings::Get(int index) const {
  CheckIndex(index, Count());
  return FEditor.Lines()[size_t(index)];
}

TMemoPos TMemoStrings::LineEnd(int line) const { return {line, int(FEditor.Lines()[size_t(line)].size())}; }

void TMemoStrings::Replace(TMemoPos from, TMemoPos to, const std::string& text) {
  FEditor.Replace(FEditor.OffsetOf(from), FEditor.OffsetOf(to), text);
  Changed();
  FChanged();
}

void TMemoStrings::Put(int index, const std::string& s) {
  CheckIndex(index, Count());
  Replace({index, 0}, LineEnd(index), s);
}

void TMemoStrings::Insert(int index, const std::string& s) {
  CheckIndex(index, Count() + 1);
  // Before the last counted line, the new text and a break go in front of line index, which pushes
  // that line down.
  if (index < Count()) return Replace({index, 0}, {index, 0}, s + "\r\n");
  // An empty line added at the end counts only when a line break ends it.
  const std::string line = s.empty() ? "\r\n" : s;
  if (index == FEditor.LineCount() - 1)  // the uncounted empty last line takes it
    Replace({index, 0}, {index, 0}, line);
  else
    Replace(LineEnd(index - 1), LineEnd(index - 1), "\r\n" + line);
}

void TMemoStrings::Delete(int index) {
  CheckIndex(index, Count());
  // If another line follows, deleting from this line's start to the next line's start also removes
  // its break. The last line instead loses the break before it, and a lone line is only emptied.
  if (index + 1 < FEditor.LineCount())
    Replace({index, 0}, {index + 1, 0}, {});
  else if (index > 0)
    Replace(LineEnd(index - 1), LineEnd(index), {});
  else
    Replace({0, 0}, LineEnd(0), {});
}

void TMemoStrings::Clear() { FSetText({}); }

void TMemoStrings::SetText(const std::string& text) { FSetText(text); }
