/*
 * Keeps the undo stack and merges each new edit into the newest entry while a run is open, the
 * kinds match and the two edits touch. Record leaves a run open after any edit that is not Other.
 * Pop, Clear and BreakRun close the run, so the next edit starts a new entry.
 */
#include "platform/controls/MemoUndo.h"

bool TMemoUndo::Extends(const TMemoEdit& last, const TMemoEdit& edit) const {
  if (!FRunOpen || last.Kind != edit.Kind) return false;
  switch (edit.Kind) {
    case TMemoEditKind::Typing:
      // Typing joins only when it removes nothing and starts where the last insertion ended: an
      // entry at offset 10 that inserted "ab" takes the next key at 12.
      return edit.Removed.empty() && edit.Offset == last.Offset + int(last.Inserted.size());
    case TMemoEditKind::Backspace:
      return edit.Offset + int(edit.Removed.size()) == last.Offset;
    case TMemoEditKind::DeleteForward:
      return edit.Offset == last.Offset;
    case TMemoEditKind::Other:
      return false;
  }
  return false;
}

void TMemoUndo::Record(TMemoEdit edit) {
  if (!FEdits.empty() && Extends(FEdits.back(), edit)) {
    TMemoEdit& last = FEdits.back();
    switch (edit.Kind) {
      case TMemoEditKind::Typing:
        last.Inserted += edit.Inserted;
        break;
      case TMemoEditKind::Backspace:
        last.Removed = edit.Removed + last.Removed;
        last.Offset = edit.Offset;
        break;
      default:
        last.Removed += edit.Removed;
        break;
    }
  } else {
    // When the stack is full at Depth entries, the oldest one is dropped first.
    if (FEdits.size() == Depth) FEdits.erase(FEdits.begin());
    FEdits.push_back(std::move(edit));
  }
  FRunOpen = FEdits.back().Kind != TMemoEditKind::Other;
}

TMemoEdit TMemoUndo::Pop() {
  TMemoEdit edit = std::move(FEdits.back());
  FEdits.pop_back();
  FRunOpen = false;
  return edit;
}

void TMemoUndo::Clear() {
  FEdits.clear();
  FRunOpen = false;
}
