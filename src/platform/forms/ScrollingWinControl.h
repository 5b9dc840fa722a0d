// TScrollingWinControl: a container whose client area scrolls over its
// children. With AutoScroll the scroll range follows the children's extent
// (the bottom-most and right-most child edges, measured from the unscrolled
// origin); the native scroll bars appear when the range exceeds the client
// size, and WM_VSCROLL/WM_HSCROLL (lines, pages, thumb track and position in
// the high word, top and bottom) and the mouse wheel move the children.
// TControlScrollBar is the per-direction state (Range, Position, Increment):
// Position stays within 0..Range - client size; setting Range by hand turns
// AutoScroll off.
#pragma once

#include "platform/forms/WinControl.h"

enum TScrollBarKind : int { sbHorizontal, sbVertical };

class TScrollingWinControl;

class TControlScrollBar : public TPersistent {
  DECLARE_CLASS(TControlScrollBar, TPersistent)

public:
  TControlScrollBar(TScrollingWinControl& control, TScrollBarKind kind);
  TScrollBarKind Kind() const { return FKind; }
  int GetPosition() const { return FPosition; }
  void SetPosition(int position);  // clamped to 0..Range-page; moves the children
  int GetRange() const { return FRange; }
  void SetRange(int range);
  int GetIncrement() const { return FIncrement; }
  void SetIncrement(int increment) { FIncrement = increment; }
  bool GetVisible() const { return FVisible; }
  void SetVisible(bool visible);
  bool IsScrollBarVisible() const;  // the native bar shows
  // Applies a WM_xSCROLL request (code, track position).
  void ScrollMessage(int code, int trackPosition);
  void Update();  // pushes range/page/position to the native bar

private:
  friend class TScrollingWinControl;
  int PageSize() const;  // the client size along the bar
  bool IsRangeStored() const;  // a range of its own, not the children's extent
  int MaxPosition() const;
  void ApplyRange(int range);

  TScrollingWinControl& FControl;
  TScrollBarKind FKind;
  int FPosition = 0;
  int FRange = 0;
  int FIncrement = 8;
  bool FVisible = true;
};

class TScrollingWinControl : public TWinControl {
  DECLARE_CLASS(TScrollingWinControl, TWinControl)

public:
  explicit TScrollingWinControl(TComponent* owner);
  ~TScrollingWinControl() override;

  TControlScrollBar& HorzScrollBar() { return *FHorzScrollBar; }
  TControlScrollBar& VertScrollBar() { return *FVertScrollBar; }
  TControlScrollBar* GetHorzScrollBar() const { return FHorzScrollBar.get(); }
  TControlScrollBar* GetVertScrollBar() const { return FVertScrollBar.get(); }
  bool GetAutoScroll() const { return FAutoScroll; }
  void SetAutoScroll(bool on);
  // Scrolls so that `control` is fully visible.
  void ScrollInView(TControl* control);
  void Dispatch(TMessage& message) override;

protected:
  void AlignControls(TControl* control, TRect& rect) override;
  void CreateHandle() override;
  // Recomputes the ranges from the children when AutoScroll is on.
  void UpdateScrollBars();

private:
  friend class TControlScrollBar;
  // Moves every child by (dx, dy), as a scroll position change does.
  void ScrollBy(int dx, int dy);
  void WMMouseWheel(TMessage& message);

  std::unique_ptr<TControlScrollBar> FHorzScrollBar;
  std::unique_ptr<TControlScrollBar> FVertScrollBar;
  bool FAutoScroll = true;
  bool FUpdatingScrollBars = false;
  bool FScrollBarsStale = false;  // children changed while hidden
};
