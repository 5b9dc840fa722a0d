// TWindowTree: the windows of the process behind their handles, their
// parent/child and owner links, the z-order of every sibling list (top-level
// windows in two bands: top-most windows above the others) and the
// coordinate arithmetic between windows and the screen.
//
// Handles are never reused, so a stale handle finds nothing. A destroyed
// window leaves the tree at once but its record stays alive until
// CollectGarbage, so code still running for it does not touch freed memory.
//
// Sibling lists may hold thousands of windows (a column of rows): a window is
// looked for from both ends of its list at once, since the windows that
// change are nearly always close to one end, and child windows move without
// copying their list.
#pragma once

#include "platform/win/Window.h"

#include <memory>
#include <unordered_map>
#include <vector>

class TWindowTree {
public:
  // A new window linked under `parent` (0: top-level, placed on top of its
  // band) at the bottom of its siblings, as child windows are created.
  TWindow& Add(HWND parent, HWND owner, DWORD exStyle);
  // Moves the window under another parent (0: it becomes top-level), on top
  // of its new siblings.
  void Reparent(TWindow& window, HWND newParent);
  // Unlinks the window from its parent and owner; the record lives on until CollectGarbage.
  void Remove(HWND handle);
  void CollectGarbage() { FGraveyard.clear(); }

  TWindow* Find(HWND handle) const;
  const TWindowList& TopLevels() const { return FTopLevels; }
  // The list the window is in: its parent's children, or the top-level windows.
  const TWindowList& Siblings(const TWindow& window) const;

  TWindow& Root(TWindow& window) const;
  const TWindow& Root(const TWindow& window) const;
  bool IsAncestor(HWND ancestor, HWND handle) const;  // strict: a window is not its own ancestor
  bool IsVisible(const TWindow& window) const;        // WS_VISIBLE on it and every ancestor
  bool IsEnabled(const TWindow& window) const;        // no WS_DISABLED on it or any ancestor
  std::vector<HWND> OwnedWindows(HWND owner) const;   // in z-order
  // The window and its descendants, parents before children.
  std::vector<HWND> Subtree(HWND handle) const;

  // Moves the window in its sibling list: HWND_TOP, HWND_BOTTOM, HWND_TOPMOST,
  // HWND_NOTOPMOST or just below a sibling. Top-level windows keep to their
  // band (HWND_TOPMOST/HWND_NOTOPMOST change it) and carry the windows they
  // own above themselves. Returns false when nothing moved.
  bool PlaceAfter(TWindow& window, HWND insertAfter);

  // The window's top-left corner on the screen, and its client area's.
  TPoint ScreenOrigin(const TWindow& window) const;
  TPoint ClientScreenOrigin(const TWindow& window) const;
  // The window's top-left corner in its top-level window's surface.
  TPoint SurfaceOrigin(const TWindow& window) const;

private:
  TWindowList& SiblingList(const TWindow& window);
  bool IsTopMostBand(HWND handle) const;
  void RaiseOwnedAbove(const TWindow& owner);

  std::unordered_map<HWND, std::unique_ptr<TWindow>> FWindows;
  TWindowList FTopLevels;
  std::vector<std::unique_ptr<TWindow>> FGraveyard;
  HWND FNextHandle = 0x1000;
};
