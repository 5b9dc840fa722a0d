// TWindow: everything the window system keeps about one window. A plain
// record: the window tree links windows by handle, and the managers of the
// core (placement, painting, input, focus) read and change these fields.
//
// Coordinates: Rect is in the parent's client coordinates (screen coordinates
// for a top-level window); Client, Shape and Invalid are relative to the
// window's top-left corner.
#pragma once

#include "platform/gfx/Color.h"
#include "platform/gfx/Region.h"
#include "platform/gfx/Surface.h"
#include "platform/win/NativeScrollBar.h"
#include "platform/win/WinStructs.h"

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// A list of windows in z-order, the top one first. A deque: a new or raised
// window goes to one end of a list that may hold thousands of rows.
using TWindowList = std::deque<HWND>;

struct TWindow {
  HWND Handle = 0;
  HWND Parent = 0;  // 0 for a top-level window
  HWND Owner = 0;   // top-level windows only
  TWindowList Children;  // in z-order, the top child first

  DWORD Style = 0;
  DWORD ExStyle = 0;
  UINT ClassStyle = 0;  // CS_* bits given at creation
  LONG_PTR Id = 0;
  LONG_PTR UserData = 0;
  WNDPROC Proc;  // null: DefWindowProc
  std::u16string Text;
  COLORREF Background = CLR_INVALID;  // what WM_ERASEBKGND fills with; CLR_NONE erases nothing
  HCURSOR ClassCursor = 0;
  HICON BigIcon;
  HICON SmallIcon;

  TRect Rect;
  TRect Client;
  TRect NormalRect;              // the bounds SW_RESTORE returns a minimised or maximised window to
  bool RestoreToMaximized = false;  // a window minimised from the maximised state
  std::optional<TRegion> Shape;  // the window region; none: the whole rectangle

  // Painting.
  TRegion Invalid;           // the update region
  bool EraseNeeded = false;  // WM_ERASEBKGND is due with the next paint
  bool InternalPaint = false;
  bool NcActive = false;     // the caption shows the active look
  int PressedNcButton = 0;   // the caption button held down (its hit code), or 0
  // Top-level windows: the pixels of the whole window. Shared so that a
  // context still open when the window is resized keeps its old surface.
  std::shared_ptr<TSurface> Surface;
  bool NativeShown = false;  // top-level windows: what the display was last told

  TNativeScrollBar HScroll;
  TNativeScrollBar VScroll;

  unsigned PaintCount = 0;    // BeginPaint calls so far

  bool Destroying = false;  // DestroyWindow has begun
  bool Destroyed = false;   // gone from the tree

  bool IsChild() const { return Parent != 0; }
  TRect Bounds() const { return {0, 0, Rect.Width(), Rect.Height()}; }  // window coordinates
  TNativeScrollBar& ScrollBar(int bar) { return bar == SB_HORZ ? HScroll : VScroll; }
  const TNativeScrollBar& ScrollBar(int bar) const { return bar == SB_HORZ ? HScroll : VScroll; }
};
