/*
 * Implements the holder: it creates and owns its bar, refreshes it from the host's native bar when
 * ScrollBarWndProc sees a paint, erase or scroll message, and turns the bar's scrolling into
 * scroll messages performed on the host.
 */
#include "controls/InplaceScrollBar.h"

#include "platform/forms/ControlMessages.h"
#include "platform/framework/Published.h"
#include "platform/win/WinApi.h"

#include <algorithm>

DEFINE_CLASS(TLuInplaceScrollBar)

TLuInplaceScrollBar::TLuInplaceScrollBar(TComponent* owner, const TLuScrollBarFactory& factory, TWinControl* host)
    : TWinControl(owner), FBar(factory ? factory(this) : new TLuCustomScrollBar(this)), FHost(host) {
  // Borderless, filling and opaque, so the bar covers the native one exactly; vertical until
  // SetKind.
  FBar->SetBorderWidth(0);
  FBar->SetAlign(alClient);
  FBar->SetPerformance(kspDoubleBuffer);
  FBar->SetKind(sbVertical);
  FBar->SetParent(this);
  FBar->SetTransparent(false);
  FBar->SetVisible(true);
  FBar->OnScroll = TLuScrollEvent(this, &TLuInplaceScrollBar::DoScroll);
}

TLuInplaceScrollBar::~TLuInplaceScrollBar() = default;

bool TLuInplaceScrollBar::HostUsable() const {
  // The host needs a window and must not be destroying before its native bar is read or messaged.
  return FHost && FHost->HandleAllocated() && !FHost->ComponentState().Contains(csDestroying);
}

UINT TLuInplaceScrollBar::ScrollMessage() const { return GetKind() == sbVertical ? WM_VSCROLL : WM_HSCROLL; }

void TLuInplaceScrollBar::ScrollBarWndProc(const TMessage& message) {
  if (!HostUsable() || !HandleAllocated()) return;
  switch (message.Msg) {
    case WM_PAINT:
    case WM_ERASEBKGND:
    case WM_HSCROLL:
    case WM_VSCROLL: return ScrollBarUpdate();
    case CM_VISIBLECHANGED: return SetVisible(FHost->GetVisible());
  }
}

void TLuInplaceScrollBar::ScrollBarUpdate() {
  if (!HostUsable() || !Parent()) return;
  bool vertical = GetKind() == sbVertical;
  SCROLLBARINFO native;
  // A native bar that cannot be queried or is marked invisible hides the holder.
  if (!GetScrollBarInfo(FHost->Handle(), vertical ? OBJID_VSCROLL : OBJID_HSCROLL, native) ||
      (native.rgstate[0] & STATE_SYSTEM_INVISIBLE)) {
    SetVisible(false);
    return;
  }
  // The native rectangle is in screen coordinates; the holder is placed in its parent's client
  // coordinates.
  TPoint topLeft = native.rcScrollBar.TopLeft(), bottomRight = native.rcScrollBar.BottomRight();
  ::ScreenToClient(Parent()->Handle(), topLeft);
  ::ScreenToClient(Parent()->Handle(), bottomRight);
  SetBounds(topLeft.X, topLeft.Y, bottomRight.X - topLeft.X, bottomRight.Y - topLeft.Y);
  SetVisible(true);

  SCROLLINFO info;
  info.fMask = SIF_ALL;
  GetScrollInfo(FHost->Handle(), vertical ? SB_VERT : SB_HORZ, info);
  FBar->SetEnabled(FHost->GetEnabled());
  // A new minimum beyond the old maximum would be clamped: widen first.
  FBar->SetMin(std::min(info.nMin, FBar->GetMax()));
  FBar->SetMax(info.nMax);
  FBar->SetMin(info.nMin);
  FBar->SetPageSize(int(info.nPage));
  FBar->SetPosition(info.nPos);
  FBar->Invalidate();
}

void TLuInplaceScrollBar::DoScroll(TObject*, TLuScrollCode code, int& position) {
  if (!HostUsable()) return;
  if (code == kscLineUp || code == kscLineDown) {
    // Line steps send the code alone; after the host scrolls, the bar reports the host's new
    // position back.
    FHost->Perform(ScrollMessage(), WPARAM(code), 0);
    ScrollBarUpdate();
    position = FBar->GetPosition();
    return;
  }
  // The proposed position, so that a dragged text keeps up with the slider.
  FHost->Perform(ScrollMessage(), MAKEWPARAM(code, position), 0);
  ScrollBarUpdate();
}

void TLuInplaceScrollBar::Dispatch(TMessage& message) {
  if (message.Msg == WM_ERASEBKGND) {
    // Reports the background erased so nothing clears under the bar.
    message.Result = 1;
    return;
  }
  inherited::Dispatch(message);
}
