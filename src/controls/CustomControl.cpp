/*
 * Implements the base of the self-drawn controls: published paint and border settings, a border
 * rectangle derived from border width and bevels, and embedded toolkit scroll bars in place of the
 * platform ones. The size is cached in FCachedWidth and FCachedHeight from SetBounds and
 * WM_WINDOWPOSCHANGING, so border and bar geometry follow a resize before it completes; each cache
 * update lays the bars out again. Bars are rebuilt by InitScrollBars when a window is created
 * under a parent. Their scroll events return to the control as WM_HSCROLL and WM_VSCROLL. The
 * Get/SetScroll methods mirror the platform scroll calls on those bars, and Dispatch turns hover
 * and focus messages into the matching virtual calls.
 */
#include "controls/CustomControl.h"

#include "controls/CustomScrollBar.h"
#include "controls/OwnerBackground.h"

#include "platform/forms/PublishedEvent.h"
#include "platform/framework/Published.h"
#include "platform/win/SystemMetrics.h"
#include "platform/win/WinApi.h"
#include "platform/win/WindowStyles.h"

DEFINE_ENUM_INFO(TLuPerformance, kspNoBuffer, kspSharedBuffer, kspDoubleBuffer)
DEFINE_ENUM_INFO(TLuBevelCut, kbvNone, kbvLowered, kbvRaised, kbvSpace, kbvBorder, kbvFlatBorder)
DEFINE_ENUM_INFO(TLuBevelKind, kbkNone, kbkSingle, kbkTile, kbkSoft, kbkBorder, kbkFlat)
DEFINE_ENUM_INFO(TLuBevelSide, kbsLeft, kbsTop, kbsRight, kbsBottom)
DEFINE_ENUM_INFO(TLuScrollBars, kssNone, kssHorizontal, kssVertical, kssBoth)

DEFINE_CLASS(TLuCustomControl,
  PUBLISHED(TLuCustomControl, Performance, GetPerformance, SetPerformance),
  PUBLISHED(TLuCustomControl, Transparent, GetTransparent, SetTransparent).Default(false),
  PUBLISHED(TLuCustomControl, Blending, GetBlending, SetBlending),
  PUBLISHED(TLuCustomControl, BorderWidth, GetBorderWidth, SetBorderWidth).Default(0),
  PUBLISHED(TLuCustomControl, BevelInner, GetBevelInner, SetBevelInner).Default(kbvLowered),
  PUBLISHED(TLuCustomControl, BevelOuter, GetBevelOuter, SetBevelOuter).Default(kbvLowered),
  PUBLISHED(TLuCustomControl, BevelSides, GetBevelSides, SetBevelSides).Default(AllBevelSides),
  PUBLISHED(TLuCustomControl, BevelKind, GetBevelKind, SetBevelKind).Default(kbkNone),
  PUBLISHED(TLuCustomControl, BevelWidth, GetBevelWidth, SetBevelWidth).Default(0),
  PUBLISHED(TLuCustomControl, ScrollBars, GetScrollBars, SetScrollBars).Default(kssNone),
  PUBLISHED_EVENT(TLuCustomControl, OnMouseEnter),
  PUBLISHED_EVENT(TLuCustomControl, OnMouseLeave))

namespace {

// The cuts a bevel kind implies, by kind.
constexpr TLuBevelCut InnerBevelKind[] = {kbvNone, kbvLowered, kbvLowered, kbvLowered, kbvBorder, kbvFlatBorder};
// Both tables are indexed by TLuBevelKind ordinal, so their entries must follow that enum's order;
// for example, kbkBorder gives kbvBorder and kbkFlat gives kbvFlatBorder.
constexpr TLuBevelCut OuterBevelKind[] = {kbvNone, kbvLowered, kbvLowered, kbvLowered, kbvBorder, kbvFlatBorder};

// These are the bar numbers taken by the scroll methods; any other number finds no bar.
enum : int { BarHorizontal = 0, BarVertical = 1 };

}  // namespace

TLuCustomControl::TLuCustomControl(TComponent* owner)
    : TCustomControl(owner), FPaint([this] { SettingsChanged(); }) {
  FControlStyle.Include(csOpaque);
  SetColor(clBtnFace);
  SetBounds(0, 0, 100, 30);
}

TLuCustomControl::~TLuCustomControl() = default;

void TLuCustomControl::SettingsChanged() {
  // Settings read while loading from a layout do not each trigger a repaint.
  if (!ComponentState().Contains(csLoading)) Invalidate();
}

// --- border

void TLuCustomControl::BorderSettingChanged() {
  // BorderChanged is called before the whole control is invalidated.
  BorderChanged();
  Invalidate();
}

void TLuCustomControl::SetBorderWidth(int width) {
  if (width == FBorderWidth) return;
  FBorderWidth = width;
  BorderSettingChanged();
}

void TLuCustomControl::SetBevelInner(TLuBevelCut cut) {
  if (cut == FBevelInner) return;
  // Setting a cut directly clears the bevel kind, because the cuts no longer match a kind.
  FBevelKind = kbkNone;
  FBevelInner = cut;
  BorderSettingChanged();
}

void TLuCustomControl::SetBevelOuter(TLuBevelCut cut) {
  if (cut == FBevelOuter) return;
  FBevelKind = kbkNone;
  FBevelOuter = cut;
  BorderSettingChanged();
}

void TLuCustomControl::SetBevelSides(TLuBevelSides sides) {
  if (sides == FBevelSides) return;
  FBevelSides = sides;
  BorderSettingChanged();
}

void TLuCustomControl::SetBevelWidth(int width) {
  if (width == FBevelWidth) return;
  FBevelWidth = width;
  BorderSettingChanged();
}

void TLuCustomControl::SetBevelKind(TLuBevelKind kind) {
  if (kind == FBevelKind) return;
  // The cuts are set through their setters, which clear FBevelKind; the kind is written after them
  // so it survives. For example, kbkTile sets both cuts to kbvLowered, while kbkNone keeps the
  // current cuts.
  if (kind != kbkNone) {
    SetBevelInner(InnerBevelKind[kind]);
    SetBevelOuter(OuterBevelKind[kind]);
  }
  FBevelKind = kind;
  BorderSettingChanged();
}

TRect TLuCustomControl::GetBorderRect() const {
  TRect r{0, 0, FCachedWidth, FCachedHeight};
  r = r.Inflate(-FBorderWidth, -FBorderWidth);
  // Each cut other than kbvNone takes BevelWidth once. For example, a 100 by 30 control with
  // border 2, both cuts lowered, bevel width 1 and all sides gives {4, 4, 96, 26}.
  int bevel = (FBevelInner != kbvNone ? FBevelWidth : 0) + (FBevelOuter != kbvNone ? FBevelWidth : 0);
  if (FBevelSides.Contains(kbsLeft)) r.Left += bevel;
  if (FBevelSides.Contains(kbsTop)) r.Top += bevel;
  if (FBevelSides.Contains(kbsRight)) r.Right -= bevel;
  if (FBevelSides.Contains(kbsBottom)) r.Bottom -= bevel;
  return r;
}

TRect TLuCustomControl::ClientRect() const {
  TRect r = GetBorderRect();
  // The vertical bar takes its width off the right and the horizontal bar its height off the
  // bottom.
  if (FVertBar) r.Right -= FVertBar->BarControl().GetWidth();
  if (FHorzBar) r.Bottom -= FHorzBar->BarControl().GetHeight();
  return r;
}

void TLuCustomControl::InvalidateRect(const TRect& rect) {
  // Nothing is invalidated without a window handle; the false flag asks for no background erase.
  if (HandleAllocated()) ::InvalidateRect(HandleIfAllocated(), &rect, false);
}

void TLuCustomControl::InvalidateBorder() {
  TRect b = GetBorderRect();
  int w = FCachedWidth, h = FCachedHeight;
  // When the border rectangle fills the whole control there is no border to repaint; otherwise the
  // left and right strips cover the full height and the top and bottom strips cover the width
  // between them.
  if (b == TRect{0, 0, w, h}) return;
  InvalidateRect({0, 0, b.Left, h});
  InvalidateRect({b.Left, 0, b.Right, b.Top});
  InvalidateRect({b.Right, 0, w, h});
  InvalidateRect({b.Left, b.Bottom, b.Right, h});
  // With both bars, the 20 by 20 square at the inner bottom-right corner is also invalidated; the
  // bars are laid out to leave that corner free.
  if (FScrollBars == kssBoth) InvalidateRect({b.Right - 20, b.Bottom - 20, b.Right, b.Bottom});
}

// --- embedded scroll bars

void TLuCustomControl::SetScrollBars(TLuScrollBars scrollBars) {
  if (scrollBars == FScrollBars) return;
  FScrollBars = scrollBars;
  // With a window, RecreateWnd leads to CreateWnd, which rebuilds the bars. Without one but with a
  // parent, the bars are rebuilt here. With neither, the new setting takes effect at the next
  // CreateWnd.
  if (HandleAllocated())
    RecreateWnd();
  else if (Parent())
    InitScrollBars();
}

// Descendants may return a different bar; MakeBar treats a null return as no bar.
TLuEmbeddedScrollBar* TLuCustomControl::CreateScrollBar() { return new TLuCustomScrollBar(this); }

// The system thumb height serves as a horizontal bar's height and a vertical bar's width.
int TLuCustomControl::GetScrollBarHeight() const { return GetSystemMetrics(SM_CYVTHUMB); }

TLuEmbeddedScrollBar* TLuCustomControl::MakeBar(TScrollBarKind kind) {
  TLuEmbeddedScrollBar* bar = CreateScrollBar();
  if (!bar) return nullptr;
  TControl& control = bar->BarControl();
  bar->SetBorderWidth(0);
  control.SetParent(this);
  bar->SetKind(kind);
  if (kind == sbHorizontal) {
    control.SetHeight(GetScrollBarHeight());
    // Scroll events from each bar come back into DoHScroll or DoVScroll.
    bar->SetOnScroll(TLuScrollEvent(this, &TLuCustomControl::DoHScroll));
  } else {
    control.SetWidth(GetScrollBarHeight());
    bar->SetOnScroll(TLuScrollEvent(this, &TLuCustomControl::DoVScroll));
  }
  control.SetVisible(true);
  bar->SetTransparent(false);
  return bar;
}

void TLuCustomControl::InitScrollBars() {
  for (TLuEmbeddedScrollBar** bar : {&FHorzBar, &FVertBar}) {
    // Each field is cleared before its bar's control is deleted, so a removal notice sent during
    // the delete finds the field already null.
    TLuEmbeddedScrollBar* old = std::exchange(*bar, nullptr);
    if (old) delete &old->BarControl();
  }
  if (FScrollBars == kssHorizontal || FScrollBars == kssBoth) FHorzBar = MakeBar(sbHorizontal);
  if (FScrollBars == kssVertical || FScrollBars == kssBoth) FVertBar = MakeBar(sbVertical);
  // The new bars are laid out at once against the current cached size.
  UpdateScrollBars();
}

void TLuCustomControl::UpdateScrollBars() {
  int cw = FCachedWidth, ch = FCachedHeight;
  // A negative cached size skips the layout.
  if (cw < 0 || ch < 0) return;
  TRect r{0, 0, cw, ch};
  if (Parent()) {
    TRect c = TWinControl::ClientRect();
    TRect b = GetBorderRect();
    // With a parent, the area is the platform client rectangle moved in by the border on each
    // side. For example, client {0, 0, 100, 30} with border {2, 2, 98, 28} gives {2, 2, 98, 28}.
    r = {c.Left + b.Left, c.Top + b.Top, c.Right + b.Right - cw, c.Bottom + b.Bottom - ch};
  }
  int h = FHorzBar ? FHorzBar->BarControl().GetHeight() : 0;
  int w = FVertBar ? FVertBar->BarControl().GetWidth() : 0;
  // Each bar is shortened by the other's thickness. For example, in {2, 2, 98, 28} with both bars
  // 16 thick, the horizontal bar sits at (2, 12) with size 80 by 16 and the vertical bar at (82,
  // 2) with size 16 by 10.
  if (FHorzBar) FHorzBar->BarControl().SetBounds(r.Left, r.Bottom - h, r.Right - w - r.Left, h);
  if (FVertBar) FVertBar->BarControl().SetBounds(r.Right - w, r.Top, w, r.Bottom - h - r.Top);
}

void TLuCustomControl::DoHScroll(TObject*, TLuScrollCode code, int& position) {
  // The scroll becomes a WM_HSCROLL sent to this control with the code and position; afterwards
  // position is read back from the bar, so a handler that moved the bar decides the result.
  Perform(WM_HSCROLL, WPARAM(code), LPARAM(position));
  position = FHorzBar ? FHorzBar->GetPosition() : position;
}

void TLuCustomControl::DoVScroll(TObject*, TLuScrollCode code, int& position) {
  Perform(WM_VSCROLL, WPARAM(code), LPARAM(position));
  position = FVertBar ? FVertBar->GetPosition() : position;
}

TLuEmbeddedScrollBar* TLuCustomControl::Bar(int bar) const {
  // Any number other than BarHorizontal or BarVertical gives null, and the scroll methods then do
  // nothing or report 0.
  return bar == BarHorizontal ? FHorzBar : bar == BarVertical ? FVertBar : nullptr;
}

int TLuCustomControl::GetScrollPos(int bar) const { return Bar(bar) ? Bar(bar)->GetPosition() : 0; }

void TLuCustomControl::SetScrollPos(int bar, int position, bool redraw) {
  if (!Bar(bar)) return;
  Bar(bar)->SetPosition(position);
  if (redraw) Invalidate();
}

void TLuCustomControl::GetScrollRange(int bar, int& min, int& max) const {
  min = Bar(bar) ? Bar(bar)->GetMin() : 0;
  max = Bar(bar) ? Bar(bar)->GetMax() : 0;
}

void TLuCustomControl::SetScrollRange(int bar, int min, int max, bool redraw) {
  if (!Bar(bar)) return;
  Bar(bar)->SetMin(min);
  Bar(bar)->SetMax(max);
  if (redraw) Invalidate();
}

bool TLuCustomControl::GetScrollInfo(int bar, SCROLLINFO& info) const {
  TLuEmbeddedScrollBar* b = Bar(bar);
  // Without such a bar the call returns false; otherwise only range, page and position are filled,
  // and the other SCROLLINFO fields keep their values.
  if (!b) return false;
  info.nMin = b->GetMin();
  info.nMax = b->GetMax();
  info.nPage = UINT(b->GetPageSize());
  info.nPos = b->GetPosition();
  return true;
}

void TLuCustomControl::SetScrollInfo(int bar, const SCROLLINFO& info, bool redraw) {
  TLuEmbeddedScrollBar* b = Bar(bar);
  if (!b) return;
  b->SetMin(info.nMin);
  b->SetMax(info.nMax);
  b->SetPageSize(int(info.nPage));
  b->SetPosition(info.nPos);
  if (redraw) Invalidate();
}

// --- platform hooks

void TLuCustomControl::SetBounds(int left, int top, int width, int height) {
  inherited::SetBounds(left, top, width, height);
  // The size is read back after the inherited call instead of taken from the arguments, so the
  // cache holds the size the control actually got.
  FCachedWidth = GetWidth();
  FCachedHeight = GetHeight();
  UpdateScrollBars();
}

void TLuCustomControl::Loaded() {
  inherited::Loaded();
  // The bars are laid out again once all loaded settings are in place.
  UpdateScrollBars();
}

void TLuCustomControl::CreateParams(TCreateParams& params) {
  inherited::CreateParams(params);
  // The toolkit's own bars stand in for the platform's.
  params.Style &= ~(WS_HSCROLL | WS_VSCROLL);
}

void TLuCustomControl::CreateWnd() {
  inherited::CreateWnd();
  // Bars are remade each time a window is created under a parent; this is how the RecreateWnd call
  // in SetScrollBars applies a new choice of bars.
  if (Parent()) InitScrollBars();
}

void TLuCustomControl::Notification(TComponent* component, TOperation operation) {
  inherited::Notification(component, operation);
  // Only removals matter: when a bar's control is freed elsewhere, its field is cleared so the bar
  // is neither used nor deleted again.
  if (operation != opRemove) return;
  if (FHorzBar && component == &FHorzBar->BarControl()) FHorzBar = nullptr;
  if (FVertBar && component == &FVertBar->BarControl()) FVertBar = nullptr;
}

void TLuCustomControl::MouseEnter() {
  // FHovered is set before OnMouseEnter runs, so the event's handlers already see the new state.
  FHovered = true;
  OnMouseEnter(this);
}

void TLuCustomControl::MouseLeave() {
  FHovered = false;
  OnMouseLeave(this);
}

void TLuCustomControl::HasFocus() {
  FFocusFlag = true;
  Invalidate();
}

void TLuCustomControl::KillFocus() {
  FFocusFlag = false;
  Invalidate();
}

void TLuCustomControl::WMWindowPosChanging(TMessage& message) {
  const auto& pos = *reinterpret_cast<const WINDOWPOS*>(message.LParam);
  // A new size is cached before the window actually resizes, so the bars are laid out for the size
  // being applied; moves flagged SWP_NOSIZE keep the cache.
  if (!(pos.flags & SWP_NOSIZE)) {
    FCachedWidth = pos.cx;
    FCachedHeight = pos.cy;
    UpdateScrollBars();
  }
}

void TLuCustomControl::Dispatch(TMessage& message) {
  switch (message.Msg) {
    // Background erasure goes only to WMEraseBkgnd and skips the inherited dispatch.
    case WM_ERASEBKGND: return WMEraseBkgnd(message);
    case CM_MOUSEENTER:
      // The inherited dispatch runs first and MouseEnter runs after it; the early return keeps the
      // message from reaching the inherited dispatch a second time.
      inherited::Dispatch(message);
      return MouseEnter();
    case CM_MOUSELEAVE:
      inherited::Dispatch(message);
      return MouseLeave();
    case CM_ENTER:
      // The focus flag is updated, and the inherited dispatch still runs afterwards.
      HasFocus();
      break;
    case CM_EXIT:
      KillFocus();
      break;
    case WM_THEMECHANGED:
      Invalidate();
      break;
    case WM_WINDOWPOSCHANGING:
      // A null LParam is skipped so that no WINDOWPOS is read through it.
      if (message.LParam) WMWindowPosChanging(message);
      break;
  }
  inherited::Dispatch(message);
}
