// TMemoUndo: the memo's undo history. Each entry records one edit as the
// text it removed and the text it inserted at a byte offset of the whole
// text (line breaks as CR LF), with the selection before the edit. Runs of
// typing, of Backspace and of Delete each merge into one entry until the
// caret is moved some other way (BreakRun), so one undo takes back a whole
// run. The oldest entries are dropped beyond a fixed depth.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

enum class TMemoEditKind { Typing, Backspace, DeleteForward, Other };

struct TMemoEdit {
  int Offset = 0;
  std::string Removed;
  std::string Inserted;
  int AnchorBefore = 0;  // the selection before the edit, as offsets
  int CaretBefore = 0;
  TMemoEditKind Kind = TMemoEditKind::Other;
};

class TMemoUndo {
public:
  static constexpr size_t Depth = 100;

  void Record(TMemoEdit edit);
  void BreakRun() { FRunOpen = false; }
  bool CanUndo() const { return !FEdits.empty(); }
  TMemoEdit Pop();  // the latest entry; only when CanUndo
  void Clear();

private:
  bool Extends(const TMemoEdit& last, const TMemoEdit& edit) const;

  std::vector<TMemoEdit> FEdits;
  bool FRunOpen = false;
};
