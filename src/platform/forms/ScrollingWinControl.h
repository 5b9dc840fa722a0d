// TScrollingWinControl: a container whose client area scrolls over its
// children. With AutoScroll the scroll range follows the children's extent
// (the bottom-most and right-most child edges); the native scroll bars appear
// when the range exceeds the client size, and WM_VSCROLL/WM_HSCROLL (lines,
// pages, thumb track and position) and the mouse wheel move the children.
// TControlScrollBar is the per-direction state (Range, Position, Increment).
#pragma once

#include "platform/forms/WinControl.h"

enum TScrollBarKind : int { sbHorizontal, sbVertical };

class TControlScrollBar : public TPersistent {
  DECLARE_CLASS(TControlScrollBar, TPersistent)

public:
  TControlScrollBar(TWinControl& control, TScrollBarKind kind);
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
  TWinControl& FControl;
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
  bool GetAutoScroll() const { return FAutoScroll; }
  void SetAutoScroll(bool on);
  // Scrolls so that `control` is fully visible.
  void ScrollInView(TControl* control);
  void Dispatch(TMessage& message) override;

protected:
  void AlignControls(TControl* control, TRect& rect) override;
  void CreateParams(TCreateParams& params) override;
  // Recomputes the ranges from the children when AutoScroll is on.
  void UpdateScrollBars();

private:
  std::unique_ptr<TControlScrollBar> FHorzScrollBar;
  std::unique_ptr<TControlScrollBar> FVertScrollBar;
  bool FAutoScroll = true;
  bool FUpdatingScrollBars = false;
};
