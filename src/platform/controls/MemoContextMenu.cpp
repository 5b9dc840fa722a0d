/*
 * Draws and runs a popup command menu in its own topmost window, which never takes activation and
 * holds the mouse capture while open. Popup sizes the window from the items, keeps it inside the
 * work area, and creates it with a procedure that sends mouse and paint messages back to this
 * object. Close releases the capture and destroys the window. Geometry is worked out again from
 * the items on every call: rows stack down from the frame, and an item with an empty caption is a
 * separator. Choosing an item closes the menu before its action runs.
 */
#include "platform/controls/MemoContextMenu.h"

#include "platform/gfx/SystemColors.h"
#include "platform/gfx/TextFormat.h"
#include "platform/win/FrameControls.h"
#include "platform/win/WinApi.h"

#include <algorithm>
#include <cctype>

namespace {

constexpr int FrameWidth = 3;       // the raised edge and one pixel of menu colour
constexpr int TextIndent = 18;      // the check-mark column of classic menus
constexpr int TextTrail = 18;
constexpr int SeparatorHeight = 8;
constexpr int ItemPadding = 6;      // above and below the text, together

int TextWidth(const HFONT& font, const std::u16string& caption) {
  TSurface scratch(1, 1);
  TDC dc(scratch);
  dc.SelectFont(font);
  TRect r;
  // DT_CALCRECT measures without drawing, so r receives the caption's extent in the selected font;
  // the 1x1 scratch surface only provides a context to measure in.
  dc.DrawText(caption, r, DT_SINGLELINE | DT_CALCRECT);
  return r.Width();
}

TPoint PointOf(LPARAM lParam) { return {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}; }

}  // namespace

TMemoContextMenu::TMemoContextMenu() : FFont(DefaultGuiFont()) {}

TMemoContextMenu::~TMemoContextMenu() { Close(); }

void TMemoContextMenu::Popup(HWND owner, TPoint screen, std::vector<TMemoMenuItem> items) {
  Close();
  FItems = std::move(items);
  // No row is highlighted until the pointer or an arrow key picks one.
  FHot = -1;
  const TSize size = MenuSize();
  TRect work;
  SystemParametersInfo(SPI_GETWORKAREA, 0, &work, 0);
  // Open to the left of or above the point when there is no room to the right or below.
  if (screen.X + size.cx > work.Right) screen.X -= size.cx;
  if (screen.Y + size.cy > work.Bottom) screen.Y -= size.cy;
  // The clamp comes after the flip, so a menu larger than the room on either side still keeps its
  // corner on the work area.
  screen.X = std::max(screen.X, work.Left);
  screen.Y = std::max(screen.Y, work.Top);

  TCreateWindowParams params;
  params.Style = WS_POPUP;
  params.ExStyle = WS_EX_TOPMOST | WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE;
  params.Bounds = TRect::FromSize(screen.X, screen.Y, size.cx, size.cy);
  params.Owner = GetAncestor(owner, GA_ROOT);
  params.Background = CLR_NONE;
  // The procedure calls back into this object, and the destructor's Close destroys the window
  // before the object goes away.
  params.Proc = MakeWndProc([this](HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return Procedure(*this, window, message, wParam, lParam);
  });
  FWindow = CreateWindowEx(params);
  ShowWindow(FWindow, SW_SHOWNA);
  // With the capture, mouse messages arrive here even when the pointer is outside the menu, which
  // is how ButtonDown sees a press elsewhere.
  SetCapture(FWindow);
}

void TMemoContextMenu::Close() {
  if (!FWindow) return;
  const HWND window = FWindow;
  FWindow = 0;  // first: releasing the capture and destroying come back here
  if (GetCapture() == window) ReleaseCapture();
  DestroyWindow(window);
}

LRESULT TMemoContextMenu::Procedure(TMemoContextMenu& menu, HWND window, UINT message, WPARAM wParam,
                                    LPARAM lParam) {
  switch (message) {
    case WM_MOUSEACTIVATE:
      // Clicking the menu never activates it, so the owner keeps activation and the memo keeps the
      // keyboard focus.
      return MA_NOACTIVATE;
    case WM_MOUSEMOVE:
      menu.MouseMoved(PointOf(lParam));
      return 0;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
      menu.ButtonDown(PointOf(lParam));
      return 0;
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
      menu.ButtonUp(PointOf(lParam));
      return 0;
    case WM_CAPTURECHANGED:
      // When the capture moves to another window, the menu closes. The FWindow check ignores the
      // message Close itself causes, because FWindow is already zero then, and it ignores messages
      // for a window that is no longer the open one.
      if (HWND(lParam) != window && menu.FWindow == window) menu.Close();
      return 0;
    case WM_ERASEBKGND:
      return 1;  // painting covers every pixel
    case WM_PAINT: {
      PAINTSTRUCT paint;
      if (HDC dc = BeginPaint(window, paint)) menu.Paint(*dc);
      EndPaint(window, paint);
      return 0;
    }
    default:
      return DefWindowProc(window, message, wParam, lParam);
  }
}

// --- geometry

int TMemoContextMenu::ItemHeight(int index) const {
  if (FItems[size_t(index)].Caption.empty()) return SeparatorHeight;
  // A command row is the font's line height plus padding, split above and below by the vertical
  // centring in PaintItem.
  return FFont->Metrics().Height() + ItemPadding;
}

TSize TMemoContextMenu::MenuSize() const {
  int width = 0, height = 2 * FrameWidth;
  for (int i = 0; i < int(FItems.size()); ++i) {
    width = std::max(width, TextWidth(FFont, FItems[size_t(i)].Caption));
    height += ItemHeight(i);
  }
  // For example, a widest caption of 60 px gives 3+3+18+60+18 = 102 px.
  return {2 * FrameWidth + TextIndent + width + TextTrail, height};
}

TRect TMemoContextMenu::ItemRect(int index) const {
  int top = FrameWidth;
  for (int i = 0; i < index; ++i) top += ItemHeight(i);
  // Each call adds up the heights of the rows before the index and measures every caption again
  // through MenuSize.
  return {FrameWidth, top, MenuSize().cx - FrameWidth, top + ItemHeight(index)};
}

int TMemoContextMenu::ItemAt(TPoint client) const {
  for (int i = 0; i < int(FItems.size()); ++i)
    if (ItemRect(i).Contains(client)) return i;
  // -1 means the point is on the frame or outside every row.
  return -1;
}

bool TMemoContextMenu::IsChoosable(int index) const {
  return index >= 0 && !FItems[size_t(index)].Caption.empty() && FItems[size_t(index)].Enabled;
}

// --- mouse and keys

void TMemoContextMenu::MouseMoved(TPoint client) {
  const int index = ItemAt(client);
  SetHot(IsChoosable(index) ? index : -1);
}

void TMemoContextMenu::ButtonDown(TPoint client) {
  const TSize size = MenuSize();
  // A press inside the menu, even on a separator or a greyed command, does nothing; only ButtonUp
  // over a choosable row runs a command.
  if (!TRect{0, 0, size.cx, size.cy}.Contains(client)) Close();
}

void TMemoContextMenu::ButtonUp(TPoint client) {
  const int index = ItemAt(client);
  if (IsChoosable(index)) Choose(index);
}

bool TMemoContextMenu::HandleKey(int virtualKey) {
  if (!IsOpen()) return false;
  switch (virtualKey) {
    case VK_ESCAPE:
      Close();
      break;
    case VK_UP:
      MoveHot(-1);
      break;
    case VK_DOWN:
      MoveHot(1);
      break;
    case VK_RETURN:
      if (FHot >= 0) Choose(FHot);
      else Close();
      break;
    default:
      if (int index = AccessItem(virtualKey); index >= 0) Choose(index);
      break;
  }
  return true;  // an open menu takes every key
}

int TMemoContextMenu::AccessItem(int virtualKey) const {
  for (int i = 0; i < int(FItems.size()); ++i) {
    const std::u16string& caption = FItems[size_t(i)].Caption;
    const size_t amp = caption.find(u'&');
    // The letter after the first '&' is compared, upper-cased, with the virtual key, whose letter
    // keys carry the upper-case ASCII codes; so "&Copy" answers to the C key.
    if (IsChoosable(i) && amp + 1 < caption.size() && std::toupper(int(caption[amp + 1])) == virtualKey) return i;
  }
  return -1;
}

void TMemoContextMenu::MoveHot(int step) {
  const int count = int(FItems.size());
  // Moving up with nothing highlighted starts one past the end, so the first step lands on the
  // last row; moving down from -1 lands on row 0.
  int index = FHot < 0 && step < 0 ? count : FHot;
  for (int tried = 0; tried < count; ++tried) {
    // The double modulo wraps negative steps. With 5 items and row 0 highlighted, a step of -1
    // gives ((-1 % 5) + 5) % 5 = 4.
    index = ((index + step) % count + count) % count;
    // Each row is tried at most once, so the highlight stays put when no row is choosable, and
    // nothing happens with no items.
    if (IsChoosable(index)) return SetHot(index);
  }
}

void TMemoContextMenu::SetHot(int index) {
  if (index == FHot) return;
  // Both the old and the new row are repainted; -1 stands for no row and is skipped.
  for (int changed : {FHot, index}) {
    if (changed < 0) continue;
    const TRect r = ItemRect(changed);
    InvalidateRect(FWindow, &r, false);
  }
  FHot = index;
}

void TMemoContextMenu::Choose(int index) {
  // The action is copied before Close, because the action may call Popup again, and Popup replaces
  // FItems.
  const std::function<void()> action = FItems[size_t(index)].Action;
  Close();
  if (action) action();
}

// --- painting

void TMemoContextMenu::Paint(TDC& dc) const {
  const TSize size = MenuSize();
  TRect r{0, 0, size.cx, size.cy};
  // BF_ADJUST shrinks r to the inside of the edge, so the fill that follows leaves the frame
  // visible.
  DrawEdge(dc, r, EDGE_RAISED, BF_RECT | BF_ADJUST);
  dc.FillRect(r, SYSCOLOR_FLAG | COLOR_MENU);
  dc.SelectFont(FFont);
  // Transparent text lets each row's own fill, menu colour or highlight, show behind the caption.
  dc.SetBkMode(TRANSPARENT);
  for (int i = 0; i < int(FItems.size()); ++i) PaintItem(dc, i);
}

void TMemoContextMenu::PaintItem(TDC& dc, int index) const {
  TRect r = ItemRect(index);
  const TMemoMenuItem& item = FItems[size_t(index)];
  if (item.Caption.empty()) {
    // The separator is a two-pixel strip centred in its row, with an etched line drawn along its
    // top.
    TRect line{r.Left + 1, r.Top + SeparatorHeight / 2 - 1, r.Right - 1, r.Top + SeparatorHeight / 2 + 1};
    DrawEdge(dc, line, EDGE_ETCHED, BF_TOP);
    return;
  }
  const bool hot = index == FHot;
  dc.FillRect(r, SYSCOLOR_FLAG | (hot ? COLOR_HIGHLIGHT : COLOR_MENU));
  TRect text{r.Left + TextIndent, r.Top, r.Right - TextTrail, r.Bottom};
  const unsigned format = DT_SINGLELINE | DT_VCENTER;
  if (!item.Enabled) {
    // Greyed commands look engraved: a light copy one pixel down and right.
    TRect shadow = text.Offset(1, 1);
    dc.SetTextColor(SYSCOLOR_FLAG | COLOR_BTNHIGHLIGHT);
    dc.DrawText(item.Caption, shadow, format);
  }
  // A greyed command keeps the grey colour even when highlighted; otherwise a highlighted row uses
  // the highlight text colour.
  dc.SetTextColor(SYSCOLOR_FLAG | (!item.Enabled ? COLOR_GRAYTEXT : hot ? COLOR_HIGHLIGHTTEXT : COLOR_MENUTEXT));
  dc.DrawText(item.Caption, text, format);
}
