/*
 * Looks the window up and dispatches on the message, leaving most of the work to helpers.
 * Non-client presses become WM_SYSCOMMAND messages sent back to the same window. SysCommand then
 * turns them into positioner calls, the move/size loop or scroll-bar tracking, so a procedure that
 * handles WM_SYSCOMMAND itself takes over those actions. Caption buttons are held in a capture
 * loop and send their command only when released over the button. Helpers that run loops or send
 * messages look the window up again afterwards, because it may have been destroyed meanwhile.
 */
#include "platform/win/DefWindowProc.h"

#include "platform/win/CaptureLoop.h"

#include "platform/gfx/SystemColors.h"
#include "platform/win/ClassicFrame.h"
#include "platform/win/Cursors.h"
#include "platform/win/FocusManager.h"
#include "platform/win/KeyboardInput.h"
#include "platform/win/Messages.h"
#include "platform/win/MouseInput.h"
#include "platform/win/MoveSizeLoop.h"
#include "platform/win/NonClient.h"
#include "platform/win/ScrollBars.h"
#include "platform/win/WindowPainter.h"
#include "platform/win/WindowPositioner.h"
#include "platform/win/WindowSystem.h"

#include <algorithm>
#include <cctype>

namespace {

TPoint PointOf(LPARAM lParam) { return {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}; }

LRESULT CalcSize(TWindow& w, WPARAM wParam, LPARAM lParam) {
  // A nonzero wParam means lParam points to NCCALCSIZE_PARAMS, and only its first rectangle is
  // changed. Otherwise lParam points to one TRect. Either way the window rectangle is replaced in
  // place by the client rectangle.
  TRect& rect = wParam ? reinterpret_cast<NCCALCSIZE_PARAMS*>(lParam)->rgrc[0] : *reinterpret_cast<TRect*>(lParam);
  // A minimized top-level window gets an empty client area at its top-left corner. A child is
  // computed normally even with WS_MINIMIZE set.
  if ((w.Style & WS_MINIMIZE) && !w.IsChild()) rect = {rect.Left, rect.Top, rect.Left, rect.Top};
  else rect = DefaultClientRect(w.Style, w.ExStyle, rect);
  return 0;
}

LRESULT SetCursorFor(TWindowSystem& system, TWindow& w, LPARAM lParam) {
  // The hit code is the signed low word, so negative codes such as HTERROR keep their sign.
  const int hit = int(int16_t(LOWORD(uintptr_t(lParam))));
  UINT id = IDC_ARROW;
  switch (hit) {
    case HTERROR: return FALSE;
    case HTCLIENT:
      // A window whose class has no cursor gets no cursor change and a FALSE result.
      if (w.ClassCursor == 0) return FALSE;
      system.Cursors().Set(w.ClassCursor);
      return TRUE;
    case HTLEFT: case HTRIGHT: id = IDC_SIZEWE; break;
    case HTTOP: case HTBOTTOM: id = IDC_SIZENS; break;
    case HTTOPLEFT: case HTBOTTOMRIGHT: case HTGROWBOX: id = IDC_SIZENWSE; break;
    case HTTOPRIGHT: case HTBOTTOMLEFT: id = IDC_SIZENESW; break;
    // Any other hit, such as the caption or a caption button, gets the arrow.
    default: break;
  }
  system.Cursors().Set(system.Cursors().Load(id));
  return TRUE;
}

void RedrawFrame(TWindowSystem& system, HWND window) {
  system.Painter().RedrawWindow(window, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW | RDW_NOCHILDREN);
}

bool HasFrame(const TWindow& w) {
  return FrameBorderWidth(w.Style, w.ExStyle) > 0 || (w.Style & (WS_VSCROLL | WS_HSCROLL)) ||
         (w.ExStyle & (WS_EX_CLIENTEDGE | WS_EX_STATICEDGE));
}

// Holds a caption button down until the button is released; true when it was
// released over the button.
bool TrackCaptionButton(TWindowSystem& system, HWND window, int hit) {
  // Looks the window up on each call and converts the screen point to window coordinates. A
  // destroyed window counts as not over the button.
  const auto over = [&](TPoint screen) {
    const TWindow* w = system.Find(window);
    return w != nullptr && CaptionButtonRect(*w, hit).Contains(screen - system.Tree().ScreenOrigin(*w));
  };
  // Repaints the frame only when the pressed state actually changes, so moves that stay inside or
  // outside the button cost nothing.
  const auto press = [&](bool down) {
    if (TWindow* w = system.Find(window); w != nullptr && (w->PressedNcButton == hit) != down) {
      w->PressedNcButton = down ? hit : 0;
      RedrawFrame(system, window);
    }
  };
  press(true);
  bool released = false;
  // Moves on and off the button press and release it visually. A left-button release on the window
  // ends the loop, and every other message passes on.
  RunCaptureLoop(system, window, [&](const MSG& msg) {
    if (msg.hwnd == window && msg.message == WM_MOUSEMOVE) {
      press(over(msg.pt));
      return TCaptureStep::Handled;
    }
    if (msg.hwnd == window && msg.message == WM_LBUTTONUP) {
      released = over(msg.pt);
      return TCaptureStep::Stop;
    }
    return TCaptureStep::PassOn;
  });
  // Always clears the pressed look once the loop ends, wherever the button was released.
  press(false);
  return released;
}

UINT CaptionCommand(const TWindow& w, int hit) {
  switch (hit) {
    case HTCLOSE: return SC_CLOSE;
    case HTMINBUTTON: return (w.Style & WS_MINIMIZE) ? SC_RESTORE : SC_MINIMIZE;
    case HTMAXBUTTON: return (w.Style & WS_MAXIMIZE) ? SC_RESTORE : SC_MAXIMIZE;
    case HTHELP: return SC_CONTEXTHELP;
    default: return 0;
  }
}

LRESULT NcButtonDown(TWindowSystem& system, HWND window, int hit, LPARAM lParam) {
  TWindow& w = *system.Find(window);
  switch (hit) {
    case HTCAPTION: return system.SendMessage(window, WM_SYSCOMMAND, SC_MOVE | HTCAPTION, lParam);
    case HTLEFT: case HTRIGHT: case HTTOP: case HTTOPLEFT: case HTTOPRIGHT: case HTBOTTOM: case HTBOTTOMLEFT:
    case HTBOTTOMRIGHT:
      // HTLEFT through HTBOTTOMRIGHT and WMSZ_LEFT through WMSZ_BOTTOMRIGHT are in the same order.
      // For example, HTLEFT (10) gives WMSZ_LEFT (1) and HTBOTTOMRIGHT (17) gives 8, stored in the
      // low bits that SysCommand reads back.
      return system.SendMessage(window, WM_SYSCOMMAND, SC_SIZE + UINT(hit - HTLEFT + WMSZ_LEFT), lParam);
    case HTGROWBOX: return system.SendMessage(window, WM_SYSCOMMAND, SC_SIZE + WMSZ_BOTTOMRIGHT, lParam);
    case HTVSCROLL: return system.SendMessage(window, WM_SYSCOMMAND, SC_VSCROLL, lParam);
    case HTHSCROLL: return system.SendMessage(window, WM_SYSCOMMAND, SC_HSCROLL, lParam);
    case HTSYSMENU: return system.SendMessage(window, WM_SYSCOMMAND, SC_MOUSEMENU + HTSYSMENU, lParam);
    case HTCLOSE: case HTMINBUTTON: case HTMAXBUTTON: case HTHELP: {
      // The command is chosen from the style at the moment of the press, because `w` may be gone
      // after the loop. That is why the window is looked up again before sending.
      const UINT command = CaptionCommand(w, hit);
      if (TrackCaptionButton(system, window, hit) && system.Find(window) != nullptr)
        system.SendMessage(window, WM_SYSCOMMAND, command, lParam);
      return 0;
    }
    default: return 0;
  }
}

LRESULT NcDoubleClick(TWindowSystem& system, HWND window, int hit, LPARAM lParam) {
  const TWindow& w = *system.Find(window);
  // A caption double click restores a maximized or minimized window and maximizes otherwise, but
  // only when the window has a maximize box.
  if (hit == HTCAPTION && (w.Style & WS_MAXIMIZEBOX))
    return system.SendMessage(window, WM_SYSCOMMAND, (w.Style & (WS_MAXIMIZE | WS_MINIMIZE)) ? SC_RESTORE : SC_MAXIMIZE, lParam);
  if (hit == HTSYSMENU) return system.SendMessage(window, WM_SYSCOMMAND, SC_CLOSE, lParam);
  // A second quick press on a bar or a button is still a press.
  if (hit == HTVSCROLL || hit == HTHSCROLL || hit == HTCLOSE || hit == HTMINBUTTON || hit == HTMAXBUTTON || hit == HTHELP)
    return NcButtonDown(system, window, hit, lParam);
  return 0;
}

LRESULT SysCommand(TWindowSystem& system, HWND window, WPARAM wParam, LPARAM lParam) {
  // The low four bits carry extra data, such as the sizing edge, so they are masked off to find
  // the command.
  const UINT command = UINT(wParam) & 0xFFF0;
  TWindowPositioner& positioner = system.Positioner();
  switch (command) {
    case SC_CLOSE: return system.SendMessage(window, WM_CLOSE, 0, 0);
    case SC_MINIMIZE: positioner.ShowWindow(window, SW_MINIMIZE); return 0;
    case SC_MAXIMIZE: positioner.ShowWindow(window, SW_MAXIMIZE); return 0;
    case SC_RESTORE: positioner.ShowWindow(window, SW_RESTORE); return 0;
    case SC_MOVE: RunMoveSizeLoop(system, window, 0, PointOf(lParam)); return 0;
    case SC_SIZE:
      if (const UINT edge = UINT(wParam) & 0x000F; edge >= WMSZ_LEFT && edge <= WMSZ_BOTTOMRIGHT)
        RunMoveSizeLoop(system, window, edge, PointOf(lParam));
      return 0;
    case SC_VSCROLL: system.ScrollBars().Track(window, SB_VERT, PointOf(lParam)); return 0;
    case SC_HSCROLL: system.ScrollBars().Track(window, SB_HORZ, PointOf(lParam)); return 0;
    default: return 0;
  }
}

LRESULT GetText(const TWindow& w, WPARAM size, LPARAM lParam) {
  auto* buffer = reinterpret_cast<char16_t*>(lParam);
  if (buffer == nullptr || size == 0) return 0;
  // Copies at most size - 1 characters and always terminates. For example, size 4 with "Hello"
  // gives "Hel" and returns 3.
  const size_t count = std::min<size_t>(size - 1, w.Text.size());
  std::copy_n(w.Text.data(), count, buffer);
  buffer[count] = 0;
  return LRESULT(count);
}

LRESULT SetText(TWindowSystem& system, TWindow& w, LPARAM lParam) {
  const auto* text = reinterpret_cast<const char16_t*>(lParam);
  w.Text = text != nullptr ? std::u16string(text) : std::u16string();
  // Top-level windows also rename their native window. The frame is repainted only when every
  // WS_CAPTION bit is set.
  if (!w.IsChild()) system.Display().SetNativeTitle(w.Handle, w.Text);
  if ((w.Style & WS_CAPTION) == WS_CAPTION)
    system.Painter().RedrawWindow(w.Handle, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_NOCHILDREN);
  return TRUE;
}

void SizeAndMove(TWindowSystem& system, HWND window, const WINDOWPOS& pos) {
  const bool frameChanged = pos.flags & SWP_FRAMECHANGED;
  // SWP_FRAMECHANGED forces both WM_SIZE and WM_MOVE. Each step looks the window up again, since
  // the previous handler may have destroyed it.
  if (!(pos.flags & SWP_NOSIZE) || frameChanged) {
    const TWindow* w = system.Find(window);
    if (w == nullptr) return;
    const WPARAM kind = (w->Style & WS_MINIMIZE) ? SIZE_MINIMIZED : (w->Style & WS_MAXIMIZE) ? SIZE_MAXIMIZED : SIZE_RESTORED;
    system.SendMessage(window, WM_SIZE, kind, MAKELPARAM(w->Client.Width(), w->Client.Height()));
  }
  if (!(pos.flags & SWP_NOMOVE) || frameChanged) {
    const TWindow* w = system.Find(window);
    if (w == nullptr) return;
    // Reports the window's Rect top-left plus the Client offset. For example, Rect at (100, 50)
    // with Client at (4, 23) sends (104, 73).
    const TPoint origin = w->Rect.TopLeft() + w->Client.TopLeft();
    system.SendMessage(window, WM_MOVE, 0, MAKELPARAM(origin.X, origin.Y));
  }
}

LRESULT EraseBackground(const TWindow& w, WPARAM wParam) {
  auto* dc = reinterpret_cast<TDC*>(wParam);
  // Returns 0 (not erased) without a context or for CLR_NONE. Otherwise it fills the client area
  // in client coordinates and returns 1.
  if (dc == nullptr || w.Background == CLR_NONE) return 0;
  dc->FillRect({0, 0, w.Client.Width(), w.Client.Height()}, ResolveColor(w.Background));
  return 1;
}

void PostCharacters(TWindowSystem& system, HWND window, const std::u16string& text) {
  // Each character is queued as its own WM_CHAR with 1 in lParam.
  for (char16_t c : text) system.PostMessage(window, WM_CHAR, c, 1);
}

}  // namespace

LRESULT DefaultWindowProc(TWindowSystem& system, HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  TWindow* w = system.Find(window);
  if (w == nullptr) return 0;
  switch (message) {
    case WM_NCCREATE: return TRUE;
    case WM_NCCALCSIZE: return CalcSize(*w, wParam, lParam);
    case WM_NCHITTEST: return DefaultHitTest(*w, PointOf(lParam) - system.Tree().ScreenOrigin(*w));
    case WM_NCPAINT: {
      HDC dc = system.Painter().GetWindowDC(window);
      // The window is looked up again after taking the context, and ReleaseDC runs whether or not
      // anything was painted.
      if (TWindow* painted = system.Find(window); dc != nullptr && painted != nullptr)
        PaintClassicFrame(*dc, *painted, system.ScrollBars());
      system.Painter().ReleaseDC(window, dc);
      return 0;
    }
    case WM_NCACTIVATE:
      w->NcActive = wParam != 0;
      // Only windows with a border, scroll bar or edge have anything to repaint.
      if (HasFrame(*w)) system.Painter().RedrawWindow(window, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_NOCHILDREN);
      return TRUE;
    case WM_ACTIVATE:
      // Focus moves only on activation with a zero high word, the minimized flag.
      if (LOWORD(wParam) != WA_INACTIVE && !HIWORD(wParam)) system.Focus().SetFocus(window);
      return 0;
    case WM_MOUSEACTIVATE:
      if (w->IsChild()) {
        // A child asks its parent first, and any nonzero answer wins.
        if (const LRESULT parent = system.SendMessage(w->Parent, WM_MOUSEACTIVATE, wParam, lParam)) return parent;
      }
      return MA_ACTIVATE;
    case WM_SETCURSOR:
      if (w->IsChild() && system.SendMessage(w->Parent, WM_SETCURSOR, wParam, lParam)) return TRUE;
      // A parent asked about a child's point leaves the choice to the child.
      if (HWND(wParam) != window || (w = system.Find(window)) == nullptr) return FALSE;
      return SetCursorFor(system, *w, lParam);
    case WM_NCLBUTTONDOWN: return NcButtonDown(system, window, int(wParam), lParam);
    case WM_NCLBUTTONDBLCLK: return NcDoubleClick(system, window, int(wParam), lParam);
    case WM_NCRBUTTONUP: return system.SendMessage(window, WM_CONTEXTMENU, window, lParam);
    case WM_RBUTTONUP: {
      // The client point is turned into screen coordinates, as WM_CONTEXTMENU carries.
      const TPoint screen = PointOf(lParam) + system.Tree().ClientScreenOrigin(*w);
      return system.SendMessage(window, WM_CONTEXTMENU, window, MAKELPARAM(screen.X, screen.Y));
    }
    case WM_CONTEXTMENU:
    case WM_MOUSEWHEEL:
      // Requests travel up the parent chain. A top-level window drops them with 0.
      return w->IsChild() ? system.SendMessage(w->Parent, message, wParam, lParam) : 0;
    case WM_SYSCOMMAND: return SysCommand(system, window, wParam, lParam);
    case WM_CLOSE: system.DestroyWindow(window); return 0;
    case WM_SETTEXT: return SetText(system, *w, lParam);
    case WM_GETTEXT: return GetText(*w, wParam, lParam);
    case WM_GETTEXTLENGTH: return LRESULT(w->Text.size());
    case WM_PAINT: {
      if (wParam != 0) return 0;  // painting into a context the caller gave: nothing to validate
      PAINTSTRUCT paint;
      system.Painter().BeginPaint(window, paint);
      // Begins and ends painting with nothing drawn in between.
      system.Painter().EndPaint(window, paint);
      return 0;
    }
    case WM_ERASEBKGND: return EraseBackground(*w, wParam);
    case WM_SETREDRAW:
      // Turning redrawing off hides the window from painting without hiding it from the user.
      if (wParam) w->Style |= WS_VISIBLE;
      else w->Style &= ~WS_VISIBLE;
      return 0;
    case WM_WINDOWPOSCHANGED: SizeAndMove(system, window, *reinterpret_cast<const WINDOWPOS*>(lParam)); return 0;
    case WM_SYSCHAR:
      // Alt with space or an ASCII letter or digit sends SC_KEYMENU to the root window. The < 0x80
      // test keeps std::isalnum within the range of unsigned char.
      if (wParam == WPARAM(VK_SPACE) || (wParam < 0x80 && std::isalnum(int(wParam))))
        return system.SendMessage(system.Tree().Root(*w).Handle, WM_SYSCOMMAND, SC_KEYMENU, LPARAM(wParam));
      return 0;
    case WM_SYSKEYDOWN:
      // Bit 0x2000 of the high word is the context code, set while Alt is held, so only Alt+F4
      // posts SC_CLOSE.
      if (wParam == WPARAM(VK_F4) && (HIWORD(uintptr_t(lParam)) & 0x2000))
        system.PostMessage(system.Tree().Root(*w).Handle, WM_SYSCOMMAND, SC_CLOSE, 0);
      return 0;
    case WM_SYSKEYUP:
      if (wParam == WPARAM(VK_F10)) return system.SendMessage(system.Tree().Root(*w).Handle, WM_SYSCOMMAND, SC_KEYMENU, 0);
      return 0;
    case WM_SETICON: {
      const auto* icon = reinterpret_cast<const HICON*>(lParam);
      // ICON_BIG picks the big slot and any other value picks the small one. A null pointer clears
      // the slot, and the native icon changes only for a top-level window with a non-empty slot.
      HICON& slot = wParam == ICON_BIG ? w->BigIcon : w->SmallIcon;
      slot = icon != nullptr ? *icon : HICON();
      if (!w->IsChild() && slot) system.Display().SetNativeIcon(window, *slot);
      return 0;
    }
    case WM_GETICON: return LRESULT(wParam == ICON_BIG ? w->BigIcon.get() : w->SmallIcon.get());
    case WM_IME_COMPOSITION:
      // Only the finished result string is delivered, as characters.
      if (lParam & GCS_RESULTSTR) PostCharacters(system, window, system.Keyboard().CompositionString(GCS_RESULTSTR));
      return 0;
    case WM_IME_CHAR: system.PostMessage(window, WM_CHAR, wParam, lParam); return 0;
    case WM_CANCELMODE:
      // Capture is released only when this window holds it.
      if (system.Mouse().GetCapture() == window) system.Mouse().ReleaseCapture();
      return 0;
    case WM_QUERYENDSESSION:
    case WM_QUERYOPEN:
      return TRUE;
    default: return 0;
  }
}
