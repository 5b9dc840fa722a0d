/*
 * Gives a control its own window and manages its children. A process-wide map from window handle
 * to control, filled by Attach and emptied by Detach, is how the window procedure and FindControl
 * find the control for a window. Handle makes the parent's window first; CreateHandle then builds
 * this window from CreateParams before the windows of its windowed children, while DestroyHandle
 * tears down the children's windows first. Children sit in FControls in z-order, bottom first, and
 * the windowed ones also sit in FTabList. InsertControl and RemoveControl keep both lists, the
 * aligned-child count and the window hierarchy in step, and then call Realign.
 */
#include "platform/forms/WinControl.h"

#include "platform/forms/Application.h"
#include "platform/forms/PublishedEvent.h"
#include "platform/text/Encoding.h"
#include "platform/win/NonClient.h"
#include "platform/win/WinApi.h"

#include <algorithm>
#include <unordered_map>

DEFINE_ENUM_INFO(TBorderStyle, bsNone, bsSingle)

DEFINE_CLASS(TWinControl,
  PUBLISHED(TWinControl, TabOrder, GetTabOrder, SetTabOrder).Default(-1),
  PUBLISHED(TWinControl, TabStop, GetTabStop, SetTabStop).Default(false),
  PUBLISHED_EVENT(TWinControl, OnEnter),
  PUBLISHED_EVENT(TWinControl, OnExit),
  PUBLISHED_EVENT(TWinControl, OnKeyDown),
  PUBLISHED_EVENT(TWinControl, OnKeyPress),
  PUBLISHED_EVENT(TWinControl, OnKeyUp))

namespace {

// A function-local static is built on first use, so FindControl works no matter when the first
// window appears.
std::unordered_map<HWND, TWinControl*>& WindowControls() {
  static std::unordered_map<HWND, TWinControl*> controls;
  return controls;
}

}  // namespace

TWinControl* FindControl(HWND window) {
  auto found = WindowControls().find(window);
  return found == WindowControls().end() ? nullptr : found->second;
}

TWinControl::TWinControl(TComponent* owner) : TControl(owner) {}

TWinControl::~TWinControl() {
  // Nothing may reach this control through its window while it comes apart.
  Destroying();
  ForgetMouseState(this);
  // The handle is saved because Detach zeroes FHandle and drops the map entry. Messages the window
  // sends while it is destroyed then miss this control in WindowEntry and go to DefWindowProc.
  HWND window = FHandle;
  Detach();
  // Owned components go first. The children still listed are then deleted from the top of the
  // z-order down, and the loop ends only because each deletion takes the child out of FControls,
  // as RemoveControl does.
  DestroyComponents();
  while (!FControls.empty()) delete FControls.back();
  if (window && TWindowSystem::CurrentOrNull()) ::DestroyWindow(window);
}

// --- window

HWND TWinControl::Handle() {
  // The parent's window must exist first because CreateParams takes the parent's handle; without
  // it, CreateWnd throws EInvalidOperation for a child window.
  if (!FHandle) {
    if (FParent) FParent->HandleNeeded();
    CreateHandle();
  }
  return FHandle;
}

void TWinControl::CreateParams(TCreateParams& params) {
  params.Caption = GetText();
  // Clipping children and siblings keeps this window's painting off the pixels of overlapping
  // child and sibling windows.
  params.Style = WS_CHILD | WS_CLIPCHILDREN | WS_CLIPSIBLINGS;
  if (GetVisible()) params.Style |= WS_VISIBLE;
  if (!GetEnabled()) params.Style |= WS_DISABLED;
  if (FTabStop) params.Style |= WS_TABSTOP;
  params.Bounds = BoundsRect();
  params.Parent = FParent ? FParent->FHandle : 0;
  params.ClassStyle = CS_DBLCLKS;
  params.Background = GetColor();
}

void TWinControl::CreateWnd() {
  TCreateParams params;
  CreateParams(params);
  if ((params.Style & WS_CHILD) && params.Parent == 0)
    throw EInvalidOperation("Control '" + Name() + "' has no parent window");
  TCreateWindowParams window;
  window.ExStyle = params.ExStyle;
  window.Style = params.Style;
  window.Bounds = params.Bounds;
  window.Parent = params.Parent;
  window.Text = GbkToUtf16(params.Caption);
  window.ClassStyle = params.ClassStyle;
  window.Background = params.Background;
  window.Proc = MakeWndProc([this](HWND h, UINT msg, WPARAM wParam, LPARAM lParam) {
    return WindowEntry(this, h, msg, wParam, lParam);
  });
  HWND handle = ::CreateWindowEx(window);
  if (!handle) throw EInvalidOperation("Cannot create a window for control '" + Name() + "'");
  // WindowEntry may already have attached the handle from an early message during creation, so
  // Attach runs only if it did not.
  if (FHandle != handle) Attach(handle);
}

void TWinControl::CreateHandle() {
  if (FHandle) return;
  // csCreating lets WindowEntry adopt the window from its first message, before CreateWindowEx
  // returns. The flag is cleared on failure too, so a later attempt starts clean.
  FControlState.Include(csCreating);
  try {
    CreateWnd();
  } catch (...) {
    FControlState.Exclude(csCreating);
    throw;
  }
  FControlState.Exclude(csCreating);
  // The children's windows are made after this window exists and is placed, so each one gets this
  // handle as its parent and takes its z-order from its place in the list.
  PlaceWindowInZOrder();
  for (TControl* child : FControls)
    if (auto windowed = dynamic_cast<TWinControl*>(child)) windowed->CreateHandle();
}

void TWinControl::DestroyHandle() {
  if (!FHandle) return;
  // Depth first, so every descendant's window goes through its own DestroyWnd and Detach.
  for (TControl* child : FControls)
    if (auto windowed = dynamic_cast<TWinControl*>(child)) windowed->DestroyHandle();
  DestroyWnd();
}

void TWinControl::DestroyWnd() {
  // Detaching before DestroyWindow sends the messages of the window's destruction to
  // DefWindowProc, not to this control.
  HWND window = FHandle;
  Detach();
  ::DestroyWindow(window);
}

void TWinControl::RecreateWnd() {
  if (!FHandle) return;
  DestroyHandle();
  HandleNeeded();
}

void TWinControl::Attach(HWND window) {
  FHandle = window;
  WindowControls()[window] = this;
}

void TWinControl::Detach() {
  WindowControls().erase(FHandle);
  FHandle = 0;
}

LRESULT TWinControl::WindowEntry(TWinControl* control, HWND window, UINT msg, WPARAM wParam, LPARAM lParam) {
  // The first messages arrive while CreateWindowEx has not returned yet.
  if (control->FHandle == 0 && control->FControlState.Contains(csCreating)) control->Attach(window);
  // A window that is no longer attached, or that is attached to another control, gets only default
  // handling.
  if (FindControl(window) != control) return DefWindowProc(window, msg, wParam, lParam);
  TMessage message{msg, wParam, lParam, 0};
  control->MainWndProc(message);
  // WM_NCDESTROY is the last message a window gets. Dropping the handle here keeps FHandle from
  // naming a destroyed window.
  if (msg == WM_NCDESTROY) control->Detach();
  return message.Result;
}

void TWinControl::MainWndProc(TMessage& message) {
  // Exceptions go to the application's handler instead of leaving the window procedure; with no
  // Application they are rethrown.
  try {
    WindowProc(message);
  } catch (...) {
    if (!Application) throw;
    Application->HandleException(std::current_exception(), this);
  }
}

void TWinControl::DefaultHandler(TMessage& message) {
  if (FHandle) message.Result = DefWindowProc(FHandle, message.Msg, message.WParam, message.LParam);
}

void TWinControl::SetParent(TWinControl* parent) {
  TWinControl* previous = Parent();
  inherited::SetParent(parent);
  // Only leaving a parent altogether destroys the window tree, since a child window cannot exist
  // without a parent window.
  if (previous && !parent) DestroyHandle();
}

// --- children

void TWinControl::InsertControl(TControl* control) {
  control->FParent = this;
  FControls.push_back(control);
  if (control->FAlign != alNone) ++FAlignedChildren;
  control->Perform(CM_PARENTFONTCHANGED);
  control->Perform(CM_PARENTCOLORCHANGED);
  auto windowed = dynamic_cast<TWinControl*>(control);
  if (!windowed) {
    control->Invalidate();
  } else {
    FTabList.push_back(windowed);
    // A TabOrder requested earlier is applied as soon as the control joins, unless it is still
    // loading.
    if (windowed->FTabOrderRequest >= 0 && !windowed->ComponentState().Contains(csLoading)) {
      windowed->UpdateTabOrder(windowed->FTabOrderRequest);
      windowed->FTabOrderRequest = -1;
    }
    // A parent without a window cannot host child windows, so any window the newcomer brings is
    // destroyed. A parent with a window re-hosts the child's existing window or creates one.
    if (!FHandle) {
      windowed->DestroyHandle();
    } else if (windowed->FHandle) {
      ::SetParent(windowed->FHandle, FHandle);
      windowed->UpdateWindowBounds();
      windowed->PlaceWindowInZOrder();
    } else {
      windowed->CreateHandle();
    }
  }
  Realign();
}

// Looks from the end: children mostly leave in the reverse order they came,
// and a column may hold thousands of them.
template <class T>
static void EraseFromEnd(std::vector<T*>& list, const TControl* control) {
  const auto found = std::find(list.rbegin(), list.rend(), control);
  // std::next(found).base() is the forward iterator to the found element. For example, with the
  // list {a, b, c} and c found at rbegin, next(rbegin).base() is end() - 1, which points at c.
  if (found != list.rend()) list.erase(std::next(found).base());
}

void TWinControl::RemoveControl(TControl* control) {
  if (TCustomForm* form = GetParentForm()) form->ControlRemoving(control);
  EraseFromEnd(FControls, control);
  EraseFromEnd(FTabList, control);
  if (control->FAlign != alNone) --FAlignedChildren;
  control->FParent = nullptr;
  // While the parent itself is being destroyed, repaint and realign are skipped, but the lists are
  // still kept right for the deletions that follow.
  if (ComponentState().Contains(csDestroying)) return;
  if (FHandle) {
    // The vacated area, in this control's client coordinates, repaints so that what lay beneath
    // shows.
    TRect area = control->BoundsRect();
    ::InvalidateRect(FHandle, &area, true);
  }
  Realign();
}

bool TWinControl::ContainsControl(const TControl* control) const {
  for (const TControl* c = control; c; c = c->FParent)
    if (c == this) return true;
  return false;
}

TControl* TWinControl::ControlAtPos(TPoint p, bool allowDisabled, bool allowWinControls) const {
  auto hit = [&](const TControl* c) {
    return c->GetVisible() && (c->GetEnabled() || allowDisabled) && c->BoundsRect().Contains(p);
  };
  // Windowed children are searched first because their windows cover the graphic children painted
  // on this surface. Each pass runs from the top of the z-order down.
  if (allowWinControls)
    for (auto it = FControls.rbegin(); it != FControls.rend(); ++it)
      if (dynamic_cast<TWinControl*>(*it) && hit(*it)) return *it;
  for (auto it = FControls.rbegin(); it != FControls.rend(); ++it)
    if (!dynamic_cast<TWinControl*>(*it) && hit(*it)) return *it;
  return nullptr;
}

void TWinControl::GetChildren(const TGetChildProc& proc, TComponent* root) {
  for (TControl* child : FControls)
    if (child->Owner() == root) proc(child);
}

void TWinControl::SetChildZOrder(TControl* child, bool top) {
  // The front of the list is the bottom of the z-order. A graphic child has no window to move, so
  // it only repaints.
  std::erase(FControls, child);
  if (top)
    FControls.push_back(child);
  else
    FControls.insert(FControls.begin(), child);
  auto windowed = dynamic_cast<TWinControl*>(child);
  if (windowed && windowed->FHandle)
    SetWindowPos(windowed->FHandle, top ? HWND_TOP : HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  else
    child->Invalidate();
}

// Child windows follow the order of the child list: directly below the next
// windowed sibling that has a window.
void TWinControl::PlaceWindowInZOrder() {
  if (!FParent || !FHandle) return;
  const std::vector<TControl*>& siblings = FParent->FControls;
  HWND above = HWND_TOP;
  // A control is nearly always placed right after it joined, at the end.
  const auto self = std::find(siblings.rbegin(), siblings.rend(), this).base() - 1;
  for (auto it = self; it != siblings.end(); ++it) {
    auto windowed = dynamic_cast<TWinControl*>(*it);
    if (windowed && windowed != this && windowed->FHandle) {
      above = windowed->FHandle;
      break;
    }
  }
  // Inserting after `above` puts this window directly beneath the next windowed sibling in the
  // list; with none, HWND_TOP makes it top-most. For example, with siblings [A, this, g, B], where
  // g is graphic and B windowed, this window goes just under B.
  SetWindowPos(FHandle, above, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void TWinControl::NotifyChildren(UINT message) {
  // The loop runs over a copy, so a child that changes the child list in response cannot break it.
  // Broadcast does the same.
  for (TControl* child : std::vector<TControl*>(FControls)) child->Perform(message);
}

void TWinControl::Broadcast(TMessage& message) {
  for (TControl* child : std::vector<TControl*>(FControls)) {
    child->WindowProc(message);
    if (message.Result != 0) return;
  }
}

// --- geometry and alignment

TRect TWinControl::ClientRect() const {
  TRect r;
  if (FHandle && GetClientRect(FHandle, r)) return r;
  // Without a window, the client area is estimated from the style the window would get, and sizes
  // below 0 are clamped.
  TCreateParams params;
  const_cast<TWinControl*>(this)->CreateParams(params);
  r = DefaultClientRect(params.Style, params.ExStyle, {0, 0, GetWidth(), GetHeight()});
  return {0, 0, std::max(r.Width(), 0), std::max(r.Height(), 0)};
}

TPoint TWinControl::ClientOffset() const {
  if (FHandle) {
    TRect window;
    TPoint client;
    GetWindowRect(FHandle, window);
    ::ClientToScreen(FHandle, client);
    // This is the client origin's offset within the window rectangle. For example, a window at
    // screen (100, 50) whose client origin is at (102, 52) gives (2, 2).
    return client - window.TopLeft();
  }
  TCreateParams params;
  const_cast<TWinControl*>(this)->CreateParams(params);
  return DefaultClientRect(params.Style, params.ExStyle, {0, 0, GetWidth(), GetHeight()}).TopLeft();
}

void TWinControl::BoundsChanged(const TRect& oldBounds) {
  UpdateWindowBounds();
  // A pure move leaves the client size, and so the layout, unchanged.
  if (oldBounds.Width() != GetWidth() || oldBounds.Height() != GetHeight()) Realign();
}

void TWinControl::UpdateWindowBounds() {
  if (FHandle) SetWindowPos(FHandle, 0, FLeft, FTop, FWidth, FHeight, SWP_NOZORDER | SWP_NOACTIVATE);
}

// The controls take their new places first, so the windows the window system
// moves in view find their bounds already right.
void TWinControl::ScrollChildren(int dx, int dy) {
  for (TControl* child : FControls) {
    child->FLeft += dx;
    child->FTop += dy;
  }
  ::ScrollWindowEx(FHandle, dx, dy, nullptr, nullptr, nullptr, nullptr, SW_SCROLLCHILDREN | SW_INVALIDATE | SW_ERASE);
}

void TWinControl::UpdateBoundsFromWindow() {
  TRect r;
  // A minimized window's rectangle is not its normal one, so the restored placement is used.
  if (IsIconic(FHandle)) {
    WINDOWPLACEMENT placement;
    GetWindowPlacement(FHandle, placement);
    r = placement.rcNormalPosition;
  } else {
    GetWindowRect(FHandle, r);
    // A child window's screen rectangle is converted to parent client coordinates; a top-level
    // window's stays in screen coordinates.
    if (FParent && FParent->FHandle) {
      TPoint origin = r.TopLeft();
      ::ScreenToClient(FParent->FHandle, origin);
      r = TRect::FromSize(origin.X, origin.Y, r.Width(), r.Height());
    }
  }
  // Bounds set through UpdateWindowBounds come back here through WM_WINDOWPOSCHANGED already equal
  // and stop at this check.
  if (r == BoundsRect()) return;
  bool resized = r.Width() != FWidth || r.Height() != FHeight;
  FLeft = r.Left;
  FTop = r.Top;
  FWidth = r.Width();
  FHeight = r.Height();
  if (resized) {
    Resize();
    Realign();
  }
  RequestAlign();
}

void TWinControl::Realign() {
  // A Realign requested while one is running is dropped, not queued.
  if (FAligning || ComponentState().Contains(csDestroying)) return;
  FAligning = true;
  try {
    TRect rect = ClientRect();
    AlignControls(nullptr, rect);
  } catch (...) {
    // The flag is reset on the failure path too; otherwise one exception would block every later
    // alignment.
    FAligning = false;
    throw;
  }
  FAligning = false;
}

void TWinControl::AlignControls(TControl*, TRect& rect) {
  // Most containers align nothing (a column of thousands of rows among them):
  // they skip the walk; the others pick the aligned children once instead of
  // walking every child per side.
  if (FAlignedChildren == 0) return;
  std::vector<TControl*> aligned;
  for (TControl* c : FControls)
    if (c->FAlign != alNone) aligned.push_back(c);
  // The sides go in a fixed order, each shrinking rect. For example, in a 200x100 client, a
  // 20-high alTop child gets (0, 0, 200, 20), a 30-wide alLeft child gets (0, 20, 30, 80), and an
  // alClient child gets (30, 20, 170, 80).
  for (TAlign align : {alTop, alBottom, alLeft, alRight, alClient}) {
    for (TControl* c : aligned) {
      if (c->FAlign != align || !c->GetVisible()) continue;
      int w = c->FWidth, h = c->FHeight;
      switch (align) {
        case alTop:
          c->SetBounds(rect.Left, rect.Top, rect.Width(), h);
          rect.Top += h;
          break;
        case alBottom:
          c->SetBounds(rect.Left, rect.Bottom - h, rect.Width(), h);
          rect.Bottom -= h;
          break;
        case alLeft:
          c->SetBounds(rect.Left, rect.Top, w, rect.Height());
          rect.Left += w;
          break;
        case alRight:
          c->SetBounds(rect.Right - w, rect.Top, w, rect.Height());
          rect.Right -= w;
          break;
        default:
          c->SetBounds(rect.Left, rect.Top, rect.Width(), rect.Height());
          break;
      }
    }
  }
}

// --- painting

void TWinControl::Invalidate() {
  if (FHandle) ::InvalidateRect(FHandle, nullptr, !FControlStyle.Contains(csOpaque));
}

void TWinControl::Update() {
  if (FHandle) UpdateWindow(FHandle);
}

void TWinControl::PaintWindow(TDC&) {}

void TWinControl::PaintControls(TDC& dc, TControl* first) {
  // Starting at `first` paints only it and the children above it. If `first` is not a child, find
  // yields end and nothing is painted.
  auto start = first ? std::find(FControls.begin(), FControls.end(), first) : FControls.begin();
  TRect clip;
  dc.GetClipBox(clip);
  for (TControl* child : std::vector<TControl*>(start, FControls.end())) {
    if (dynamic_cast<TWinControl*>(child) || !child->GetVisible()) continue;
    TRect bounds = child->BoundsRect();
    if (bounds.Intersect(clip).IsEmpty()) continue;
    TDCStateSaver saver(dc);
    // The child paints in its own coordinates: the origin moves to its corner and the clip narrows
    // to its size, and the saver restores both for the next child.
    dc.OffsetViewportOrg(bounds.Left, bounds.Top);
    dc.IntersectClipRect({0, 0, bounds.Width(), bounds.Height()});
    child->Perform(WM_PAINT, WPARAM(&dc));
  }
}

void TWinControl::PaintHandler(TDC& dc) {
  {
    TDCStateSaver saver(dc);
    PaintWindow(dc);
  }
  PaintControls(dc, nullptr);
}

void TWinControl::WMPaint(TMessage& message) {
  if (message.WParam) return PaintHandler(*reinterpret_cast<TDC*>(message.WParam));
  if (!FHandle) return;
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(FHandle, paint);
  // The guard pairs BeginPaint with EndPaint even when painting throws.
  struct TPaintEnd {
    HWND Window;
    PAINTSTRUCT& Paint;
    ~TPaintEnd() { EndPaint(Window, Paint); }
  } paintEnd{FHandle, paint};
  if (dc) PaintHandler(*dc);
}

void TWinControl::PaintTo(TDC& dc, int x, int y) {
  TDCStateSaver saver(dc);
  TPoint client = ClientOffset();
  // The client origin lands at (x, y) plus the frame offset, as it would within the window. Each
  // windowed child recurses at its bounds in client coordinates, and the offsets add up on the
  // saved context.
  dc.OffsetViewportOrg(x + client.X, y + client.Y);
  dc.IntersectClipRect(ClientRect());
  Perform(WM_ERASEBKGND, WPARAM(&dc));
  Perform(WM_PAINT, WPARAM(&dc));
  for (TControl* child : std::vector<TControl*>(FControls))
    if (auto windowed = dynamic_cast<TWinControl*>(child); windowed && windowed->GetVisible())
      windowed->PaintTo(dc, windowed->FLeft, windowed->FTop);
}

// --- messages

void TWinControl::WndProc(TMessage& message) {
  if (message.Msg >= WM_MOUSEFIRST && message.Msg <= WM_MOUSELAST) {
    if (message.Msg == WM_MOUSEMOVE) TrackMouseLeave();
    // A mouse message taken by a graphic child stops here.
    if (IsControlMouseMsg(message)) return;
  }
  inherited::WndProc(message);
}

void TWinControl::Dispatch(TMessage& message) {
  switch (message.Msg) {
    case WM_PAINT: return WMPaint(message);
    case WM_WINDOWPOSCHANGED: return WMWindowPosChanged(message);
    case WM_SIZE:
      DefaultHandler(message);
      return Realign();
    case WM_SETCURSOR: return WMSetCursor(message);
    case WM_MOUSELEAVE:
      DefaultHandler(message);
      return WMMouseLeave();
    case WM_CAPTURECHANGED: return WMCaptureChanged(message);
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN: return WMKeyDown(message);
    case WM_KEYUP:
    case WM_SYSKEYUP: return WMKeyUp(message);
    case WM_CHAR: return WMChar(message);
    case WM_SETFOCUS: return WMSetFocus(message);
    case CM_ENTER: return DoEnter();
    case CM_EXIT: return DoExit();
    case CM_DIALOGKEY:
    case CM_DIALOGCHAR:
    case CM_FOCUSCHANGED: return Broadcast(message);
    case CM_PAINTTOCONTEXT: return PaintTo(*reinterpret_cast<TDC*>(message.WParam), 0, 0);
    case CM_VISIBLECHANGED: return CMVisibleChanged();
    case CM_ENABLEDCHANGED:
      if (FHandle) EnableWindow(FHandle, GetEnabled());
      return Invalidate();
    case CM_TEXTCHANGED:
      if (FHandle) SetWindowText(FHandle, GbkToUtf16(GetText()));
      return;
    case CM_COLORCHANGED: return CMColorChanged();
    case CM_FONTCHANGED:
      Invalidate();
      return NotifyChildren(CM_PARENTFONTCHANGED);
  }
  inherited::Dispatch(message);
}

void TWinControl::WMWindowPosChanged(TMessage& message) {
  DefaultHandler(message);
  // Bounds are read back after every window move, including moves the window system or the user
  // make.
  if (FHandle) UpdateBoundsFromWindow();
}

void TWinControl::CMColorChanged() {
  if (FHandle) {
    TCreateParams params;
    CreateParams(params);
    // The background comes from CreateParams, so a class that asks for CLR_NONE keeps it after a
    // color change.
    SetWindowBackground(FHandle, params.Background);
  }
  Invalidate();
  NotifyChildren(CM_PARENTCOLORCHANGED);
}
