/*
 * Implements the scroll bars of a scrolling container and the container itself. Each
 * TControlScrollBar holds one direction's range, position and line increment; the position stays
 * within 0 to the range minus the client extent, and moving it scrolls the children by the
 * difference, then sends range, page and position to the window's bar. With AutoScroll the
 * container derives each range from its visible children's far edges whenever controls are aligned
 * or the handle is made, while setting a range by hand turns AutoScroll off. FUpdatingScrollBars
 * stops scrolling and alignment from re-entering the range computation.
 */
#include "platform/forms/ScrollingWinControl.h"

#include "platform/framework/Published.h"
#include "platform/win/WinApi.h"

#include <algorithm>

DEFINE_CLASS(TControlScrollBar,
  PUBLISHED(TControlScrollBar, Increment, GetIncrement, SetIncrement).Default(8),
  PUBLISHED(TControlScrollBar, Position, GetPosition, SetPosition).Stored(false),
  PUBLISHED(TControlScrollBar, Range, GetRange, SetRange).Stored(&TControlScrollBar::IsRangeStored),
  PUBLISHED(TControlScrollBar, Visible, GetVisible, SetVisible).Default(true))

DEFINE_CLASS(TScrollingWinControl,
  PUBLISHED(TScrollingWinControl, AutoScroll, GetAutoScroll, SetAutoScroll).Default(true),
  PUBLISHED_READONLY(TScrollingWinControl, HorzScrollBar, GetHorzScrollBar),
  PUBLISHED_READONLY(TScrollingWinControl, VertScrollBar, GetVertScrollBar))

// --- one direction

TControlScrollBar::TControlScrollBar(TScrollingWinControl& control, TScrollBarKind kind)
    : FControl(control), FKind(kind) {}

int TControlScrollBar::PageSize() const {
  return FKind == sbHorizontal ? FControl.ClientWidth() : FControl.ClientHeight();
}

bool TControlScrollBar::IsRangeStored() const { return !FControl.GetAutoScroll(); }

// Worked example: a range of 1000 with a client height of 300 allows positions 0 to 700, and a
// range below the page gives 0, so nothing scrolls.
int TControlScrollBar::MaxPosition() const { return std::max(FRange - PageSize(), 0); }

void TControlScrollBar::SetPosition(int position) {
  position = std::clamp(position, 0, MaxPosition());
  if (position == FPosition) return;
  // The delta is old minus new: going from 0 to 40 gives -40, which moves the children 40 pixels
  // up or left.
  int delta = FPosition - position;
  FPosition = position;
  FControl.ScrollBy(FKind == sbHorizontal ? delta : 0, FKind == sbVertical ? delta : 0);
  Update();
}

void TControlScrollBar::SetRange(int range) {
  // A range set by hand turns AutoScroll off, so later alignments keep this range instead of
  // measuring the children.
  FControl.FAutoScroll = false;
  ApplyRange(range);
  Update();
}

void TControlScrollBar::ApplyRange(int range) {
  FRange = std::max(range, 0);
  // Shrinking the range pulls the position back inside it, which scrolls the children back by the
  // same amount.
  if (FPosition > MaxPosition()) SetPosition(MaxPosition());
}

void TControlScrollBar::SetVisible(bool visible) {
  if (FVisible == visible) return;
  FVisible = visible;
  Update();
}

bool TControlScrollBar::IsScrollBarVisible() const {
  HWND window = FControl.HandleIfAllocated();
  DWORD bit = FKind == sbHorizontal ? WS_HSCROLL : WS_VSCROLL;
  // The bar counts as shown only when the window exists, is visible and has this direction's
  // scroll-bar style bit.
  return window && IsWindowVisible(window) && (DWORD(GetWindowLong(window, GWL_STYLE)) & bit);
}

void TControlScrollBar::ScrollMessage(int code, int trackPosition) {
  int position = FPosition;
  switch (code) {
    case SB_LINEUP: position -= FIncrement; break;
    case SB_LINEDOWN: position += FIncrement; break;
    case SB_PAGEUP: position -= PageSize(); break;
    case SB_PAGEDOWN: position += PageSize(); break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK: position = trackPosition; break;
    case SB_TOP: position = 0; break;
    // SetPosition clamps this to MaxPosition, so the last page ends at the range.
    case SB_BOTTOM: position = FRange; break;
    // Any other code leaves the position unchanged.
    default: return;
  }
  SetPosition(position);
}

void TControlScrollBar::Update() {
  HWND window = FControl.HandleIfAllocated();
  if (!window) return;
  SCROLLINFO info;
  info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
  int page = PageSize();
  if (FVisible && FRange > page) {
    // The window system's range is inclusive, hence range minus one: a range of 1000 with a page
    // of 300 becomes 0 to 999.
    info.nMax = FRange - 1;
    info.nPage = UINT(page);
    info.nPos = FPosition;
  }
  SetScrollInfo(window, FKind == sbHorizontal ? SB_HORZ : SB_VERT, info, true);
}

// --- the container

TScrollingWinControl::TScrollingWinControl(TComponent* owner)
    : TWinControl(owner),
      FHorzScrollBar(std::make_unique<TControlScrollBar>(*this, sbHorizontal)),
      FVertScrollBar(std::make_unique<TControlScrollBar>(*this, sbVertical)) {}

TScrollingWinControl::~TScrollingWinControl() = default;

void TScrollingWinControl::SetAutoScroll(bool on) {
  if (FAutoScroll == on) return;
  FAutoScroll = on;
  if (!on) {
    // Turning AutoScroll off zeroes both ranges, which brings both positions back to 0.
    FHorzScrollBar->ApplyRange(0);
    FVertScrollBar->ApplyRange(0);
  }
  UpdateScrollBars();
}

void TScrollingWinControl::UpdateScrollBars() {
  // A call during an update or a scroll, or while the control is being destroyed, is ignored.
  if (FUpdatingScrollBars || ComponentState().Contains(csDestroying)) return;
  // A hidden container being filled (a column of reading rows) measures its
  // children once, when it shows again, instead of once per added child.
  if (!GetVisible()) {
    FScrollBarsStale = true;
    return;
  }
  FScrollBarsStale = false;
  FUpdatingScrollBars = true;
  try {
    if (FAutoScroll) {
      int right = 0, bottom = 0;
      for (int i = 0; i < ControlCount(); ++i) {
        const TControl* child = Controls(i);
        if (!child->GetVisible()) continue;
        // Adding the current position turns a child's scrolled bounds back into unscrolled ones: a
        // bottom at 200 while scrolled by 300 counts as 500.
        right = std::max(right, child->BoundsRect().Right + FHorzScrollBar->FPosition);
        bottom = std::max(bottom, child->BoundsRect().Bottom + FVertScrollBar->FPosition);
      }
      FHorzScrollBar->ApplyRange(right);
      FVertScrollBar->ApplyRange(bottom);
    }
    // A bar that appears narrows the client area, which may call for the other bar.
    for (int pass = 0; pass < 2; ++pass) {
      FVertScrollBar->Update();
      FHorzScrollBar->Update();
    }
  } catch (...) {
    FUpdatingScrollBars = false;
    throw;
  }
  FUpdatingScrollBars = false;
}

void TScrollingWinControl::ScrollBy(int dx, int dy) {
  // The previous flag is saved and restored, so a scroll started inside UpdateScrollBars keeps it
  // set.
  bool updating = FUpdatingScrollBars;
  FUpdatingScrollBars = true;  // the children are in between positions until all have moved
  if (HandleAllocated() && IsWindowVisible(Handle())) {
    // A shown window scrolls its children through ScrollChildren; otherwise each child is moved by
    // hand and the control repaints.
    ScrollChildren(dx, dy);
  } else {
    for (int i = 0; i < ControlCount(); ++i) {
      TControl* child = Controls(i);
      child->SetBounds(child->GetLeft() + dx, child->GetTop() + dy, child->GetWidth(), child->GetHeight());
    }
    Invalidate();
  }
  FUpdatingScrollBars = updating;
}

void TScrollingWinControl::ScrollInView(TControl* control) {
  if (!control || !ContainsControl(control) || control == this) return;
  TRect bounds = control->BoundsRect();
  TRect client = ClientRect();
  // A control starting before the client area is scrolled back by that amount; one ending past the
  // far edge is scrolled forward by the overshoot, but no further than its near edge. Example: top
  // 250, bottom 400, page 300 scrolls 100.
  auto bringIn = [](TControlScrollBar& bar, int low, int high, int page) {
    if (low < 0)
      bar.SetPosition(bar.GetPosition() + low);
    else if (high > page)
      bar.SetPosition(bar.GetPosition() + std::min(high - page, low));
  };
  bringIn(*FHorzScrollBar, bounds.Left, bounds.Right, client.Width());
  bringIn(*FVertScrollBar, bounds.Top, bounds.Bottom, client.Height());
}

void TScrollingWinControl::AlignControls(TControl* control, TRect& rect) {
  inherited::AlignControls(control, rect);
  UpdateScrollBars();
}

void TScrollingWinControl::CreateHandle() {
  inherited::CreateHandle();
  UpdateScrollBars();
}

void TScrollingWinControl::WMMouseWheel(TMessage& message) {
  // With nothing to scroll vertically, the wheel goes to default handling.
  if (FVertScrollBar->MaxPosition() == 0) return DefaultHandler(message);
  // The 3 lines stand unless the system setting overwrites them.
  UINT lines = 3;
  SystemParametersInfo(SPI_GETWHEELSCROLLLINES, 0, &lines, 0);
  int delta = GET_WHEEL_DELTA_WPARAM(message.WParam);
  FVertScrollBar->SetPosition(FVertScrollBar->GetPosition() -
                              delta * int(lines) * FVertScrollBar->GetIncrement() / WHEEL_DELTA);
  // A result of 1 marks the wheel message as handled.
  message.Result = 1;
}

void TScrollingWinControl::Dispatch(TMessage& message) {
  switch (message.Msg) {
    case WM_HSCROLL:
      return FHorzScrollBar->ScrollMessage(LOWORD(message.WParam), int(HIWORD(message.WParam)));
    case WM_VSCROLL:
      return FVertScrollBar->ScrollMessage(LOWORD(message.WParam), int(HIWORD(message.WParam)));
    case WM_MOUSEWHEEL: return WMMouseWheel(message);
    case CM_VISIBLECHANGED:
      inherited::Dispatch(message);
      // A container that was filled while hidden now does the range computation it put off.
      if (GetVisible() && FScrollBarsStale) UpdateScrollBars();
      return;
  }
  inherited::Dispatch(message);
}
