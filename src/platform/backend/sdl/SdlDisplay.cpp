/*
 * Implements TDisplay in two ways. Each native-window call goes to the TSdlNativeWindow that
 * FWindows holds for the handle. Events, time, mouse, text input and the clipboard go straight to
 * SDL. The X11 connection and tray are made only when the video session reports X11. The features
 * that need them return false or an empty surface when FX11 or FTray is null. PumpEvents waits or
 * polls for a first event, then drains up to MAX_EVENTS_PER_PUMP through the translator into the
 * sink.
 */
#include "platform/backend/sdl/SdlDisplay.h"

#include "platform/backend/sdl/SdlError.h"
#include "platform/backend/sdl/X11AnimatedCursor.h"
#include "platform/backend/sdl/X11Connection.h"
#include "platform/backend/sdl/X11ScreenCapture.h"
#include "platform/backend/sdl/X11Tray.h"
#include "platform/text/Encoding.h"

#include <SDL.h>

namespace {

std::unique_ptr<TX11Connection> ConnectX11(const TSdlVideoSession& session) {
  // Gives null when SDL is not on X11; every later use of FX11 checks for this.
  return session.IsX11() ? std::make_unique<TX11Connection>() : nullptr;
}

std::unique_ptr<TX11Tray> MakeTray(const TX11Connection* x11) {
  // A null connection passes through as a null tray.
  return x11 != nullptr ? std::make_unique<TX11Tray>(x11->Display()) : nullptr;
}

}  // namespace

// ConnectX11 reads FSession and MakeTray reads FX11; both are constructed first because they are
// declared earlier in the header.
TSdlDisplay::TSdlDisplay()
    : FX11(ConnectX11(FSession)), FTray(MakeTray(FX11.get())), FTranslator(FWindows, FTray.get()) {}

TSdlDisplay::~TSdlDisplay() = default;

std::string TSdlDisplay::Name() const { return "sdl/" + FSession.DriverName(); }

TSize TSdlDisplay::ScreenSize() const {
  SDL_Rect bounds;
  // Only display 0 is measured; if SDL fails, an empty size is returned.
  if (SDL_GetDisplayBounds(0, &bounds) != 0) return {};
  return {bounds.w, bounds.h};
}

// --- native windows

void TSdlDisplay::CreateNativeWindow(HWND window, const TNativeWindowInfo& info) {
  // The TSdlNativeWindow constructor throws ESdlError when SDL cannot create the window, and then
  // nothing is added to the table.
  FWindows.Add(std::make_unique<TSdlNativeWindow>(window, info));
}

void TSdlDisplay::DestroyNativeWindow(HWND window) { FWindows.Remove(window); }

void TSdlDisplay::SetNativeBounds(HWND window, const TRect& bounds) {
  // Each native-window call here and below looks up the handle and does nothing when it has no
  // native window.
  if (TSdlNativeWindow* native = FWindows.Find(window)) native->SetBounds(bounds);
}

void TSdlDisplay::ShowNativeWindow(HWND window, bool visible) {
  if (TSdlNativeWindow* native = FWindows.Find(window)) native->Show(visible);
}

void TSdlDisplay::SetNativeTopMost(HWND window, bool topMost) {
  if (TSdlNativeWindow* native = FWindows.Find(window)) native->SetTopMost(topMost);
}

void TSdlDisplay::RaiseNativeWindow(HWND window) {
  if (TSdlNativeWindow* native = FWindows.Find(window)) native->Raise();
}

void TSdlDisplay::SetNativeShape(HWND window, const TRegion* shape) {
  if (TSdlNativeWindow* native = FWindows.Find(window)) native->SetShape(shape);
}

void TSdlDisplay::SetNativeTitle(HWND window, const std::u16string& title) {
  if (TSdlNativeWindow* native = FWindows.Find(window)) native->SetTitle(title);
}

void TSdlDisplay::SetNativeIcon(HWND window, const TIconImage& icon) {
  if (TSdlNativeWindow* native = FWindows.Find(window)) native->SetIcon(icon);
}

void TSdlDisplay::ActivateNativeWindow(HWND window) {
  if (TSdlNativeWindow* native = FWindows.Find(window)) native->Activate();
}

void TSdlDisplay::PresentNativeWindow(HWND window, const TSurface& pixels, const TRegion& dirty) {
  if (TSdlNativeWindow* native = FWindows.Find(window)) native->Present(pixels, dirty);
}

// --- events and time

void TSdlDisplay::PumpEvents(TInputSink& sink, int timeoutMs) {
  SDL_Event event;
  // A positive timeout waits up to that many milliseconds for the first event; zero or less only
  // polls.
  bool pending = timeoutMs > 0 ? SDL_WaitEventTimeout(&event, timeoutMs) != 0 : SDL_PollEvent(&event) != 0;
  if (!pending) return;
  // The first event counts as delivered. The count is tested before SDL_PollEvent, so once 256
  // events have gone no further event is pulled from the queue and lost. With 300 queued, 256 are
  // delivered and 44 wait for the next call.
  int delivered = 0;
  do {
    FTranslator.Deliver(event, sink);
  } while (++delivered < MAX_EVENTS_PER_PUMP && SDL_PollEvent(&event));
}

// SDL's event queue may be used from any thread; an event of no type of ours
// ends the wait and is then passed over by the translator.
void TSdlDisplay::WakeUp() {
  // The event is zeroed so that no field but its type carries a value.
  SDL_Event event{};
  event.type = SDL_USEREVENT;
  SDL_PushEvent(&event);
}

// Milliseconds since SDL was initialised.
uint64_t TSdlDisplay::TickCount() const { return SDL_GetTicks64(); }

// --- mouse, cursor, text input

TPoint TSdlDisplay::CursorPos() const {
  TPoint p;
  // The position is in desktop coordinates, not relative to any window.
  SDL_GetGlobalMouseState(&p.X, &p.Y);
  return p;
}

void TSdlDisplay::SetMouseCapture(bool captured) {
  // SDL refuses while none of our windows has the focus; the button grab the
  // window system makes during a press still keeps drags together then.
  SDL_CaptureMouse(captured ? SDL_TRUE : SDL_FALSE);
}

void TSdlDisplay::SetCursorImage(const TIconImage& image) { FCursors.Select(image); }

bool TSdlDisplay::AnimateCursor(const std::vector<TIconImage>& steps, const std::vector<uint32_t>& stepMs) {
  // Without an X11 connection this returns false without trying.
  return FX11 && ShowX11AnimatedCursor(FX11->Display(), FWindows.SdlWindows(), steps, stepMs);
}

void TSdlDisplay::StartTextInput(const TRect& caretScreen) {
  // SDL places the input method's window relative to the focused window.
  TPoint origin;
  // With no focused window, the origin stays (0,0) and the caret rectangle is used as given. A
  // caret at (500,300) on the screen in a window at (400,200) becomes (100,100).
  if (SDL_Window* focused = SDL_GetKeyboardFocus()) SDL_GetWindowPosition(focused, &origin.X, &origin.Y);
  TRect local = caretScreen.Offset(TPoint{} - origin);
  SDL_Rect rect{local.Left, local.Top, local.Width(), local.Height()};
  SDL_SetTextInputRect(&rect);
  SDL_StartTextInput();
}

void TSdlDisplay::StopTextInput() { SDL_StopTextInput(); }

// --- clipboard

std::optional<std::u16string> TSdlDisplay::ClipboardText() const {
  // nullopt when the clipboard holds no text or SDL returns null. SDL's string is released through
  // SDL_free by the unique_ptr, even if the conversion throws.
  if (!SDL_HasClipboardText()) return std::nullopt;
  std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
  if (!text) return std::nullopt;
  return Utf8ToUtf16(text.get());
}

void TSdlDisplay::SetClipboardText(const std::u16string& text) {
  // A failure throws ESdlError rather than being ignored.
  if (SDL_SetClipboardText(Utf16ToUtf8(text).c_str()) != 0) ThrowSdlError("Cannot put text on the clipboard");
}

// --- screen and notification area

TSurface TSdlDisplay::CaptureScreen(const TRect& area) {
  // Off X11 this returns an empty surface.
  return FX11 ? CaptureX11Screen(FX11->Display(), area) : TSurface();
}

bool TSdlDisplay::AddTrayIcon(uint32_t id, const TIconImage& icon, const std::u16string& tip) {
  // Without a tray, each tray call returns false.
  return FTray && FTray->Add(id, icon, tip);
}

bool TSdlDisplay::ModifyTrayIcon(uint32_t id, const TIconImage* icon, const std::u16string* tip) {
  return FTray && FTray->Modify(id, icon, tip);
}

bool TSdlDisplay::RemoveTrayIcon(uint32_t id) { return FTray && FTray->Remove(id); }
