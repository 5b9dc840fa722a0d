/*
 * Holds the memo's text as lines stored without their breaks, together with a caret and an anchor
 * given as line and column positions, an undo history, and a row layout that is told which lines
 * changed. Incoming text is first changed to CR LF breaks and then split, so byte offsets count
 * every break as two. Edits go through Edit, which records an undo entry, and then Apply, which
 * splices the lines and updates the layout. SetText and Replace clear the history. Caret moves go
 * through SetCaret, which ends the current undo run; Edit places the caret itself, so a run of
 * typing can continue.
 */
#include "platform/controls/MemoEditor.h"

#include "platform/controls/MemoWords.h"
#include "platform/text/GbkCharacters.h"

#include <algorithm>

namespace {

constexpr std::string_view LineBreak = "\r\n";

// Splits text whose line breaks are all CR LF.
std::vector<std::string> SplitNormalized(std::string_view text) {
  std::vector<std::string> pieces;
  size_t start = 0;
  for (size_t found; (found = text.find(LineBreak, start)) != std::string_view::npos; start = found + 2)
    pieces.emplace_back(text.substr(start, found - start));
  pieces.emplace_back(text.substr(start));
  return pieces;
}

}  // namespace

std::string NormalizeLineBreaks(std::string_view text) {
  std::string result;
  result.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\r' || c == '\n') {
      result += LineBreak;
      // A lone CR, a lone LF and a CR LF pair each become one CR LF, so "a\rb\nc\r\n" turns into
      // "a\r\nb\r\nc\r\n".
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      result += c;
    }
  }
  return result;
}

TMemoEditor::TMemoEditor() = default;

// --- text

std::string TMemoEditor::Text() const { return TextBetween({0, 0}, EndPosition()); }

int TMemoEditor::TextLength() const {
  // N lines have N-1 breaks of two bytes each, so the lines "ab" and "c" give 2 + 2 + 1 = 5.
  int length = 2 * (LineCount() - 1);
  for (const std::string& line : FLines) length += int(line.size());
  return length;
}

void TMemoEditor::SetText(std::string_view text) {
  const int oldCount = LineCount();
  FLines = SplitNormalized(NormalizeLineBreaks(text));
  // The layout is told that all the old lines were replaced by the new ones, whatever their
  // counts.
  FLayout.Splice(0, oldCount, LineCount());
  FCaret = FAnchor = {0, 0};
  FCaretAtRowEnd = false;
  FGoalX = -1;
  // New text starts with the caret at the beginning and with no history to undo.
  FUndo.Clear();
}

void TMemoEditor::Replace(int fromOffset, int toOffset, std::string_view text) {
  TMemoPos from = PositionOf(fromOffset), to = PositionOf(toOffset);
  if (to < from) std::swap(from, to);
  Edit(from, to, NormalizeLineBreaks(text), TMemoEditKind::Other);
  FUndo.Clear();  // what the program writes is not the user's to take back
}

std::string TMemoEditor::TextBetween(TMemoPos from, TMemoPos to) const {
  // Within one line, only the column range is taken; across lines, each break in between is
  // rebuilt as CR LF.
  if (from.Line == to.Line) return FLines[size_t(from.Line)].substr(size_t(from.Column), size_t(to.Column - from.Column));
  std::string text = FLines[size_t(from.Line)].substr(size_t(from.Column));
  for (int line = from.Line + 1; line < to.Line; ++line) (text += LineBreak) += FLines[size_t(line)];
  (text += LineBreak) += std::string_view(FLines[size_t(to.Line)]).substr(0, size_t(to.Column));
  return text;
}

// --- positions

int TMemoEditor::OffsetOf(TMemoPos pos) const {
  int offset = 0;
  // Each earlier line adds its length plus 2 for its break.
  for (int line = 0; line < pos.Line; ++line) offset += int(FLines[size_t(line)].size()) + 2;
  return offset + pos.Column;
}

TMemoPos TMemoEditor::PositionOf(int offset) const {
  offset = std::max(offset, 0);
  for (int line = 0; line < LineCount(); ++line) {
    const int length = int(FLines[size_t(line)].size());
    // An offset inside a line is snapped to a character start.
    if (offset <= length) return Snap({line, offset});
    if (offset < length + 2) return {line, length};
    offset -= length + 2;
  }
  // Offsets past the end give the end of the text.
  return EndPosition();
}

TMemoPos TMemoEditor::EndPosition() const { return {LineCount() - 1, int(FLines.back().size())}; }

TMemoPos TMemoEditor::Snap(TMemoPos pos) const {
  pos.Line = std::clamp(pos.Line, 0, LineCount() - 1);
  const std::string& line = FLines[size_t(pos.Line)];
  // The line and column are clamped first, and then the column is passed to GbkCharStart, so a
  // snapped position is never inside a two- or four-byte character.
  pos.Column = int(GbkCharStart(line, size_t(std::clamp(pos.Column, 0, int(line.size())))));
  return pos;
}

// --- caret and selection

std::string TMemoEditor::SelText() const { return TextBetween(SelectionStart(), SelectionEnd()); }

void TMemoEditor::Select(int anchorOffset, int caretOffset) {
  FGoalX = -1;
  SetCaret(PositionOf(anchorOffset), TMemoSelect::Collapse);
  // The anchor is placed first and the caret second, so the caret offset may come before the
  // anchor and the selection then runs backwards.
  SetCaret(PositionOf(caretOffset), TMemoSelect::Extend);
}

void TMemoEditor::SelectAll() { Select(0, TextLength()); }

void TMemoEditor::SelectWordAt(TMemoPos pos) {
  pos = Snap(pos);
  const TMemoSpan word = MemoWordAt(FLines[size_t(pos.Line)], pos.Column);
  FGoalX = -1;
  SetCaret({pos.Line, word.Start}, TMemoSelect::Collapse);
  SetCaret({pos.Line, word.End}, TMemoSelect::Extend);
}

void TMemoEditor::MoveCaretTo(const TMemoLayout::THit& hit, TMemoSelect select) {
  FGoalX = -1;
  SetCaret(Snap(hit.Pos), select, hit.AtRowEnd);
}

void TMemoEditor::SetCaret(TMemoPos pos, TMemoSelect select, bool atRowEnd) {
  FCaret = pos;
  if (select == TMemoSelect::Collapse) FAnchor = pos;
  FCaretAtRowEnd = atRowEnd;
  // Every caret placement ends the undo run, so typing after a move starts a new undo step.
  FUndo.BreakRun();
}

void TMemoEditor::Move(TMemoMove move, TMemoSelect select) {
  const bool vertical = move == TMemoMove::RowUp || move == TMemoMove::RowDown || move == TMemoMove::PageUp ||
                        move == TMemoMove::PageDown;
  // A move other than up or down forgets the goal x, so the next vertical move starts from the new
  // caret position.
  if (!vertical) FGoalX = -1;
  const bool collapsing = select == TMemoSelect::Collapse && HasSelection();
  switch (move) {
    case TMemoMove::CharLeft:
      // With a selection, Left or Right without Shift collapses to that edge of the selection
      // instead of moving a character.
      SetCaret(collapsing ? SelectionStart() : CharLeftOf(FCaret), select);
      break;
    case TMemoMove::CharRight:
      SetCaret(collapsing ? SelectionEnd() : CharRightOf(FCaret), select);
      break;
    case TMemoMove::WordLeft:
      SetCaret(WordLeftOf(FCaret), select);
      break;
    case TMemoMove::WordRight:
      SetCaret(WordRightOf(FCaret), select);
      break;
    case TMemoMove::RowHome:
      MoveToRowEdge(false, select);
      break;
    case TMemoMove::RowEnd:
      MoveToRowEdge(true, select);
      break;
    case TMemoMove::TextHome:
      SetCaret({0, 0}, select);
      break;
    case TMemoMove::TextEnd:
      SetCaret(EndPosition(), select);
      break;
    case TMemoMove::RowUp:
      MoveVertically(-1, select);
      break;
    case TMemoMove::RowDown:
      MoveVertically(1, select);
      break;
    case TMemoMove::PageUp:
      MoveVertically(-FPageRows, select);
      break;
    case TMemoMove::PageDown:
      MoveVertically(FPageRows, select);
      break;
  }
}

TMemoPos TMemoEditor::CharLeftOf(TMemoPos pos) const {
  // At column 0 the caret steps to the end of the previous line, so the CR LF counts as one step.
  if (pos.Column > 0) return {pos.Line, int(GbkPrevCharBoundary(FLines[size_t(pos.Line)], size_t(pos.Column)))};
  if (pos.Line > 0) return {pos.Line - 1, int(FLines[size_t(pos.Line - 1)].size())};
  return pos;
}

TMemoPos TMemoEditor::CharRightOf(TMemoPos pos) const {
  const std::string& line = FLines[size_t(pos.Line)];
  if (pos.Column < int(line.size())) return {pos.Line, pos.Column + int(GbkCharLength(line, size_t(pos.Column)))};
  if (pos.Line + 1 < LineCount()) return {pos.Line + 1, 0};
  return pos;
}

TMemoPos TMemoEditor::WordLeftOf(TMemoPos pos) const {
  // At either edge of a line, a word move crosses the break just as a character move does.
  if (pos.Column == 0) return CharLeftOf(pos);
  return {pos.Line, MemoPrevWordStart(FLines[size_t(pos.Line)], pos.Column)};
}

TMemoPos TMemoEditor::WordRightOf(TMemoPos pos) const {
  const std::string& line = FLines[size_t(pos.Line)];
  if (pos.Column == int(line.size())) return CharRightOf(pos);
  return {pos.Line, MemoNextWordStart(line, pos.Column)};
}

void TMemoEditor::MoveToRowEdge(bool end, TMemoSelect select) {
  const TMemoRow row = FLayout.Row(CaretRow());
  if (end)
    SetCaret({row.Line, row.End}, select, !row.LastOfLine);
  else
    SetCaret({row.Line, row.Start}, select);
}

void TMemoEditor::MoveVertically(int rows, TMemoSelect select) {
  // The goal x survives a series of vertical moves, so passing through a short row does not pull
  // the caret left for good. From x 120, through a row 40 px wide, and back onto a long row, the
  // caret returns to x 120.
  if (FGoalX < 0) FGoalX = CaretX();
  // The target is clamped to the first and last rows, so PageUp near the top stops on row 0.
  const int target = std::clamp(CaretRow() + rows, 0, FLayout.RowCount() - 1);
  const TMemoLayout::THit hit = FLayout.HitTest(target, FGoalX);
  SetCaret(hit.Pos, select, hit.AtRowEnd);
}

// --- editing

std::string TMemoEditor::FitToLimit(std::string text, int removing) const {
  // A limit of 0 means no limit.
  if (FMaxLength == 0) return text;
  // The room counts the bytes left once the replaced text is gone: with a limit of 10, a length of
  // 8 and 3 bytes replaced, room is 5.
  const int room = FMaxLength - (TextLength() - removing);
  if (room >= int(text.size())) return text;
  if (room <= 0) return {};
  // The cut moves back to a character start, so a two- or four-byte character is never split at
  // the limit.
  size_t cut = GbkCharStart(text, size_t(room));
  if (cut > 0 && text[cut - 1] == '\r' && text[cut] == '\n') --cut;  // never half a line break
  text.resize(cut);
  return text;
}

bool TMemoEditor::ReplaceSelection(std::string_view text, TMemoEditKind kind) {
  std::string fitted = FitToLimit(NormalizeLineBreaks(text), SelLength());
  // Returns false when the limit trimmed the text to nothing, or when empty text would replace an
  // empty selection. Empty text over a selection still deletes it.
  if (fitted.empty() && (!text.empty() || !HasSelection())) return false;
  Edit(SelectionStart(), SelectionEnd(), std::move(fitted), kind);
  return true;
}

bool TMemoEditor::DeleteBackward() {
  if (HasSelection()) return DeleteSelection();
  const TMemoPos from = CharLeftOf(FCaret);
  // At the very start of the text there is nothing before the caret to delete.
  if (from == FCaret) return false;
  Edit(from, FCaret, {}, TMemoEditKind::Backspace);
  return true;
}

bool TMemoEditor::DeleteForward() {
  if (HasSelection()) return DeleteSelection();
  const TMemoPos to = CharRightOf(FCaret);
  if (to == FCaret) return false;
  Edit(FCaret, to, {}, TMemoEditKind::DeleteForward);
  return true;
}

bool TMemoEditor::DeleteWordBackward() {
  if (HasSelection()) return DeleteSelection();
  const TMemoPos from = WordLeftOf(FCaret);
  if (from == FCaret) return false;
  Edit(from, FCaret, {}, TMemoEditKind::Other);
  return true;
}

bool TMemoEditor::DeleteSelection() {
  if (!HasSelection()) return false;
  Edit(SelectionStart(), SelectionEnd(), {}, TMemoEditKind::Other);
  return true;
}

bool TMemoEditor::Undo() {
  if (!FUndo.CanUndo()) return false;
  const TMemoEdit edit = FUndo.Pop();
  // The recorded bytes are exactly what lies there now, so the raw offsets are
  // used: snapping could miss a byte that joined a neighbour into one character.
  const TMemoPos from = RawPositionOf(edit.Offset);
  // The inserted bytes begin at edit.Offset, so their end is that offset plus their length;
  // putting Removed back there restores the earlier text, and Select restores the earlier
  // selection.
  const TMemoPos to = RawPositionOf(edit.Offset + int(edit.Inserted.size()));
  Apply(from, to, edit.Removed);
  Select(edit.AnchorBefore, edit.CaretBefore);
  return true;
}

TMemoPos TMemoEditor::RawPositionOf(int offset) const {
  int line = 0;
  while (line + 1 < LineCount() && offset > int(FLines[size_t(line)].size())) offset -= int(FLines[size_t(line++)].size()) + 2;
  return {line, std::clamp(offset, 0, int(FLines[size_t(line)].size()))};
}

void TMemoEditor::Edit(TMemoPos from, TMemoPos to, std::string text, TMemoEditKind kind) {
  TMemoEdit edit;
  // The offsets, the removed text and the old caret are all taken before Apply, because Apply
  // changes the lines they are measured against.
  edit.Offset = OffsetOf(from);
  edit.Removed = TextBetween(from, to);
  edit.AnchorBefore = OffsetOf(FAnchor);
  edit.CaretBefore = OffsetOf(FCaret);
  edit.Kind = kind;
  const TMemoPos end = Apply(from, to, text);
  edit.Inserted = std::move(text);
  // Not through SetCaret: placing the caret after an edit must not end the run.
  FCaret = FAnchor = Snap(end);
  FCaretAtRowEnd = false;
  FGoalX = -1;
  FUndo.Record(std::move(edit));
}

TMemoPos TMemoEditor::Apply(TMemoPos from, TMemoPos to, std::string_view normalized) {
  std::vector<std::string> pieces = SplitNormalized(normalized);
  const int endLine = from.Line + int(pieces.size()) - 1;
  // The first piece gets the line's text before `from`, and the last piece gets the text after
  // `to`. For example, "hello" with columns 1 to 3 replaced by "X" becomes "h" + "X" + "lo" =
  // "hXlo".
  pieces.front().insert(0, FLines[size_t(from.Line)], 0, size_t(from.Column));
  // The end column is read before the suffix is appended, so it marks the end of the inserted text
  // (2 in the "hXlo" example), where Edit puts the caret.
  const int endColumn = int(pieces.back().size());
  pieces.back() += std::string_view(FLines[size_t(to.Line)]).substr(size_t(to.Column));

  const int removed = to.Line - from.Line + 1;
  const auto first = FLines.begin() + from.Line;
  // When the line count stays the same, the lines are overwritten in place and only they are
  // invalidated; otherwise the layout is told how many lines were removed and how many were added.
  if (removed == int(pieces.size())) {
    std::move(pieces.begin(), pieces.end(), first);
    for (int line = from.Line; line <= endLine; ++line) FLayout.Invalidate(line);
  } else {
    FLines.insert(FLines.erase(first, first + removed), std::make_move_iterator(pieces.begin()),
                  std::make_move_iterator(pieces.end()));
    FLayout.Splice(from.Line, removed, int(pieces.size()));
  }
  return {endLine, endColumn};
}
