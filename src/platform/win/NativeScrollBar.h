// TNativeScrollBar: the value model of one native scroll bar (range, page,
// position, track position, disabled arrows) and the geometry of its parts
// along the bar: two arrow buttons, the track and a thumb sized by the page.
// Pure arithmetic on integers; the window system keeps one per bar and window.
#pragma once

#include "platform/win/ScrollBarTypes.h"

// The parts of a bar, in order along it.
enum class TScrollPart { None, LineUp, PageUp, Thumb, PageDown, LineDown };

struct TScrollLayout {
  int Length = 0;      // the bar's length along its axis
  int Arrow = 0;       // the length of each arrow button
  bool HasThumb = false;
  int ThumbStart = 0;  // from the bar's start
  int ThumbSize = 0;
};

class TNativeScrollBar {
public:
  // The thumb never gets shorter than this while the page decides its size.
  static constexpr int MinThumbSize = 8;

  int Min() const { return FMin; }
  int Max() const { return FMax; }
  UINT Page() const { return FPage; }
  int Pos() const { return FPos; }
  int TrackPos() const { return FTrackPos; }

  // Applies the fields named by info.fMask with Win32 clamping (page within the
  // range, position within [Min, Max - Page + 1]); returns the new position.
  int SetInfo(const SCROLLINFO& info);
  // Fills the fields named by info.fMask.
  void GetInfo(SCROLLINFO& info) const;
  int SetPos(int pos);  // clamped; returns the previous position
  void SetTrackPos(int pos) { FTrackPos = ClampPos(pos); }

  // True when the range offers more than one page (the bar has something to scroll).
  bool IsScrollable() const;
  // The largest position: Max - Page + 1 with a page, else Max.
  int MaxPos() const;

  UINT DisabledArrows() const { return FDisabledArrows; }  // ESB_* bits
  void SetDisabledArrows(UINT arrows) { FDisabledArrows = arrows & ESB_DISABLE_BOTH; }
  bool IsDisabled() const { return FDisabledArrows == ESB_DISABLE_BOTH; }

  // The part pressed by a mouse gesture in progress (drawn pressed), or None.
  TScrollPart PressedPart() const { return FPressed; }
  void SetPressedPart(TScrollPart part) { FPressed = part; }
  void SetTracking(bool tracking) { FTracking = tracking; }

  // The parts of a bar `length` long whose arrow buttons are `arrowSize` long
  // and whose fixed thumb (no page) is `fixedThumb` long. A bar shorter than two
  // arrows gets two half-length arrows and no thumb.
  TScrollLayout Layout(int length, int arrowSize, int fixedThumb) const;
  static TScrollPart PartAt(const TScrollLayout& layout, int offset);
  // The position whose thumb starts at `thumbStart` (from the bar's start).
  int PosFromThumb(const TScrollLayout& layout, int thumbStart) const;

private:
  int ClampPos(int pos) const;
  int Span() const;  // the number of positions minus one

  int FMin = 0;
  int FMax = 0;
  UINT FPage = 0;
  int FPos = 0;
  int FTrackPos = 0;
  UINT FDisabledArrows = ESB_ENABLE_BOTH;
  TScrollPart FPressed = TScrollPart::None;
  bool FTracking = false;
};
