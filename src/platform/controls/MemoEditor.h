// TMemoEditor: the text model behind TMemo, free of any window.
//
// It holds the text as lines of 8-bit text, GBK with GB18030 four-byte forms
// for the characters GBK lacks (Text joins them with CR LF; CR,
// LF and CR LF all break lines on the way in), a caret and a selection anchor
// as positions, the undo history, and the visual layout of the lines (rows
// wrapped to a width with caller-supplied character widths). Positions never
// fall inside a double-byte character: moves, deletes and offsets given from
// outside all land on character boundaries, and a line break counts as one
// step for the caret although it is two bytes of Text.
//
// Editing calls return true when the text changed. MaxLength (bytes of Text,
// 0 = no limit) applies to typing and pasting; text that does not fit is cut
// at a character boundary. SetText and the line operations are programmatic
// changes and are not limited.
#pragma once

#include "platform/controls/MemoLayout.h"
#include "platform/controls/MemoPosition.h"
#include "platform/controls/MemoUndo.h"

#include <string>
#include <string_view>
#include <vector>

enum class TMemoMove { CharLeft, CharRight, WordLeft, WordRight, RowHome, RowEnd, TextHome, TextEnd, RowUp, RowDown, PageUp, PageDown };
// Whether a caret move drags the selection anchor along or keeps it.
enum class TMemoSelect { Collapse, Extend };

class TMemoEditor {
public:
  TMemoEditor();
  TMemoEditor(const TMemoEditor&) = delete;
  TMemoEditor& operator=(const TMemoEditor&) = delete;

  // --- text
  std::string Text() const;
  int TextLength() const;
  // Replaces everything; the caret goes to the start and the undo history is cleared.
  void SetText(std::string_view text);
  const std::vector<std::string>& Lines() const { return FLines; }
  int LineCount() const { return int(FLines.size()); }
  // Replaces the text between two offsets of Text: a programmatic edit,
  // which empties the undo history as SetText does.
  void Replace(int fromOffset, int toOffset, std::string_view text);

  // --- positions; offsets count bytes of Text
  int OffsetOf(TMemoPos pos) const;
  // The position of an offset, moved back onto a character boundary and out of a CR LF.
  TMemoPos PositionOf(int offset) const;
  TMemoPos EndPosition() const;

  // --- caret and selection
  TMemoPos Caret() const { return FCaret; }
  TMemoPos Anchor() const { return FAnchor; }
  // A caret at the start of a wrapped row shows at the end of the row before.
  bool CaretAtRowEnd() const { return FCaretAtRowEnd; }
  bool HasSelection() const { return FCaret != FAnchor; }
  TMemoPos SelectionStart() const { return std::min(FCaret, FAnchor); }
  TMemoPos SelectionEnd() const { return std::max(FCaret, FAnchor); }
  int SelStart() const { return OffsetOf(SelectionStart()); }
  int SelLength() const { return OffsetOf(SelectionEnd()) - SelStart(); }
  std::string SelText() const;
  void Select(int anchorOffset, int caretOffset);
  void SelectAll();
  // Selects the word at pos (a double click).
  void SelectWordAt(TMemoPos pos);
  // Puts the caret at a hit-tested place (a click or a drag).
  void MoveCaretTo(const TMemoLayout::THit& hit, TMemoSelect select);
  void Move(TMemoMove move, TMemoSelect select);
  // The number of rows PageUp/PageDown move by.
  void SetPageRows(int rows) { FPageRows = rows < 1 ? 1 : rows; }

  // --- editing
  int MaxLength() const { return FMaxLength; }
  void SetMaxLength(int length) { FMaxLength = length < 0 ? 0 : length; }
  // Typing or pasting: replaces the selection with `text`.
  bool ReplaceSelection(std::string_view text, TMemoEditKind kind);
  bool DeleteBackward();      // Backspace: the selection, or the character or line break before the caret
  bool DeleteForward();       // Delete: the selection, or the character or line break after the caret
  bool DeleteWordBackward();  // Ctrl+Backspace
  bool DeleteSelection();
  bool CanUndo() const { return FUndo.CanUndo(); }
  bool Undo();

  // --- layout
  TMemoLayout& Layout() { return FLayout; }
  const TMemoLayout& Layout() const { return FLayout; }
  int CaretRow() const { return FLayout.RowOf(FCaret, FCaretAtRowEnd); }
  int CaretX() const { return FLayout.XOf(FCaret, FCaretAtRowEnd); }

private:
  // Applies one edit between two positions; returns where the inserted text ends.
  TMemoPos Apply(TMemoPos from, TMemoPos to, std::string_view normalized);
  // Records and applies an edit, leaving the caret after the inserted text.
  void Edit(TMemoPos from, TMemoPos to, std::string text, TMemoEditKind kind);
  std::string TextBetween(TMemoPos from, TMemoPos to) const;
  // Cuts `text` so that Text stays within MaxLength when `removing` bytes go.
  std::string FitToLimit(std::string text, int removing) const;
  TMemoPos Snap(TMemoPos pos) const;
  // The position of an offset as it stands, not moved onto a character boundary.
  TMemoPos RawPositionOf(int offset) const;
  void SetCaret(TMemoPos pos, TMemoSelect select, bool atRowEnd = false);
  TMemoPos CharLeftOf(TMemoPos pos) const;
  TMemoPos CharRightOf(TMemoPos pos) const;
  TMemoPos WordLeftOf(TMemoPos pos) const;
  TMemoPos WordRightOf(TMemoPos pos) const;
  void MoveVertically(int rows, TMemoSelect select);
  void MoveToRowEdge(bool end, TMemoSelect select);

  std::vector<std::string> FLines{std::string()};  // never empty
  TMemoLayout FLayout{FLines};
  TMemoPos FCaret;
  TMemoPos FAnchor;
  bool FCaretAtRowEnd = false;
  int FGoalX = -1;  // the x that up/down moves keep to; -1 when not moving vertically
  int FPageRows = 1;
  int FMaxLength = 0;
  TMemoUndo FUndo;
};

// Line breaks to CR LF: CR LF, a lone CR and a lone LF each become one CR LF.
std::string NormalizeLineBreaks(std::string_view text);
