/*
 * Keeps each window's update region and paint flags, picks the next window to paint, and opens
 * drawing contexts on the shared surface of the window's top-level window. Invalidation adds to
 * TWindow::Invalid (window coordinates) and records the handle in FPaintCandidates.
 * FindWindowToPaint then chooses one, and DispatchPaint sends WM_NCPAINT and WM_PAINT, whose
 * handler calls BeginPaint. Every context lives in FOpen until ReleaseDC, which records the drawn
 * area in FDirty per top-level window. Flush presents those areas to the display. Visible regions
 * and dirty areas are in surface coordinates, offset by the tree's SurfaceOrigin.
 */
#include "platform/win/WindowPainter.h"

#include "platform/win/Caret.h"
#include "platform/win/Messages.h"
#include "platform/win/WindowPositioner.h"
#include "platform/win/WindowSystem.h"

#include <algorithm>
#include <compare>
#include <cstring>
#include <vector>

namespace {

// The kind follows the rectangle count: no rectangles gives NULLREGION, one gives SIMPLEREGION,
// and more give COMPLEXREGION.
int RegionKind(const TRegion& region) {
  const size_t count = region.Rects().size();
  return count == 0 ? NULLREGION : count == 1 ? SIMPLEREGION : COMPLEXREGION;
}

// Copies the pixels of `area` (surface coordinates) by (dx, dy); `area` and its
// moved copy may overlap.
void MovePixels(TSurface& surface, const TRegion& destination, int dx, int dy) {
  // `destination` is where pixels land, and the source is the same area shifted back by (-dx,
  // -dy). The source bounds are first copied into a scratch surface, so overlapping rows are never
  // read after being overwritten. For example, with dy = 10 and destination rows 10..50, source
  // rows 0..40 are buffered.
  const TRect bounds = destination.Bounds().Offset(-dx, -dy).Intersect(surface.Bounds());
  if (bounds.IsEmpty()) return;
  TSurface source(bounds.Width(), bounds.Height());
  for (int y = 0; y < bounds.Height(); ++y)
    std::memcpy(source.Row(y), surface.Row(bounds.Top + y) + bounds.Left, size_t(bounds.Width()) * sizeof(TPixel));
  for (const TRect& r : destination.Rects()) {
    // Each destination rectangle is mapped back to its source and clipped to the buffered bounds,
    // so parts whose source lies off the surface are left untouched.
    const TRect from = r.Offset(-dx, -dy).Intersect(bounds);
    for (int y = from.Top; y < from.Bottom; ++y)
      std::memcpy(surface.Row(y + dy) + from.Left + dx, source.Row(y - bounds.Top) + (from.Left - bounds.Left),
                  size_t(from.Width()) * sizeof(TPixel));
  }
}

}  // namespace

TWindowPainter::TWindowPainter(TWindowSystem& system) : FSystem(system) {}
TWindowPainter::~TWindowPainter() = default;

// --- visible regions

TRegion TWindowPainter::VisibleRegion(const TWindow& window, bool wholeWindow, bool withChildren) const {
  // Returns the part of `window` that shows, in surface coordinates: the whole window or only the
  // client area. Children are removed unless `withChildren` is set. Each ancestor's client area
  // and shape then clip the result, and any sibling above cuts into it.
  const TWindowTree& tree = FSystem.Tree();
  // A hidden child has nothing on show (a hidden top-level window still owns its surface).
  for (const TWindow* w = &window; w->Parent != 0; w = tree.Find(w->Parent))
    if (!(w->Style & WS_VISIBLE)) return TRegion();

  // Takes away what a visible window covers, when it reaches the region at all
  // (a list of many stacked rows must not cost a region operation per row).
  const auto exclude = [](TRegion& region, const TWindow& w, TPoint parentClientOrigin) {
    // Hidden windows cover nothing, and an empty region or a window outside its bounds skips the
    // costly subtraction.
    if (!(w.Style & WS_VISIBLE) || region.IsEmpty()) return;
    const TRect rect = w.Rect.Offset(parentClientOrigin);
    if (rect.Intersect(region.Bounds()).IsEmpty()) return;
    TRegion area(rect);
    // A shape is in window coordinates, so it is moved to the window's place before clipping its
    // rectangle.
    if (w.Shape) area = area.Intersect(w.Shape->Offset(rect.Left, rect.Top));
    region = region.Subtract(area);
  };

  const TPoint origin = tree.SurfaceOrigin(window);
  TRegion region((wholeWindow ? window.Bounds() : window.Client).Offset(origin));
  if (window.Shape) region = region.Intersect(window.Shape->Offset(origin.X, origin.Y));
  if (!withChildren) {
    // Children show only inside the client area: the frame around it stays this window's.
    const TRegion frame = wholeWindow ? region.Subtract(TRegion(window.Client.Offset(origin))) : TRegion();
    for (HWND h : window.Children) exclude(region, *tree.Find(h), origin + window.Client.TopLeft());
    if (wholeWindow) region = region.Union(frame);
  }
  // Walks up the tree. Each parent clips to its client area and shape, and removes the siblings
  // above the window that is on the path.
  for (const TWindow* w = &window; w->Parent != 0;) {
    const TWindow& parent = *tree.Find(w->Parent);
    const TPoint parentOrigin = tree.SurfaceOrigin(parent);
    region = region.Intersect(TRegion(parent.Client.Offset(parentOrigin)));
    if (parent.Shape) region = region.Intersect(parent.Shape->Offset(parentOrigin.X, parentOrigin.Y));
    for (HWND h : parent.Children) {
      // Children are listed top first, so the siblings after this one lie below it and cover
      // nothing.
      if (h == w->Handle) break;
      exclude(region, *tree.Find(h), parentOrigin + parent.Client.TopLeft());
    }
    w = &parent;
  }
  return region;
}

// --- invalidation

void TWindowPainter::Invalidate(TWindow& window, const TRegion& area, bool erase) {
  // `area` is in window coordinates and is clipped to the window. An empty result changes nothing
  // and does not make the window a paint candidate. A set erase flag stays set until the region is
  // validated or painted.
  const TRegion clipped = area.Intersect(TRegion(window.Bounds()));
  if (clipped.IsEmpty()) return;
  window.Invalid = window.Invalid.Union(clipped);
  if (erase) window.EraseNeeded = true;
  FPaintCandidates.insert(window.Handle);
}

// The erase request is dropped only when no invalid area is left.
void TWindowPainter::Validate(TWindow& window, const TRegion& area) {
  window.Invalid = window.Invalid.Subtract(area);
  if (window.Invalid.IsEmpty()) window.EraseNeeded = false;
}

// Converts client coordinates to window coordinates by the client's top-left corner; a rectangle
// wins over a region. With Client at (4, 24), the rectangle (0, 0, 10, 10) becomes (4, 24, 14,
// 34). With neither, the result is the whole client area, already in window coordinates.
TRegion TWindowPainter::ClientToWindowRegion(const TWindow& window, const TRect* rect, const TRegion* region) const {
  const TPoint offset = window.Client.TopLeft();
  if (rect != nullptr) return TRegion(rect->Offset(offset));
  if (region != nullptr) return region->Offset(offset.X, offset.Y);
  return TRegion(window.Client);
}

bool TWindowPainter::InvalidateRect(HWND window, const TRect* rect, bool erase) {
  // Handle 0 invalidates every top-level window whole, frame and children included, iterating over
  // a copy of the top-level list.
  if (window == 0) {
    for (HWND h : TWindowList(FSystem.Tree().TopLevels())) InvalidateWhole(h);
    return true;
  }
  TWindow* w = FSystem.Find(window);
  if (w == nullptr) return false;
  // Only the client area can be invalidated here; the frame needs RedrawWindow with RDW_FRAME.
  Invalidate(*w, ClientToWindowRegion(*w, rect, nullptr).Intersect(TRegion(w->Client)), erase);
  return true;
}

bool TWindowPainter::InvalidateRgn(HWND window, const TRegion* region, bool erase) {
  TWindow* w = FSystem.Find(window);
  if (w == nullptr) return false;
  Invalidate(*w, ClientToWindowRegion(*w, nullptr, region).Intersect(TRegion(w->Client)), erase);
  return true;
}

bool TWindowPainter::ValidateRect(HWND window, const TRect* rect) {
  TWindow* w = FSystem.Find(window);
  if (w == nullptr) return false;
  Validate(*w, ClientToWindowRegion(*w, rect, nullptr));
  // Only validating the whole client area cancels a pending internal paint.
  if (rect == nullptr) w->InternalPaint = false;
  return true;
}

bool TWindowPainter::ValidateRgn(HWND window, const TRegion* region) {
  TWindow* w = FSystem.Find(window);
  if (w == nullptr) return false;
  Validate(*w, ClientToWindowRegion(*w, nullptr, region));
  if (region == nullptr) w->InternalPaint = false;
  return true;
}

void TWindowPainter::InvalidateWhole(HWND window) {
  RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
}

void TWindowPainter::InvalidateUncovered(HWND window, const TRect& area) {
  RedrawWindow(window, &area, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

// With no rectangle or region, the area is the whole window when RDW_FRAME is given and the client
// area otherwise. Without RDW_FRAME, a given area is also clipped to the client. Handle 0 applies
// this to each top-level window with RDW_FRAME added.
bool TWindowPainter::RedrawWindow(HWND window, const TRect* rect, const TRegion* region, UINT flags) {
  if (window == 0) {
    for (HWND h : TWindowList(FSystem.Tree().TopLevels())) RedrawWindow(h, rect, region, flags | RDW_FRAME);
    return true;
  }
  TWindow* w = FSystem.Find(window);
  if (w == nullptr) return false;
  TRegion area = (rect != nullptr || region != nullptr) ? ClientToWindowRegion(*w, rect, region)
                 : (flags & RDW_FRAME)                  ? TRegion(w->Bounds())
                                                        : TRegion(w->Client);
  if (!(flags & RDW_FRAME)) area = area.Intersect(TRegion(w->Client));
  RedrawTree(*w, area, flags);
  // RDW_UPDATENOW paints at once; RDW_ERASENOW alone only erases. Children are included unless
  // RDW_NOCHILDREN is given.
  if (flags & (RDW_UPDATENOW | RDW_ERASENOW)) UpdateNow(window, !(flags & RDW_NOCHILDREN), flags & RDW_UPDATENOW);
  return true;
}

// The flags apply in a fixed order: invalidate, then validate, then the NOERASE and
// NOINTERNALPAINT clears. So RDW_VALIDATE undoes an RDW_INVALIDATE given in the same call.
void TWindowPainter::RedrawTree(TWindow& window, const TRegion& area, UINT flags) {
  if (flags & RDW_INVALIDATE) Invalidate(window, area, flags & RDW_ERASE);
  if (flags & RDW_INTERNALPAINT) {
    window.InternalPaint = true;
    FPaintCandidates.insert(window.Handle);
  }
  if (flags & RDW_VALIDATE) Validate(window, area);
  if (flags & RDW_NOERASE) window.EraseNeeded = false;
  if (flags & RDW_NOINTERNALPAINT) window.InternalPaint = false;
  if (!(flags & RDW_ALLCHILDREN) || (flags & RDW_NOCHILDREN)) return;
  // Children outside the area (rows scrolled out of view) cost no region work.
  const TRect bounds = area.Bounds();
  for (HWND h : window.Children) {
    TWindow& child = *FSystem.Find(h);
    // The child's top-left corner in the parent's window coordinates: the parent's client origin
    // plus the child's Rect.
    const TPoint offset = window.Client.TopLeft() + child.Rect.TopLeft();
    // A rectangle test comes first, so children far outside the area cost no region operation.
    if (child.Bounds().Offset(offset).Intersect(bounds).IsEmpty()) continue;
    const TRegion childArea = area.Offset(-offset.X, -offset.Y).Intersect(TRegion(child.Bounds()));
    if (!childArea.IsEmpty()) RedrawTree(child, childArea, flags | RDW_FRAME);
  }
}

void TWindowPainter::UpdateNow(HWND window, bool children, bool paint) {
  // The handle list is taken before painting, and windows destroyed by an earlier handler are
  // skipped because Find no longer finds them.
  const std::vector<HWND> windows = children ? FSystem.Tree().Subtree(window) : std::vector<HWND>{window};
  for (HWND h : windows) {
    TWindow* w = FSystem.Find(h);
    if (w == nullptr || !NeedsPaint(*w)) continue;
    if (paint) DispatchPaint(h);
    else EraseNow(h);
  }
}

// Sends WM_NCPAINT first, which removes the frame from the update region. The flag is cleared
// before WM_ERASEBKGND is sent, so a nested call does not erase twice. The context is clipped to
// the visible invalid client area. The update region stays, so WM_PAINT is still due.
void TWindowPainter::EraseNow(HWND window) {
  SendNcPaint(window);
  TWindow* w = FSystem.Find(window);
  if (w == nullptr || !w->EraseNeeded) return;
  w->EraseNeeded = false;
  const TRegion area = w->Invalid.Intersect(TRegion(w->Client));
  const TPoint origin = FSystem.Tree().SurfaceOrigin(*w);
  HDC dc = OpenContext(*w, VisibleRegion(*w, false).Intersect(area.Offset(origin.X, origin.Y)),
                       origin + w->Client.TopLeft());
  FSystem.SendMessage(window, WM_ERASEBKGND, WPARAM(dc), 0);
  ReleaseDC(window, dc);
}

bool TWindowPainter::UpdateWindow(HWND window) {
  TWindow* w = FSystem.Find(window);
  if (w == nullptr) return false;
  if (NeedsPaint(*w)) DispatchPaint(window);
  return true;
}

// The result is in client coordinates, and only the client part of the update region counts. An
// invalid frame alone returns false.
bool TWindowPainter::GetUpdateRect(HWND window, TRect* rect, bool erase) {
  TWindow* w = FSystem.Find(window);
  if (w == nullptr) return false;
  const TRegion area = w->Invalid.Intersect(TRegion(w->Client));
  if (rect != nullptr) *rect = area.Bounds().Offset(-w->Client.Left, -w->Client.Top);
  if (erase && !area.IsEmpty()) EraseNow(window);
  return !area.IsEmpty();
}

int TWindowPainter::GetUpdateRgn(HWND window, TRegion& region, bool erase) {
  TWindow* w = FSystem.Find(window);
  if (w == nullptr) return RGN_ERROR;
  const TRegion area = w->Invalid.Intersect(TRegion(w->Client));
  region = area.Offset(-w->Client.Left, -w->Client.Top);
  if (erase && !area.IsEmpty()) EraseNow(window);
  return RegionKind(region);
}

// --- the paint cycle

bool TWindowPainter::NeedsPaint(const TWindow& window) const {
  // Nothing pending means no paint. Otherwise the window must be visible and its top-level window
  // must not be minimised.
  if (window.Invalid.IsEmpty() && !window.InternalPaint) return false;
  const TWindowTree& tree = FSystem.Tree();
  const TWindow& root = tree.Root(window);
  return tree.IsVisible(window) && !(root.Style & WS_MINIMIZE);
}

namespace {

// Where a window comes in the paint order: its top-level window's place in
// the z-order, its depth, then its age (handles grow with every new window).
struct TPaintOrder {
  // The defaulted <=> compares the fields in this order. For example, (0, 1, 7) sorts before (0,
  // 2, 3): the same top-level window, but shallower.
  size_t TopLevel = 0;
  int Depth = 0;
  HWND Handle = 0;
  auto operator<=>(const TPaintOrder&) const = default;
};

TPaintOrder PaintOrderOf(const TWindowTree& tree, const TWindow& window) {
  TPaintOrder order{0, 0, window.Handle};
  const TWindow* w = &window;
  for (; w->Parent != 0; w = tree.Find(w->Parent)) ++order.Depth;
  const TWindowList& tops = tree.TopLevels();
  // The index is the position in TopLevels, the top window first; a handle missing from the list
  // gets the list's size and sorts last.
  order.TopLevel = size_t(std::find(tops.begin(), tops.end(), w->Handle) - tops.begin());
  return order;
}

}  // namespace

// Stale candidates (gone, or with nothing pending) are pruned while scanning. Candidates that
// cannot paint yet, being hidden, minimised or outside the filter, stay for later calls. A filter
// window admits itself and its descendants.
HWND TWindowPainter::FindWindowToPaint(const TMessageFilter& filter) {
  const TWindowTree& tree = FSystem.Tree();
  HWND found = 0;
  TPaintOrder first;
  for (auto it = FPaintCandidates.begin(); it != FPaintCandidates.end();) {
    const TWindow* w = tree.Find(*it);
    if (w == nullptr || (w->Invalid.IsEmpty() && !w->InternalPaint)) {
      it = FPaintCandidates.erase(it);
      continue;
    }
    // The iterator advances here so the `continue` statements below keep the candidate in the set.
    const HWND h = *it++;
    if (filter.Window != 0 && h != filter.Window && !tree.IsAncestor(filter.Window, h)) continue;
    if (!NeedsPaint(*w)) continue;
    const TPaintOrder order = PaintOrderOf(tree, *w);
    if (found == 0 || order < first) {
      found = h;
      first = order;
    }
  }
  return found;
}

// The invalid area outside the client is the frame. It is removed before WM_NCPAINT (wParam 1)
// goes out, and nothing is sent when the frame is valid.
void TWindowPainter::SendNcPaint(HWND window) {
  TWindow* w = FSystem.Find(window);
  if (w == nullptr) return;
  const TRegion client(w->Client);
  if (w->Invalid.Subtract(client).IsEmpty()) return;
  w->Invalid = w->Invalid.Intersect(client);
  FSystem.SendMessage(window, WM_NCPAINT, 1, 0);
}

// The window is looked up again after each SendMessage, since a handler may destroy it. If the
// WM_PAINT handler never called BeginPaint, PaintCount is unchanged, and the pending state is
// dropped so the window is not chosen again without end.
void TWindowPainter::DispatchPaint(HWND window) {
  TWindow* w = FSystem.Find(window);
  if (w == nullptr) return;
  const unsigned paintsBefore = w->PaintCount;
  SendNcPaint(window);
  if ((w = FSystem.Find(window)) == nullptr) return;
  if (!w->Invalid.IsEmpty() || w->InternalPaint) FSystem.SendMessage(window, WM_PAINT, 0, 0);
  if ((w = FSystem.Find(window)) != nullptr && w->PaintCount == paintsBefore) {
    w->Invalid = TRegion();
    w->EraseNeeded = false;
    w->InternalPaint = false;
  }
}

// --- contexts

HDC TWindowPainter::OpenContext(TWindow& window, const TRegion& visibleArea, TPoint origin) {
  // All contexts draw on the top-level window's shared surface, created empty on first use. A
  // caret owned by the window is suspended while the context is open, and ReleaseDC resumes it.
  // The returned pointer is owned by the FOpen entry.
  TWindow& root = FSystem.Tree().Root(window);
  if (!root.Surface) root.Surface = std::make_shared<TSurface>();
  TOpenDC open;
  open.Target = root.Surface;
  open.Visible = visibleArea;
  open.Window = window.Handle;
  open.Root = root.Handle;
  open.Dc = std::make_unique<TDC>(*open.Target, origin, visibleArea, TPixelAccess::ThroughCalls);
  if (FSystem.Caret().Owner() == window.Handle) {
    FSystem.Caret().SuspendFor(window.Handle);
    open.CaretHidden = true;
  }
  HDC dc = open.Dc.get();
  FOpen.push_back(std::move(open));
  return dc;
}

// Flushes first so the capture shows current pixels. Root stays 0, so releasing marks no window
// dirty; instead the overlay shows the drawing over the saved underlying pixels.
HDC TWindowPainter::OpenScreenContext() {
  Flush();
  const TSize size = FSystem.Display().ScreenSize();
  TOpenDC open;
  open.Target = std::make_shared<TSurface>(FSystem.Display().CaptureScreen({0, 0, size.cx, size.cy}));
  open.Underlying = std::make_shared<TSurface>(FOverlay.Underlying(*open.Target));
  open.Visible = TRegion(open.Target->Bounds());
  open.Dc = std::make_unique<TDC>(*open.Target, TPoint{0, 0}, open.Visible, TPixelAccess::Direct);
  HDC dc = open.Dc.get();
  FOpen.push_back(std::move(open));
  return dc;
}

// Frame painting comes first. The whole invalid client area is then taken and cleared, along with
// the erase and internal-paint flags. Counting the call tells DispatchPaint the handler painted.
// An unknown window returns nullptr with `paint` zeroed.
HDC TWindowPainter::BeginPaint(HWND window, PAINTSTRUCT& paint) {
  paint = PAINTSTRUCT();
  SendNcPaint(window);
  TWindow* w = FSystem.Find(window);
  if (w == nullptr) return nullptr;
  ++w->PaintCount;
  const TRegion client(w->Client);
  const TRegion area = w->Invalid.Intersect(client);
  const bool erase = w->EraseNeeded;
  w->Invalid = w->Invalid.Subtract(client);
  w->EraseNeeded = false;
  w->InternalPaint = false;

  const TPoint origin = FSystem.Tree().SurfaceOrigin(*w);
  HDC dc = OpenContext(*w, VisibleRegion(*w, false).Intersect(area.Offset(origin.X, origin.Y)),
                       origin + w->Client.TopLeft());
  paint.hdc = dc;
  // rcPaint is the bounding box in client coordinates; the context's clip is the exact visible
  // invalid region.
  paint.rcPaint = area.Bounds().Offset(-w->Client.Left, -w->Client.Top);
  // fErase stays TRUE when WM_ERASEBKGND returns 0, telling the painter that the background was
  // not erased.
  if (erase) paint.fErase = FSystem.SendMessage(window, WM_ERASEBKGND, WPARAM(dc), 0) ? FALSE : TRUE;
  return dc;
}

bool TWindowPainter::EndPaint(HWND window, const PAINTSTRUCT& paint) {
  return paint.hdc != nullptr && ReleaseDC(window, paint.hdc) != 0;
}

HDC TWindowPainter::GetDC(HWND window) {
  if (window == 0) return OpenScreenContext();
  TWindow* w = FSystem.Find(window);
  if (w == nullptr) return nullptr;
  // Clipped to the visible client area without children; drawing coordinates start at the client's
  // top-left.
  return OpenContext(*w, VisibleRegion(*w, false), FSystem.Tree().SurfaceOrigin(*w) + w->Client.TopLeft());
}

HDC TWindowPainter::GetWindowDC(HWND window) {
  if (window == 0) return OpenScreenContext();
  TWindow* w = FSystem.Find(window);
  if (w == nullptr) return nullptr;
  const TPoint origin = FSystem.Tree().SurfaceOrigin(*w);
  // The frame only: the client area is removed, and drawing coordinates start at the window's
  // top-left.
  const TRegion frame = VisibleRegion(*w, true).Subtract(TRegion(w->Client.Offset(origin)));
  return OpenContext(*w, frame, origin);
}

HDC TWindowPainter::GetDCEx(HWND window, const TRegion* clip, DWORD flags) {
  if (window == 0) return OpenScreenContext();
  TWindow* w = FSystem.Find(window);
  if (w == nullptr) return nullptr;
  const TWindowTree& tree = FSystem.Tree();
  const bool whole = flags & DCX_WINDOW;
  const TPoint origin = tree.SurfaceOrigin(*w);
  TRegion visible = VisibleRegion(*w, whole);
  // `clip` is in screen coordinates and is moved onto the surface by the top-level window's screen
  // origin. It is ignored unless an INTERSECTRGN or EXCLUDERGN flag is given, and DCX_INTERSECTRGN
  // wins when both are.
  if (clip != nullptr && (flags & (DCX_INTERSECTRGN | DCX_EXCLUDERGN))) {
    const TPoint screen = tree.ScreenOrigin(tree.Root(*w));
    const TRegion surfaceClip = clip->Offset(-screen.X, -screen.Y);
    visible = (flags & DCX_INTERSECTRGN) ? visible.Intersect(surfaceClip) : visible.Subtract(surfaceClip);
  }
  return OpenContext(*w, visible, whole ? origin : origin + w->Client.TopLeft());
}

int TWindowPainter::ReleaseDC(HWND, HDC dc) {
  // A context not opened here returns 0. The entry is moved out before erasing, so its target
  // outlives the steps below. The context's whole visible clip is marked dirty, not only what was
  // drawn on it.
  auto it = std::find_if(FOpen.begin(), FOpen.end(), [dc](const TOpenDC& o) { return o.Dc.get() == dc; });
  if (it == FOpen.end()) return 0;
  TOpenDC open = std::move(*it);
  FOpen.erase(it);
  if (open.Root != 0) MarkDirty(open.Root, open.Visible);
  if (open.CaretHidden) FSystem.Caret().ResumeFor(open.Window);
  if (open.Underlying) FOverlay.Show(*open.Target, *open.Underlying);
  return 1;
}

// Contexts still open on the window stay safe to draw with until their owner
// releases them; what they draw is not presented, and the area the window
// leaves is repainted by its parent anyway.
void TWindowPainter::Forget(HWND window) {
  // Root 0 makes ReleaseDC mark nothing dirty, and a false CaretHidden keeps it from resuming the
  // caret of a window that is gone.
  for (TOpenDC& open : FOpen) {
    if (open.Window != window) continue;
    open.Window = 0;
    open.Root = 0;
    open.CaretHidden = false;
  }
  FDirty.erase(window);
}

// --- scrolling

int TWindowPainter::ScrollWindowEx(HWND window, int dx, int dy, const TRect* scroll, const TRect* clip,
                                   TRegion* update, TRect* updateRect, UINT flags) {
  // Works in client coordinates. `area` is the scrolled rectangle within the client, and `limit`
  // is where moved pixels may land.
  TWindow* w = FSystem.Find(window);
  if (w == nullptr) return RGN_ERROR;
  const TRect clientArea{0, 0, w->Client.Width(), w->Client.Height()};
  const TRect area = scroll != nullptr ? scroll->Intersect(clientArea) : clientArea;
  const TRect limit = clip != nullptr ? area.Intersect(*clip) : area;

  // With a scroll rectangle, only children meeting it move; without one, all of them move. The
  // loop runs over a copy because SetWindowPos may change the list. SWP_NOREDRAW leaves exposed
  // areas to the invalidation below.
  if (flags & SW_SCROLLCHILDREN) {
    for (HWND h : TWindowList(w->Children)) {
      TWindow* child = FSystem.Find(h);
      if (child == nullptr || (scroll != nullptr && child->Rect.Intersect(area).IsEmpty())) continue;
      // A child out of view before and after the move just takes its new
      // place: nothing of it is on show, so nothing needs telling or painting.
      const TRect moved = child->Rect.Offset(dx, dy);
      if (child->Rect.Intersect(clientArea).IsEmpty() && moved.Intersect(clientArea).IsEmpty()) {
        child->Rect = moved;
        continue;
      }
      FSystem.Positioner().SetWindowPos(h, 0, moved.Left, moved.Top, 0, 0,
                                        SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOREDRAW);
    }
    // Moving children sends messages whose handlers may destroy the window.
    if ((w = FSystem.Find(window)) == nullptr) return RGN_ERROR;
  }

  // Only pixels that are on show and up to date may be moved; children that
  // move along take their pixels with them.
  const TWindowTree& tree = FSystem.Tree();
  const bool withChildren = flags & SW_SCROLLCHILDREN;
  const TPoint clientOrigin = tree.SurfaceOrigin(*w) + w->Client.TopLeft();
  const TPoint windowOrigin = tree.SurfaceOrigin(*w);
  // With SW_SCROLLCHILDREN, the children's pixels count as visible content because they move
  // along.
  const TRegion areaOnSurface = TRegion(area.Offset(clientOrigin)).Intersect(VisibleRegion(*w, false, withChildren));
  // Invalid pixels are never moved; the window-coordinate update region is shifted onto the
  // surface to remove them.
  const TRegion valid = areaOnSurface.Subtract(w->Invalid.Offset(windowOrigin.X, windowOrigin.Y));
  // `moved` is the destination area, in surface coordinates.
  const TRegion moved = valid.Offset(dx, dy).Intersect(TRegion(limit.Offset(clientOrigin)));
  TWindow& root = tree.Root(*w);
  if (root.Surface && !moved.IsEmpty()) {
    MovePixels(*root.Surface, moved, dx, dy);
    MarkDirty(root.Handle, moved);
  }

  // The update region travels with the content.
  const TRegion areaInWindow(area.Offset(w->Client.TopLeft()));
  const TRegion invalidInArea = w->Invalid.Intersect(areaInWindow);
  // The invalid part inside the area shifts with the content and is clipped to it, while the part
  // outside stays. Invalid rows 5..10 with dy = -3 become rows 2..7.
  w->Invalid = w->Invalid.Subtract(invalidInArea).Union(invalidInArea.Offset(dx, dy).Intersect(areaInWindow));

  // Exposed is everything in `limit` that received no moved pixels, in client coordinates. For a
  // client 100 rows high, fully valid, scrolled with dy = -10, rows 0..90 are filled and rows
  // 90..100 are exposed.
  const TRegion exposed = TRegion(limit).Subtract(moved.Offset(-clientOrigin.X, -clientOrigin.Y));
  // What comes into view is painted again, by the children it shows too.
  const TRegion exposedInWindow = exposed.Offset(w->Client.Left, w->Client.Top);
  // With children moving along, the exposed area is invalidated in the children it shows too.
  if ((flags & SW_INVALIDATE) && withChildren)
    RedrawTree(*w, exposedInWindow, RDW_INVALIDATE | RDW_ALLCHILDREN | ((flags & SW_ERASE) ? RDW_ERASE : 0));
  else if (flags & SW_INVALIDATE)
    Invalidate(*w, exposedInWindow, flags & SW_ERASE);
  if (update != nullptr) *update = exposed;
  if (updateRect != nullptr) *updateRect = exposed.Bounds();
  return RegionKind(exposed);
}

// --- presenting

void TWindowPainter::MarkDirty(HWND root, const TRegion& surfaceArea) {
  // Dirty areas accumulate per top-level window, in surface coordinates, until Flush.
  if (surfaceArea.IsEmpty()) return;
  TRegion& dirty = FDirty[root];
  dirty = dirty.Union(surfaceArea);
}

void TWindowPainter::Flush() {
  // Swapping empties FDirty first, so areas marked while presenting wait for the next flush. Areas
  // of windows that are gone, hidden or minimised are dropped, not kept.
  std::unordered_map<HWND, TRegion> dirty;
  dirty.swap(FDirty);
  for (auto& [handle, region] : dirty) {
    const TWindow* w = FSystem.Find(handle);
    if (w == nullptr || !w->Surface || !(w->Style & WS_VISIBLE) || (w->Style & WS_MINIMIZE)) continue;
    const TRegion shown = region.Intersect(TRegion(w->Surface->Bounds()));
    if (!shown.IsEmpty()) FSystem.Display().PresentNativeWindow(handle, *w->Surface, shown);
  }
}

// Presents the whole surface of a top-level window, without checking whether it is visible or
// minimised.
void TWindowPainter::Represent(HWND window) {
  const TWindow* w = FSystem.Find(window);
  if (w == nullptr || w->IsChild() || !w->Surface) return;
  FSystem.Display().PresentNativeWindow(window, *w->Surface, TRegion(w->Surface->Bounds()));
}
