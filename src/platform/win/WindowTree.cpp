/*
 * Keeps the process's windows: FWindows owns each record under a handle taken from the increasing
 * FNextHandle, and Remove moves records to FGraveyard until CollectGarbage. Each parent's Children
 * and FTopLevels hold z-order, with index 0 on top. PlaceAfter keeps top-level windows inside
 * their band (top-most windows first), and RaiseOwnedAbove lifts owned windows just above their
 * owner. Coordinate helpers walk the Parent links and add up origins.
 */
#include "platform/win/WindowTree.h"

#include "platform/win/WindowStyles.h"

#include <algorithm>
#include <optional>

// The position of `handle` in the list (list.size() when absent), looking
// from both ends at once.
static size_t IndexOf(const TWindowList& list, HWND handle) {
  // Each iteration tests one element from each end. In a list of 5, the handle at index 4 is found
  // in the first iteration.
  for (size_t front = 0, back = list.size(); front < back; ++front) {
    if (list[front] == handle) return front;
    if (list[--back] == handle) return back;
  }
  return list.size();
}

static void Erase(TWindowList& list, HWND handle) {
  const size_t at = IndexOf(list, handle);
  if (at < list.size()) list.erase(list.begin() + ptrdiff_t(at));
}

TWindow& TWindowTree::Add(HWND parent, HWND owner, DWORD exStyle) {
  auto window = std::make_unique<TWindow>();
  TWindow& w = *window;
  w.Handle = FNextHandle++;
  w.Parent = parent;
  // Only top-level windows keep an owner.
  w.Owner = parent == 0 ? owner : 0;
  w.ExStyle = exStyle;
  FWindows.emplace(w.Handle, std::move(window));
  if (parent != 0) {
    // A new child goes to the end of the list, which is the bottom.
    Find(parent)->Children.push_back(w.Handle);
  } else {
    // Inserted at index 0, then PlaceAfter(HWND_TOP) moves it to the top of its band. A window
    // that is not top-most thereby lands below the top-most ones.
    FTopLevels.insert(FTopLevels.begin(), w.Handle);
    PlaceAfter(w, HWND_TOP);
  }
  return w;
}

void TWindowTree::Reparent(TWindow& window, HWND newParent) {
  Erase(SiblingList(window), window.Handle);
  window.Parent = newParent;
  if (newParent != 0) {
    window.Owner = 0;
    // Index 0 makes the window the top of its new siblings.
    Find(newParent)->Children.push_front(window.Handle);
  } else {
    FTopLevels.insert(FTopLevels.begin(), window.Handle);
    PlaceAfter(window, HWND_TOP);
  }
}

void TWindowTree::Remove(HWND handle) {
  auto it = FWindows.find(handle);
  if (it == FWindows.end()) return;
  TWindow& w = *it->second;
  Erase(SiblingList(w), handle);
  // Owned windows lose their owner rather than being destroyed.
  for (HWND owned : OwnedWindows(handle)) Find(owned)->Owner = 0;
  w.Destroyed = true;
  FGraveyard.push_back(std::move(it->second));
  FWindows.erase(it);
}

TWindow* TWindowTree::Find(HWND handle) const {
  auto it = FWindows.find(handle);
  return it == FWindows.end() ? nullptr : it->second.get();
}

const TWindowList& TWindowTree::Siblings(const TWindow& window) const {
  return window.Parent != 0 ? Find(window.Parent)->Children : FTopLevels;
}

TWindowList& TWindowTree::SiblingList(const TWindow& window) {
  return window.Parent != 0 ? Find(window.Parent)->Children : FTopLevels;
}

TWindow& TWindowTree::Root(TWindow& window) const {
  TWindow* w = &window;
  while (w->Parent != 0) w = Find(w->Parent);
  return *w;
}

const TWindow& TWindowTree::Root(const TWindow& window) const {
  const TWindow* w = &window;
  while (w->Parent != 0) w = Find(w->Parent);
  return *w;
}

bool TWindowTree::IsAncestor(HWND ancestor, HWND handle) const {
  const TWindow* w = Find(handle);
  // The walk stops at a top-level window, so a window is never its own ancestor and 0 never
  // matches.
  while (w != nullptr && w->Parent != 0) {
    if (w->Parent == ancestor) return true;
    w = Find(w->Parent);
  }
  return false;
}

bool TWindowTree::IsVisible(const TWindow& window) const {
  for (const TWindow* w = &window; w != nullptr; w = w->Parent != 0 ? Find(w->Parent) : nullptr)
    if (!(w->Style & WS_VISIBLE)) return false;
  return true;
}

bool TWindowTree::IsEnabled(const TWindow& window) const {
  for (const TWindow* w = &window; w != nullptr; w = w->Parent != 0 ? Find(w->Parent) : nullptr)
    if (w->Style & WS_DISABLED) return false;
  return true;
}

std::vector<HWND> TWindowTree::OwnedWindows(HWND owner) const {
  std::vector<HWND> owned;
  // Only top-level windows are searched, so owned windows come in FTopLevels order.
  for (HWND h : FTopLevels)
    if (Find(h)->Owner == owner) owned.push_back(h);
  return owned;
}

std::vector<HWND> TWindowTree::Subtree(HWND handle) const {
  std::vector<HWND> result{handle};
  // The list grows while it is walked, breadth first. A with children B and C, and B with child D,
  // gives A, B, C, D.
  for (size_t i = 0; i < result.size(); ++i) {
    const TWindow* w = Find(result[i]);
    result.insert(result.end(), w->Children.begin(), w->Children.end());
  }
  return result;
}

bool TWindowTree::IsTopMostBand(HWND handle) const { return Find(handle)->ExStyle & WS_EX_TOPMOST; }

bool TWindowTree::PlaceAfter(TWindow& window, HWND insertAfter) {
  TWindowList& list = SiblingList(window);
  const bool topLevel = !window.IsChild();
  // Top-level windows are few, and moving one may carry its owned windows along.
  std::optional<TWindowList> before;
  // The copy exists only for top-level windows, because owned windows may move as well and the
  // result must cover them.
  if (topLevel) before = list;
  if (topLevel && insertAfter == HWND_TOPMOST) window.ExStyle |= WS_EX_TOPMOST;
  if (topLevel && (insertAfter == HWND_NOTOPMOST || insertAfter == HWND_BOTTOM)) window.ExStyle &= ~WS_EX_TOPMOST;

  const size_t from = IndexOf(list, window.Handle);
  // The window is removed first, so the indices below are those of the other siblings.
  list.erase(list.begin() + ptrdiff_t(from));
  size_t bandBegin = 0;
  size_t bandEnd = list.size();
  if (topLevel) {
    // The band boundary is the first window that is not top-most. For [T1,T2,N1,N2] and a normal
    // window, the band is [2,4), so HWND_TOP gives index 2.
    const size_t firstNormal =
        std::find_if(list.begin(), list.end(), [this](HWND h) { return !IsTopMostBand(h); }) - list.begin();
    const bool topMost = window.ExStyle & WS_EX_TOPMOST;
    bandBegin = topMost ? 0 : firstNormal;
    bandEnd = topMost ? firstNormal : list.size();
  }
  size_t index = bandBegin;
  if (insertAfter == HWND_BOTTOM) {
    index = bandEnd;
  } else if (insertAfter != HWND_TOP && insertAfter != HWND_TOPMOST && insertAfter != HWND_NOTOPMOST) {
    const size_t sibling = IndexOf(list, insertAfter);
    if (sibling == list.size()) {
      // An unknown sibling puts the window back where it was and reports no move.
      list.insert(list.begin() + ptrdiff_t(from), window.Handle);
      return false;
    }
    // Clamping keeps the window in its band, so "after" a top-most sibling puts a normal window at
    // its band's top.
    index = std::clamp(sibling + 1, bandBegin, bandEnd);
  }
  list.insert(list.begin() + ptrdiff_t(index), window.Handle);
  if (!topLevel) return index != from;
  RaiseOwnedAbove(window);
  return list != *before;
}

// Owned windows stay above their owner (within the owner's band).
void TWindowTree::RaiseOwnedAbove(const TWindow& owner) {
  const bool ownerTopMost = owner.ExStyle & WS_EX_TOPMOST;
  const auto ownerAt = [&] { return std::find(FTopLevels.begin(), FTopLevels.end(), owner.Handle); };
  std::vector<HWND> below;
  // Owned windows of the same band found below the owner are moved, in order, to just above it.
  // ownerAt is called again because erasing invalidates iterators. The recursion lifts the windows
  // they own in turn.
  for (auto it = ownerAt() + 1; it != FTopLevels.end(); ++it)
    if (Find(*it)->Owner == owner.Handle && IsTopMostBand(*it) == ownerTopMost) below.push_back(*it);
  if (below.empty()) return;
  for (HWND h : below) FTopLevels.erase(std::find(FTopLevels.begin(), FTopLevels.end(), h));
  FTopLevels.insert(ownerAt(), below.begin(), below.end());
  for (HWND h : below) RaiseOwnedAbove(*Find(h));
}

TPoint TWindowTree::ScreenOrigin(const TWindow& window) const {
  TPoint origin = window.Rect.TopLeft();
  // A child's Rect is relative to its parent's client area, so the parent's client origin on the
  // screen is added.
  if (window.Parent != 0) origin = origin + ClientScreenOrigin(*Find(window.Parent));
  return origin;
}

TPoint TWindowTree::ClientScreenOrigin(const TWindow& window) const {
  return ScreenOrigin(window) + window.Client.TopLeft();
}

TPoint TWindowTree::SurfaceOrigin(const TWindow& window) const {
  // A top-level window is at (0,0) of its own surface. A child at (5,5) in a client area offset by
  // (4,30) is at (9,35).
  if (window.Parent == 0) return {0, 0};
  const TWindow& parent = *Find(window.Parent);
  return SurfaceOrigin(parent) + parent.Client.TopLeft() + window.Rect.TopLeft();
}
