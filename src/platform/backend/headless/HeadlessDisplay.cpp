/*
 * Simulates a windowing system in memory. Native windows are kept by handle with their pixels and
 * a bottom-to-top stacking order, and Screenshot and CaptureScreen compose them over the desktop
 * colour. Injected input waits in a queue sorted by due time. PumpEvents delivers what is due;
 * otherwise it moves the virtual clock and counts that time in FWaited, which Schedule or
 * AdvanceClock resets. Every handle in FOrder is also in FWindows, kept so by Create and Destroy.
 */
#include "platform/backend/headless/HeadlessDisplay.h"

#include "platform/image/PngFile.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <string>

THeadlessDisplay::THeadlessDisplay(TSize screen) : FScreen(screen) {
  if (screen.cx <= 0 || screen.cy <= 0)
    throw std::invalid_argument("Headless display: the screen size must be positive");
}

// Every method that goes through here throws for an unknown handle, whereas NativeWindow answers
// null and DestroyNativeWindow ignores it.
THeadlessDisplay::TNativeWindow& THeadlessDisplay::Window(HWND window) {
  auto it = FWindows.find(window);
  if (it == FWindows.end())
    throw std::logic_error("Headless display: no native window " + std::to_string(window));
  return it->second;
}

const THeadlessDisplay::TNativeWindow* THeadlessDisplay::NativeWindow(HWND window) const {
  auto it = FWindows.find(window);
  return it == FWindows.end() ? nullptr : &it->second;
}

// --- native windows

void THeadlessDisplay::CreateNativeWindow(HWND window, const TNativeWindowInfo& info) {
  // Re-creating an existing handle replaces it with a fresh, hidden window with new pixels, raised
  // to the top of its band.
  TNativeWindow native;
  native.Info = info;
  native.Pixels = TSurface(info.Bounds.Width(), info.Bounds.Height());
  FWindows[window] = std::move(native);
  FOrder.erase(std::remove(FOrder.begin(), FOrder.end(), window), FOrder.end());
  FOrder.push_back(window);
  PlaceInOrder(window);
}

void THeadlessDisplay::DestroyNativeWindow(HWND window) {
  FWindows.erase(window);
  FOrder.erase(std::remove(FOrder.begin(), FOrder.end(), window), FOrder.end());
  if (FActive == window) FActive = 0;
}

void THeadlessDisplay::SetNativeBounds(HWND window, const TRect& bounds) {
  TNativeWindow& native = Window(window);
  // Only a size change replaces the pixels; a move keeps them.
  if (bounds.Width() != native.Info.Bounds.Width() || bounds.Height() != native.Info.Bounds.Height())
    native.Pixels = TSurface(bounds.Width(), bounds.Height());
  native.Info.Bounds = bounds;
}

void THeadlessDisplay::ShowNativeWindow(HWND window, bool visible) { Window(window).Visible = visible; }

void THeadlessDisplay::SetNativeTopMost(HWND window, bool topMost) {
  TNativeWindow& native = Window(window);
  if (native.Info.TopMost == topMost) return;
  native.Info.TopMost = topMost;
  PlaceInOrder(window);
}

// Puts the window on top of its band: top-most windows stay above the others.
void THeadlessDisplay::PlaceInOrder(HWND window) {
  // FOrder keeps every non-top-most window below every top-most one. A non-top-most window goes
  // just before the first top-most one, and a top-most one goes at the end; e.g. [A, B*, C*] with
  // D placed gives [A, D, B*, C*].
  FOrder.erase(std::remove(FOrder.begin(), FOrder.end(), window), FOrder.end());
  auto at = FOrder.end();
  if (!Window(window).Info.TopMost)
    at = std::find_if(FOrder.begin(), FOrder.end(), [this](HWND h) { return FWindows.at(h).Info.TopMost; });
  FOrder.insert(at, window);
}

void THeadlessDisplay::RaiseNativeWindow(HWND window) {
  // Called only so an unknown handle throws.
  Window(window);
  PlaceInOrder(window);
}

void THeadlessDisplay::SetNativeShape(HWND window, const TRegion* shape) {
  // Null removes the shape, so the whole window shows again.
  Window(window).Shape = shape != nullptr ? std::optional<TRegion>(*shape) : std::nullopt;
}

void THeadlessDisplay::SetNativeTitle(HWND window, const std::u16string& title) { Window(window).Info.Title = title; }
void THeadlessDisplay::SetNativeIcon(HWND window, const TIconImage& icon) { Window(window).Icon = icon; }

void THeadlessDisplay::ActivateNativeWindow(HWND window) {
  Window(window);
  FActive = window;
}

void THeadlessDisplay::PresentNativeWindow(HWND window, const TSurface& pixels, const TRegion& dirty) {
  TNativeWindow& native = Window(window);
  // A new size replaces the stored surface; then only the dirty part is copied into it.
  if (native.Pixels.Width() != pixels.Width() || native.Pixels.Height() != pixels.Height())
    native.Pixels = TSurface(pixels.Width(), pixels.Height());
  // Clipping to the presented pixels keeps the row copies inside both surfaces.
  const TRegion copied = dirty.Intersect(TRegion(pixels.Bounds()));
  for (const TRect& r : copied.Rects())
    for (int y = r.Top; y < r.Bottom; ++y)
      std::memcpy(native.Pixels.Row(y) + r.Left, pixels.Row(y) + r.Left, size_t(r.Width()) * sizeof(TPixel));
}

// --- events and time

void THeadlessDisplay::Schedule(uint64_t delayMs, std::function<void(TInputSink&)> deliver) {
  // Scheduling counts as the test acting, so the wait count starts again.
  FWaited = 0;
  TScheduled event{FClock + delayMs, FNextOrder++, std::move(deliver)};
  // Inserting before the first later event keeps the queue sorted by Due, with ties in injection
  // order. If two events are due at 10, a third due at 10 goes after both.
  const auto later = [&event](const TScheduled& e) {
    return e.Due > event.Due || (e.Due == event.Due && e.Order > event.Order);
  };
  FScheduled.insert(std::find_if(FScheduled.begin(), FScheduled.end(), later), std::move(event));
}

std::optional<uint64_t> THeadlessDisplay::NextInputTime() const {
  if (FScheduled.empty()) return std::nullopt;
  return FScheduled.front().Due;
}

bool THeadlessDisplay::DeliverDue(TInputSink& sink) {
  bool delivered = false;
  while (!FScheduled.empty() && FScheduled.front().Due <= FClock) {
    // The event is popped before it runs, so input scheduled during delivery with no delay is
    // delivered in the same loop.
    TScheduled event = std::move(FScheduled.front());
    FScheduled.pop_front();
    event.Deliver(sink);
    delivered = true;
  }
  return delivered;
}

void THeadlessDisplay::PumpEvents(TInputSink& sink, int timeoutMs) {
  // Due input is handled without moving the clock, and a timeout of 0 only polls. Past here every
  // queued event falls due after FClock.
  if (DeliverDue(sink) || timeoutMs == 0) return;
  const std::optional<uint64_t> next = NextInputTime();
  const bool forever = timeoutMs < 0 || timeoutMs == WaitForever;
  if (forever && !next)
    throw std::runtime_error("Headless display: the program waits for input, but none is scheduled and no timer runs");
  const uint64_t limit = forever ? *next : FClock + uint64_t(timeoutMs);
  // Example: with the clock at 1000 and a timeout of 50, a next input at 1030 gives 1030 and one
  // at 2000 gives 1050. With no input queued the clock still moves by the timeout.
  const uint64_t until = next ? std::min(*next, limit) : limit;
  FWaited += until - FClock;
  FClock = until;
  // FWaited adds up over successive waits, so many short timer waits reach the ceiling just as one
  // long wait would.
  if (FWaited > FWaitCeiling)
    throw std::runtime_error("Headless display: the program has waited " + std::to_string(FWaited) +
                             " ms of virtual time with nothing from the test; a loop that never ends?");
  DeliverDue(sink);
}

void THeadlessDisplay::InjectMouseMove(TPoint screen, uint64_t delayMs) {
  Schedule(delayMs, [this, screen](TInputSink& sink) {
    // The cursor moves when the input is delivered, not when it is injected.
    FCursor = screen;
    sink.MouseMove(screen);
  });
}

void THeadlessDisplay::InjectMouseButton(TMouseButton button, bool down, TPoint screen, uint64_t delayMs) {
  Schedule(delayMs, [this, button, down, screen](TInputSink& sink) {
    FCursor = screen;
    sink.MouseButton(button, down, screen);
  });
}

void THeadlessDisplay::InjectMouseWheel(int delta, TPoint screen, uint64_t delayMs) {
  Schedule(delayMs, [this, delta, screen](TInputSink& sink) {
    FCursor = screen;
    sink.MouseWheel(delta, screen);
  });
}

void THeadlessDisplay::InjectKey(int virtualKey, bool down, unsigned shiftState, uint64_t delayMs) {
  Schedule(delayMs, [=](TInputSink& sink) { sink.Key(virtualKey, down, shiftState); });
}

void THeadlessDisplay::InjectText(const std::u16string& text, uint64_t delayMs) {
  Schedule(delayMs, [text](TInputSink& sink) { sink.Text(text); });
}

void THeadlessDisplay::InjectComposition(const std::u16string& text, int cursor, uint64_t delayMs) {
  Schedule(delayMs, [text, cursor](TInputSink& sink) { sink.Composition(text, cursor); });
}

void THeadlessDisplay::InjectCloseRequest(HWND window) {
  Schedule(0, [window](TInputSink& sink) { sink.CloseRequested(window); });
}

void THeadlessDisplay::InjectActivation(HWND window, bool active) {
  Schedule(0, [this, window, active](TInputSink& sink) {
    // Deactivating a window that is not active leaves the active one unchanged.
    if (active) FActive = window;
    else if (FActive == window) FActive = 0;
    sink.NativeActivated(window, active);
  });
}

void THeadlessDisplay::InjectTrayClick(uint32_t id, TMouseButton button, bool doubleClick) {
  Schedule(0, [=](TInputSink& sink) { sink.TrayIconEvent(id, button, doubleClick); });
}

// --- screen

TSurface THeadlessDisplay::Screenshot() const {
  TSurface screen(FScreen.cx, FScreen.cy);
  screen.Fill(screen.Bounds(), DesktopPixel);
  // Windows are drawn from the bottom of FOrder up, so higher ones cover lower ones.
  for (HWND h : FOrder) {
    const TNativeWindow& native = FWindows.at(h);
    if (!native.Visible) continue;
    const TRect& bounds = native.Info.Bounds;
    // The stored pixels are clipped by the shape in window coordinates, then moved to the screen
    // position and clipped to the screen. For example, a window at x = -10 supplies screen column
    // 0 from its own column 10.
    TRegion area(native.Pixels.Bounds());
    if (native.Shape) area = area.Intersect(*native.Shape);
    area = area.Offset(bounds.Left, bounds.Top).Intersect(TRegion(screen.Bounds()));
    for (const TRect& r : area.Rects())
      for (int y = r.Top; y < r.Bottom; ++y)
        std::memcpy(screen.Row(y) + r.Left, native.Pixels.Row(y - bounds.Top) + (r.Left - bounds.Left),
                    size_t(r.Width()) * sizeof(TPixel));
  }
  return screen;
}

TSurface THeadlessDisplay::CaptureScreen(const TRect& area) {
  // The whole screen is composed for every capture. The result always has the area's size, and
  // parts of it outside the screen get no copied pixels.
  const TSurface screen = Screenshot();
  TSurface result(std::max(0, area.Width()), std::max(0, area.Height()));
  const TRect inside = area.Intersect(screen.Bounds());
  for (int y = inside.Top; y < inside.Bottom; ++y)
    std::memcpy(result.Row(y - area.Top) + (inside.Left - area.Left), screen.Row(y) + inside.Left,
                size_t(inside.Width()) * sizeof(TPixel));
  return result;
}

void THeadlessDisplay::SaveScreenshot(const std::filesystem::path& path) const { SavePngFile(path, Screenshot()); }

// --- notification area

bool THeadlessDisplay::AddTrayIcon(uint32_t id, const TIconImage& icon, const std::u16string& tip) {
  // A duplicate id is refused, and the existing icon is kept.
  return FTray.emplace(id, TTrayIcon{icon, tip}).second;
}

bool THeadlessDisplay::ModifyTrayIcon(uint32_t id, const TIconImage* icon, const std::u16string* tip) {
  auto it = FTray.find(id);
  if (it == FTray.end()) return false;
  // A null pointer leaves that field as it is.
  if (icon != nullptr) it->second.Icon = *icon;
  if (tip != nullptr) it->second.Tip = *tip;
  return true;
}

bool THeadlessDisplay::RemoveTrayIcon(uint32_t id) { return FTray.erase(id) > 0; }

bool THeadlessDisplay::AnimateCursor(const std::vector<TIconImage>& steps, const std::vector<uint32_t>& stepMs) {
  FCursorAnimations.push_back({steps, stepMs});
  return false;
}
