/*
 * Exposes a Win32-style free-function API over the current TWindowSystem, reached through Ws() on
 * every call. Most functions forward straight to one subsystem: the window tree, focus, mouse,
 * keyboard, timers, painter, positioner, scroll bars, caret, cursors, display or tray. Functions
 * that read or change a window themselves first look it up and return 0, false, null or an empty
 * string for an unknown handle. After any message is sent, the window is looked up again, because
 * its procedure may have destroyed it.
 */
#include "platform/win/WinApi.h"

#include "platform/win/Caret.h"
#include "platform/win/DefWindowProc.h"
#include "platform/win/FocusManager.h"
#include "platform/win/KeyboardInput.h"
#include "platform/win/MouseInput.h"
#include "platform/win/ScrollBars.h"
#include "platform/win/Tray.h"
#include "platform/win/WindowPainter.h"
#include "platform/win/WindowPositioner.h"

#include <algorithm>

namespace {

// Upper bound on the text length accepted from WM_GETTEXTLENGTH.
constexpr LRESULT kMaxWindowText = 1 << 24;

// Every call resolves the current system afresh; none of these functions caches it.
TWindowSystem& Ws() { return TWindowSystem::Current(); }
TWindow* Find(HWND window) { return Ws().Find(window); }

// Fills rect with the whole screen at origin (0, 0) and returns the same reference.
const TRect& ScreenRect(TRect& rect) {
  const TSize size = Ws().Display().ScreenSize();
  rect = {0, 0, size.cx, size.cy};
  return rect;
}

// Sends WM_STYLECHANGING with the old and requested styles. The procedure may edit styleNew, and
// whatever is left in it is stored. WM_STYLECHANGED then reports the same struct.
void ChangeStyle(HWND window, int index, DWORD value) {
  TWindow* w = Find(window);
  STYLESTRUCT change{index == GWL_STYLE ? w->Style : w->ExStyle, value};
  Ws().SendMessage(window, WM_STYLECHANGING, WPARAM(index), LPARAM(&change));
  // For example, if the current ex-style has WS_EX_TOPMOST and the value lacks it, the stored
  // ex-style still has it; a value that adds the bit does not set it either.
  if ((w = Find(window)) == nullptr) return;
  if (index == GWL_STYLE) w->Style = change.styleNew;
  // The top-most band changes only through SetWindowPos.
  else w->ExStyle = (change.styleNew & ~WS_EX_TOPMOST) | (w->ExStyle & WS_EX_TOPMOST);
  Ws().SendMessage(window, WM_STYLECHANGED, WPARAM(index), LPARAM(&change));
}

}  // namespace

// --- windows

HWND CreateWindowEx(const TCreateWindowParams& params) { return Ws().CreateWindowEx(params); }

// Packs the loose arguments into TCreateWindowParams and uses the same creation path as the other
// overload.
HWND CreateWindowEx(DWORD exStyle, DWORD style, const TRect& bounds, HWND parent, HWND owner, TWndProc proc,
                    const std::u16string& text, UINT classStyle) {
  TCreateWindowParams params;
  params.ExStyle = exStyle;
  params.Style = style;
  params.Bounds = bounds;
  params.Parent = parent;
  params.Owner = owner;
  // An empty proc leaves params.Proc at its default.
  if (proc) params.Proc = MakeWndProc(std::move(proc));
  params.Text = text;
  params.ClassStyle = classStyle;
  return Ws().CreateWindowEx(params);
}

bool DestroyWindow(HWND window) { return Ws().DestroyWindow(window); }
// Handle 0 is never a window.
bool IsWindow(HWND window) { return window != 0 && Find(window) != nullptr; }
// Handle 0 as the parent always gives false.
bool IsChild(HWND parent, HWND window) { return parent != 0 && Ws().Tree().IsAncestor(parent, window); }

// A child reports its parent, while a top-level window reports its owner, which may be 0.
HWND GetParent(HWND window) {
  const TWindow* w = Find(window);
  return w == nullptr ? 0 : w->IsChild() ? w->Parent : w->Owner;
}

// Moves a window under newParent, where 0 makes it top-level, and returns the old parent or 0 on
// failure.
HWND SetParent(HWND window, HWND newParent) {
  TWindowSystem& ws = Ws();
  TWindow* w = ws.Find(window);
  // Refuses an unknown new parent, the window itself, and any window inside the window's own
  // subtree, since any of these would create a cycle.
  if (w == nullptr || (newParent != 0 && (ws.Find(newParent) == nullptr || newParent == window ||
                                          ws.Tree().IsAncestor(window, newParent))))
    return 0;
  const HWND oldParent = w->Parent;
  // Reparenting to the same parent changes nothing and still returns that parent.
  if (oldParent == newParent) return oldParent;
  const bool wasTopLevel = !w->IsChild();
  const TRect oldRect = w->Rect;
  const bool wasVisible = ws.Tree().IsVisible(*w);
  // A top-level window gives up activation before it moves. This may send messages, so the window
  // is looked up again afterwards.
  if (wasTopLevel) ws.Focus().ActivationLost(window);
  if ((w = ws.Find(window)) == nullptr) return 0;
  ws.Tree().Reparent(*w, newParent);
  // A top-level window that becomes a child loses its native window and surface and draws inside
  // its new parent.
  if (wasTopLevel && newParent != 0) {
    ws.Display().DestroyNativeWindow(window);
    w->Surface.reset();
    w->NativeShown = false;
  } else if (!wasTopLevel && newParent == 0) {
    // A child that becomes top-level gets its own surface sized to its rect and its own native
    // window.
    w->Surface = std::make_shared<TSurface>(w->Rect.Width(), w->Rect.Height());
    TNativeWindowInfo info;
    info.Bounds = w->Rect;
    info.Title = w->Text;
    ws.Display().CreateNativeWindow(window, info);
    // The native window is shown only when the window is WS_VISIBLE and not minimized.
    w->NativeShown = (w->Style & WS_VISIBLE) && !(w->Style & WS_MINIMIZE);
    ws.Display().ShowNativeWindow(window, w->NativeShown);
  }
  // Repaints whatever the window used to cover in its old parent, but only if the window was
  // visible there.
  if (oldParent != 0 && wasVisible) ws.Painter().InvalidateUncovered(oldParent, oldRect);
  ws.Painter().InvalidateWhole(window);
  return oldParent;
}

// GW_OWNER and GW_CHILD read the window directly. The other relations look up the window's
// position in the sibling list that holds it, and return 0 past either end.
HWND GetWindow(HWND window, UINT relation) {
  const TWindow* w = Find(window);
  if (w == nullptr) return 0;
  if (relation == GW_OWNER) return w->Owner;
  if (relation == GW_CHILD) return w->Children.empty() ? 0 : w->Children.front();
  // GW_HWNDFIRST and GW_HWNDLAST return the two ends of this list.
  const TWindowList& siblings = Ws().Tree().Siblings(*w);
  const auto at = std::find(siblings.begin(), siblings.end(), window);
  switch (relation) {
    case GW_HWNDFIRST: return siblings.front();
    case GW_HWNDLAST: return siblings.back();
    case GW_HWNDNEXT: return at + 1 != siblings.end() ? *(at + 1) : 0;
    case GW_HWNDPREV: return at != siblings.begin() ? *(at - 1) : 0;
    default: return 0;
  }
}

// GA_PARENT may return 0 for a top-level window. GA_ROOT returns the top of the parent chain.
HWND GetAncestor(HWND window, UINT kind) {
  TWindow* w = Find(window);
  if (w == nullptr) return 0;
  switch (kind) {
    case GA_PARENT: return w->Parent;
    case GA_ROOT: return Ws().Tree().Root(*w).Handle;
    case GA_ROOTOWNER: {
      // Follows owners upward from the root and stops at an owner of 0 or at a handle that no
      // longer exists.
      const TWindow* root = &Ws().Tree().Root(*w);
      while (root->Owner != 0 && Find(root->Owner) != nullptr) root = Find(root->Owner);
      return root->Handle;
    }
    default: return 0;
  }
}

HWND GetTopWindow(HWND parent) {
  // Parent 0 means the list of top-level windows, and the result is its first entry or 0 when that
  // list is empty.
  if (parent == 0) return Ws().Tree().TopLevels().empty() ? 0 : Ws().Tree().TopLevels().front();
  return GetWindow(parent, GW_CHILD);
}

LONG_PTR GetWindowLong(HWND window, int index) {
  const TWindow* w = Find(window);
  if (w == nullptr) return 0;
  switch (index) {
    case GWL_STYLE: return LONG_PTR(w->Style);
    case GWL_EXSTYLE: return LONG_PTR(w->ExStyle);
    case GWL_ID: return w->Id;
    case GWL_USERDATA: return w->UserData;
    // Gives the same answer as GetParent.
    case GWL_HWNDPARENT: return LONG_PTR(w->IsChild() ? w->Parent : w->Owner);
    default: return 0;
  }
}

// Returns the value the index had before, or 0 for an unknown window or index.
LONG_PTR SetWindowLong(HWND window, int index, LONG_PTR value) {
  TWindow* w = Find(window);
  if (w == nullptr) return 0;
  // The old value is read before any change, because ChangeStyle may alter the style through the
  // procedure.
  const LONG_PTR previous = GetWindowLong(window, index);
  switch (index) {
    case GWL_STYLE:
    case GWL_EXSTYLE: ChangeStyle(window, index, DWORD(value)); break;
    case GWL_ID: w->Id = value; break;
    case GWL_USERDATA: w->UserData = value; break;
    case GWL_HWNDPARENT:
      // Only a top-level window takes an owner, and it is set to the root of the given window, or
      // 0 when that window is unknown. For a child, nothing changes, but the previous value is
      // still returned.
      if (!w->IsChild()) {
        const TWindow* owner = Find(HWND(value));
        w->Owner = owner != nullptr ? Ws().Tree().Root(*owner).Handle : 0;
      }
      break;
    default: return 0;
  }
  return previous;
}

WNDPROC GetWindowProc(HWND window) {
  const TWindow* w = Find(window);
  return w != nullptr ? w->Proc : nullptr;
}

WNDPROC SetWindowProc(HWND window, WNDPROC proc) {
  TWindow* w = Find(window);
  if (w == nullptr) return nullptr;
  // The swap leaves the old procedure in proc, which is then returned.
  std::swap(w->Proc, proc);
  return proc;
}

WNDPROC SetWindowProc(HWND window, TWndProc proc) { return SetWindowProc(window, MakeWndProc(std::move(proc))); }

LRESULT CallWindowProc(const WNDPROC& proc, HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (Find(window) == nullptr) return 0;
  // A null procedure means default handling. A call for an unknown window returns 0 without
  // running either.
  return proc ? (*proc)(window, message, wParam, lParam) : DefWindowProc(window, message, wParam, lParam);
}

LRESULT DefWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return DefaultWindowProc(Ws(), window, message, wParam, lParam);
}

bool SetWindowText(HWND window, const std::u16string& text) {
  // Goes through WM_SETTEXT so the procedure sees the change. The procedure's nonzero reply means
  // success.
  return Find(window) != nullptr && Ws().SendMessage(window, WM_SETTEXT, 0, LPARAM(text.c_str())) != 0;
}

// Asks the procedure for the length, then for the text, and clamps both replies.
std::u16string GetWindowText(HWND window) {
  if (Find(window) == nullptr) return {};
  // A procedure answering nonsense must not make us allocate without limit.
  const LRESULT length = std::clamp<LRESULT>(Ws().SendMessage(window, WM_GETTEXTLENGTH, 0, 0), 0, kMaxWindowText);
  // Allocates one extra unit for the terminator that WM_GETTEXT writes.
  std::u16string text(size_t(length) + 1, u'\0');
  const LRESULT copied = Ws().SendMessage(window, WM_GETTEXT, text.size(), LPARAM(text.data()));
  // The result never exceeds the length asked for. For example, with a length of 5 and a reply of
  // 9, 5 units are kept; a reply of -1 keeps none.
  text.resize(size_t(std::clamp<LRESULT>(copied, 0, length)));
  return text;
}

// Unlike GetWindowText, this returns the procedure's reply unclamped, cast to int.
int GetWindowTextLength(HWND window) {
  return Find(window) != nullptr ? int(Ws().SendMessage(window, WM_GETTEXTLENGTH, 0, 0)) : 0;
}

bool SetWindowBackground(HWND window, COLORREF color) {
  TWindow* w = Find(window);
  if (w == nullptr) return false;
  w->Background = color;
  return true;
}

bool SetClassCursor(HWND window, HCURSOR cursor) {
  TWindow* w = Find(window);
  if (w == nullptr) return false;
  w->ClassCursor = cursor;
  return true;
}

bool SetWindowIcon(HWND window, WPARAM size, HICON icon) {
  if (Find(window) == nullptr) return false;
  // lParam points at the local handle, which stays valid only for this synchronous send. The
  // result is true whatever the procedure replies.
  Ws().SendMessage(window, WM_SETICON, size, LPARAM(&icon));
  return true;
}

bool EnumChildWindows(HWND parent, const std::function<bool(HWND)>& callback) {
  if (Find(parent) == nullptr) return false;
  // Works on a snapshot of the subtree, so callbacks may create or destroy windows. Each handle is
  // checked again before use, and enumeration starts from the snapshot's second entry.
  std::vector<HWND> all = Ws().Tree().Subtree(parent);
  // A callback returning false stops the walk, and the result is still true.
  for (size_t i = 1; i < all.size(); ++i)
    if (Find(all[i]) != nullptr && !callback(all[i])) break;
  return true;
}

// --- messages

LRESULT SendMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return Ws().SendMessage(window, message, wParam, lParam);
}
bool PostMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return Ws().PostMessage(window, message, wParam, lParam);
}
void PostQuitMessage(int exitCode) { Ws().PostQuitMessage(exitCode); }
bool PeekMessage(MSG& msg, HWND window, UINT min, UINT max, UINT removeFlags) {
  return Ws().PeekMessage(msg, window, min, max, removeFlags);
}
bool GetMessage(MSG& msg, HWND window, UINT min, UINT max) { return Ws().GetMessage(msg, window, min, max); }
// Always reports success.
bool WaitMessage() {
  Ws().WaitMessage();
  return true;
}
bool TranslateMessage(const MSG& msg) { return Ws().TranslateMessage(msg); }
LRESULT DispatchMessage(const MSG& msg) { return Ws().DispatchMessage(msg); }
void ProcessMessages() { Ws().ProcessMessages(); }

// --- timers

UINT_PTR SetTimer(HWND window, UINT_PTR id, UINT elapseMs, TIMERPROC proc) {
  TWindowSystem& ws = Ws();
  // An unknown window fails with 0. Window 0 means a thread timer.
  if (window != 0 && ws.Find(window) == nullptr) return 0;
  // For a thread timer, the caller's id is replaced by a fresh one, and the caller must use the
  // returned id to kill it.
  if (window == 0) id = ws.Timers().NewThreadTimerId();
  return ws.Timers().Set(window, id, elapseMs, ws.Now(), std::move(proc));
}

// Only window and thread timers can be killed here; system timers are never matched.
bool KillTimer(HWND window, UINT_PTR id) { return Ws().Timers().Kill(window, id); }

// --- mouse

HWND SetCapture(HWND window) { return Ws().Mouse().SetCapture(window); }
bool ReleaseCapture() { return Ws().Mouse().ReleaseCapture(); }
HWND GetCapture() { return Ws().Mouse().GetCapture(); }
bool TrackMouseEvent(TRACKMOUSEEVENT& track) { return Ws().Mouse().TrackMouseEvent(track); }
// Always succeeds and returns the mouse subsystem's cursor position.
bool GetCursorPos(TPoint& point) {
  point = Ws().Mouse().CursorPos();
  return true;
}
HWND WindowFromPoint(TPoint screen) { return Ws().Mouse().WindowFromPoint(screen); }
HWND ChildWindowFromPoint(HWND parent, TPoint client) { return Ws().Mouse().ChildWindowFromPoint(parent, client); }
UINT GetDoubleClickTime() { return Ws().Mouse().DoubleClickTime(); }
bool SetDoubleClickTime(UINT ms) {
  Ws().Mouse().SetDoubleClickTime(ms);
  return true;
}

// --- focus, activation, keys

HWND SetFocus(HWND window) { return Ws().Focus().SetFocus(window); }
HWND GetFocus() { return Ws().Focus().GetFocus(); }
HWND SetActiveWindow(HWND window) { return Ws().Focus().SetActiveWindow(window); }
HWND GetActiveWindow() { return Ws().Focus().GetActiveWindow(); }
bool SetForegroundWindow(HWND window) { return Ws().Focus().SetForegroundWindow(window); }
// There is no separate foreground window; the active window is returned.
HWND GetForegroundWindow() { return Ws().Focus().GetActiveWindow(); }
bool EnableWindow(HWND window, bool enable) { return Ws().Focus().EnableWindow(window, enable); }
bool IsWindowEnabled(HWND window) {
  const TWindow* w = Find(window);
  return w != nullptr && !(w->Style & WS_DISABLED);
}
int16_t GetKeyState(int virtualKey) { return Ws().Keyboard().GetKeyState(virtualKey); }
int16_t GetAsyncKeyState(int virtualKey) { return Ws().Keyboard().GetAsyncKeyState(virtualKey); }

// --- geometry

bool GetWindowRect(HWND window, TRect& rect) {
  const TWindow* w = Find(window);
  if (w == nullptr) return false;
  // The frame bounds are moved into screen coordinates.
  rect = w->Bounds().Offset(Ws().Tree().ScreenOrigin(*w));
  return true;
}

bool GetClientRect(HWND window, TRect& rect) {
  const TWindow* w = Find(window);
  if (w == nullptr) return false;
  // The client rectangle always starts at (0, 0).
  rect = {0, 0, w->Client.Width(), w->Client.Height()};
  return true;
}

bool ClientToScreen(HWND window, TPoint& point) {
  const TWindow* w = Find(window);
  if (w == nullptr) return false;
  // The point is shifted by the screen position of the client origin.
  point = point + Ws().Tree().ClientScreenOrigin(*w);
  return true;
}

bool ScreenToClient(HWND window, TPoint& point) {
  const TWindow* w = Find(window);
  if (w == nullptr) return false;
  point = point - Ws().Tree().ClientScreenOrigin(*w);
  return true;
}

// Handle 0 on either side stands for the screen, whose origin is (0, 0).
int MapWindowPoints(HWND from, HWND to, TPoint* points, size_t count) {
  const TWindow* f = Find(from);
  const TWindow* t = Find(to);
  // A null points array is accepted only when count is 0, and then only the offset is computed.
  if ((from != 0 && f == nullptr) || (to != 0 && t == nullptr) || (points == nullptr && count > 0)) return 0;
  const TPoint fromOrigin = f != nullptr ? Ws().Tree().ClientScreenOrigin(*f) : TPoint{};
  const TPoint toOrigin = t != nullptr ? Ws().Tree().ClientScreenOrigin(*t) : TPoint{};
  const TPoint delta = fromOrigin - toOrigin;
  for (size_t i = 0; i < count; ++i) points[i] = points[i] + delta;
  // Packs the offset with MAKELONG, X in the low word and Y in the high. For example, an offset of
  // (-5, 3) gives 0xFFFB in the low word and 3 in the high word.
  return int(MAKELONG(WORD(delta.X), WORD(delta.Y)));
}

bool SetWindowPos(HWND window, HWND insertAfter, int x, int y, int cx, int cy, UINT flags) {
  return Ws().Positioner().SetWindowPos(window, insertAfter, x, y, cx, cy, flags);
}
bool MoveWindow(HWND window, int x, int y, int width, int height, bool repaint) {
  return Ws().Positioner().MoveWindow(window, x, y, width, height, repaint);
}
bool BringWindowToTop(HWND window) {
  // Raises the window to the top of its band without moving or resizing it.
  return SetWindowPos(window, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
}
bool ShowWindow(HWND window, int command) { return Ws().Positioner().ShowWindow(window, command); }
bool IsWindowVisible(HWND window) {
  const TWindow* w = Find(window);
  return w != nullptr && Ws().Tree().IsVisible(*w);
}
bool IsIconic(HWND window) {
  const TWindow* w = Find(window);
  return w != nullptr && (w->Style & WS_MINIMIZE);
}
bool IsZoomed(HWND window) {
  const TWindow* w = Find(window);
  return w != nullptr && (w->Style & WS_MAXIMIZE);
}
bool GetWindowPlacement(HWND window, WINDOWPLACEMENT& placement) {
  return Ws().Positioner().GetWindowPlacement(window, placement);
}
bool SetWindowPlacement(HWND window, const WINDOWPLACEMENT& placement) {
  return Ws().Positioner().SetWindowPlacement(window, placement);
}
bool SetWindowRgn(HWND window, const TRegion* region, bool redraw) {
  return Ws().Positioner().SetWindowRgn(window, region != nullptr ? std::optional<TRegion>(*region) : std::nullopt, redraw);
}
int GetWindowRgn(HWND window, TRegion& region) {
  const TWindow* w = Find(window);
  // A window without a shape gives RGN_ERROR.
  if (w == nullptr || !w->Shape) return RGN_ERROR;
  region = *w->Shape;
  const size_t count = region.Rects().size();
  // The shape is classified by its rect count: 0 gives NULLREGION, 1 gives SIMPLEREGION, and more
  // gives COMPLEXREGION.
  return count == 0 ? NULLREGION : count == 1 ? SIMPLEREGION : COMPLEXREGION;
}

// --- painting

bool InvalidateRect(HWND window, const TRect* rect, bool erase) { return Ws().Painter().InvalidateRect(window, rect, erase); }
bool InvalidateRgn(HWND window, const TRegion* region, bool erase) {
  return Ws().Painter().InvalidateRgn(window, region, erase);
}
bool ValidateRect(HWND window, const TRect* rect) { return Ws().Painter().ValidateRect(window, rect); }
bool ValidateRgn(HWND window, const TRegion* region) { return Ws().Painter().ValidateRgn(window, region); }
bool RedrawWindow(HWND window, const TRect* rect, const TRegion* region, UINT flags) {
  return Ws().Painter().RedrawWindow(window, rect, region, flags);
}
bool UpdateWindow(HWND window) { return Ws().Painter().UpdateWindow(window); }
bool GetUpdateRect(HWND window, TRect* rect, bool erase) { return Ws().Painter().GetUpdateRect(window, rect, erase); }
int GetUpdateRgn(HWND window, TRegion& region, bool erase) { return Ws().Painter().GetUpdateRgn(window, region, erase); }
HDC BeginPaint(HWND window, PAINTSTRUCT& paint) { return Ws().Painter().BeginPaint(window, paint); }
bool EndPaint(HWND window, const PAINTSTRUCT& paint) { return Ws().Painter().EndPaint(window, paint); }
HDC GetDC(HWND window) { return Ws().Painter().GetDC(window); }
HDC GetWindowDC(HWND window) { return Ws().Painter().GetWindowDC(window); }
HDC GetDCEx(HWND window, const TRegion* clip, DWORD flags) { return Ws().Painter().GetDCEx(window, clip, flags); }
int ReleaseDC(HWND window, HDC dc) { return Ws().Painter().ReleaseDC(window, dc); }
bool ScrollWindow(HWND window, int dx, int dy, const TRect* scroll, const TRect* clip) {
  // Always invalidates and erases the exposed area, and moves child windows along only when
  // scrolling the whole client area.
  const UINT flags = SW_INVALIDATE | SW_ERASE | (scroll == nullptr ? SW_SCROLLCHILDREN : 0);
  return Ws().Painter().ScrollWindowEx(window, dx, dy, scroll, clip, nullptr, nullptr, flags) != RGN_ERROR;
}
int ScrollWindowEx(HWND window, int dx, int dy, const TRect* scroll, const TRect* clip, TRegion* update,
                   TRect* updateRect, UINT flags) {
  return Ws().Painter().ScrollWindowEx(window, dx, dy, scroll, clip, update, updateRect, flags);
}

// --- native scroll bars

int SetScrollInfo(HWND window, int bar, const SCROLLINFO& info, bool redraw) {
  return Ws().ScrollBars().SetScrollInfo(window, bar, info, redraw);
}
bool GetScrollInfo(HWND window, int bar, SCROLLINFO& info) { return Ws().ScrollBars().GetScrollInfo(window, bar, info); }
int SetScrollPos(HWND window, int bar, int pos, bool redraw) {
  return Ws().ScrollBars().SetScrollPos(window, bar, pos, redraw);
}
int GetScrollPos(HWND window, int bar) { return Ws().ScrollBars().GetScrollPos(window, bar); }
bool SetScrollRange(HWND window, int bar, int min, int max, bool redraw) {
  return Ws().ScrollBars().SetScrollRange(window, bar, min, max, redraw);
}
bool GetScrollRange(HWND window, int bar, int& min, int& max) {
  return Ws().ScrollBars().GetScrollRange(window, bar, min, max);
}
bool ShowScrollBar(HWND window, int bar, bool show) { return Ws().ScrollBars().ShowScrollBar(window, bar, show); }
bool EnableScrollBar(HWND window, UINT bar, UINT arrows) { return Ws().ScrollBars().EnableScrollBar(window, bar, arrows); }
bool GetScrollBarInfo(HWND window, LONG object, SCROLLBARINFO& info) {
  return Ws().ScrollBars().GetScrollBarInfo(window, object, info);
}

// --- caret and input method

bool CreateCaret(HWND window, int width, int height) { return Ws().Caret().Create(window, width, height); }
bool DestroyCaret() { return Ws().Caret().Destroy(); }
bool SetCaretPos(int x, int y) { return Ws().Caret().SetPos(x, y); }
bool GetCaretPos(TPoint& point) { return Ws().Caret().GetPos(point); }
bool ShowCaret(HWND window) { return Ws().Caret().Show(window); }
bool HideCaret(HWND window) { return Ws().Caret().Hide(window); }
UINT GetCaretBlinkTime() { return Ws().Caret().BlinkTime(); }
bool SetCaretBlinkTime(UINT ms) { return Ws().Caret().SetBlinkTime(ms); }
std::u16string ImmGetCompositionString(HWND window, DWORD which) {
  return Find(window) != nullptr ? Ws().Keyboard().CompositionString(which) : std::u16string();
}
int ImmGetCompositionCursor(HWND window) { return Find(window) != nullptr ? Ws().Keyboard().CompositionCursor() : 0; }
bool ImmSetCompositionWindow(HWND window, const COMPOSITIONFORM& form) {
  return Ws().Keyboard().SetCompositionWindow(window, form);
}

// --- cursors

HCURSOR LoadCursor(UINT id) { return Ws().Cursors().Load(id); }
HCURSOR CreateAnimatedCursor(TCursorFrames frames) { return Ws().Cursors().Create(std::move(frames)); }
bool DestroyCursor(HCURSOR cursor) { return Ws().Cursors().Destroy(cursor); }
HCURSOR SetCursor(HCURSOR cursor) { return Ws().Cursors().Set(cursor); }
HCURSOR GetCursor() { return Ws().Cursors().Current(); }

// --- metrics and settings

int GetSystemMetrics(int index) { return Ws().Metric(index); }

// Ignores the second and fourth parameters. The caller must pass a pointer to the exact type each
// action writes: int for the delay, DWORD for the speed, TRect, NONCLIENTMETRICS, UINT or BOOL.
bool SystemParametersInfo(UINT action, UINT, void* data, UINT) {
  // With no buffer, nothing can be written, so the call fails before the action is checked.
  if (data == nullptr) return false;
  switch (action) {
    case SPI_GETKEYBOARDDELAY: *static_cast<int*>(data) = DEFAULT_KEYBOARD_DELAY; return true;
    case SPI_GETKEYBOARDSPEED: *static_cast<DWORD*>(data) = DEFAULT_KEYBOARD_SPEED; return true;
    case SPI_GETWORKAREA: *static_cast<TRect*>(data) = Ws().Display().WorkArea(); return true;
    case SPI_GETNONCLIENTMETRICS: *static_cast<NONCLIENTMETRICS*>(data) = ClassicNonClientMetrics(); return true;
    // Answers three lines for each wheel notch, and unknown actions return false.
    case SPI_GETWHEELSCROLLLINES: *static_cast<UINT*>(data) = 3; return true;
    case SPI_GETDRAGFULLWINDOWS: *static_cast<BOOL*>(data) = TRUE; return true;
    default: return false;
  }
}

// --- monitors

HMONITOR MonitorFromWindow(HWND, DWORD) { return 1; }
// Every query yields monitor 1, the only monitor here.
HMONITOR MonitorFromPoint(TPoint, DWORD) { return 1; }
HMONITOR MonitorFromRect(const TRect&, DWORD) { return 1; }

bool GetMonitorInfo(HMONITOR monitor, MONITORINFO& info) {
  if (monitor != 1) return false;
  // rcMonitor is the full screen at the origin, and rcWork is the display's work area.
  ScreenRect(info.rcMonitor);
  info.rcWork = Ws().Display().WorkArea();
  info.dwFlags = MONITORINFOF_PRIMARY;
  return true;
}

// --- clipboard, notification area, screen

bool SetClipboardText(const std::u16string& text) {
  // Always reports success.
  Ws().Display().SetClipboardText(text);
  return true;
}
std::optional<std::u16string> GetClipboardText() { return Ws().Display().ClipboardText(); }

bool Shell_NotifyIcon(DWORD command, const NOTIFYICONDATA& data) { return Ws().Tray().ShellNotifyIcon(command, data); }

TSurface CaptureScreen(const TRect& area) {
  // Flushes the painter before taking the display's image of the area.
  Ws().Painter().Flush();
  return Ws().Display().CaptureScreen(area);
}
