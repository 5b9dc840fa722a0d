// THeadlessDisplay: a display with no screen behind it, for tests and tools.
//
// It keeps every native window's last presented pixels and composes the
// visible ones in z-order (window shapes honoured) over a plain desktop into a
// virtual screen (1280 x 800 by default) for screenshots and screen capture.
// Input is injected by the test and delivered to the core at the next
// PumpEvents, or later when it is scheduled with a delay. The clock moves only
// when the test moves it, or when the core waits for events: a wait jumps to
// the next scheduled input, or by the wait's timeout, so timers and modal loops
// make progress instead of hanging. A wait with no timeout and nothing
// scheduled can never end and throws instead; so do waits that together pass
// the wait ceiling of virtual time with nothing from the test in between (a
// loop that waits on a timer forever would otherwise spin through time).
#pragma once

#include "platform/win/Display.h"

#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

class THeadlessDisplay final : public TDisplay {
public:
  struct TNativeWindow {
    TNativeWindowInfo Info;
    bool Visible = false;
    std::optional<TRegion> Shape;  // window coordinates
    TSurface Pixels;
    TIconImage Icon;
  };
  struct TTrayIcon {
    TIconImage Icon;
    std::u16string Tip;
  };

  explicit THeadlessDisplay(TSize screen = {1280, 800});

  // --- TDisplay
  std::string Name() const override { return "headless"; }
  TSize ScreenSize() const override { return FScreen; }
  void CreateNativeWindow(HWND window, const TNativeWindowInfo& info) override;
  void DestroyNativeWindow(HWND window) override;
  void SetNativeBounds(HWND window, const TRect& bounds) override;
  void ShowNativeWindow(HWND window, bool visible) override;
  void SetNativeTopMost(HWND window, bool topMost) override;
  void RaiseNativeWindow(HWND window) override;
  void SetNativeShape(HWND window, const TRegion* shape) override;
  void SetNativeTitle(HWND window, const std::u16string& title) override;
  void SetNativeIcon(HWND window, const TIconImage& icon) override;
  void ActivateNativeWindow(HWND window) override;
  void PresentNativeWindow(HWND window, const TSurface& pixels, const TRegion& dirty) override;
  void PumpEvents(TInputSink& sink, int timeoutMs) override;
  uint64_t TickCount() const override { return FClock; }
  TPoint CursorPos() const override { return FCursor; }
  void SetMouseCapture(bool captured) override { FCaptured = captured; }
  void SetCursorImage(const TIconImage& image) override { FCursorImage = image; }
  // Recorded, then refused: the core steps the frames on the clock tests move,
  // so the shown image stays observable.
  bool AnimateCursor(const std::vector<TIconImage>& steps, const std::vector<uint32_t>& stepMs) override;
  void StartTextInput(const TRect& caretScreen) override { FTextInput = caretScreen; }
  void StopTextInput() override { FTextInput.reset(); }
  std::optional<std::u16string> ClipboardText() const override { return FClipboard; }
  void SetClipboardText(const std::u16string& text) override { FClipboard = text; }
  TSurface CaptureScreen(const TRect& area) override;
  bool AddTrayIcon(uint32_t id, const TIconImage& icon, const std::u16string& tip) override;
  bool ModifyTrayIcon(uint32_t id, const TIconImage* icon, const std::u16string* tip) override;
  bool RemoveTrayIcon(uint32_t id) override;

  // --- the test's side
  void AdvanceClock(uint64_t ms) {
    FClock += ms;
    FWaited = 0;
  }
  // How much virtual time the program may wait between two actions of the test.
  void SetWaitCeiling(uint64_t ms) { FWaitCeiling = ms; }
  static constexpr uint64_t DefaultWaitCeilingMs = 10 * 60 * 1000;
  // Input delivered at the next PumpEvents once the clock reaches now + delayMs.
  void InjectMouseMove(TPoint screen, uint64_t delayMs = 0);
  void InjectMouseButton(TMouseButton button, bool down, TPoint screen, uint64_t delayMs = 0);
  void InjectMouseWheel(int delta, TPoint screen, uint64_t delayMs = 0);
  void InjectKey(int virtualKey, bool down, unsigned shiftState, uint64_t delayMs = 0);
  void InjectText(const std::u16string& text, uint64_t delayMs = 0);
  void InjectComposition(const std::u16string& text, int cursor, uint64_t delayMs = 0);
  void InjectCloseRequest(HWND window);
  void InjectActivation(HWND window, bool active);
  void InjectTrayClick(uint32_t id, TMouseButton button, bool doubleClick);
  // When the next scheduled input falls due, if any is waiting.
  std::optional<uint64_t> NextInputTime() const;

  // The virtual screen as the user would see it.
  TSurface Screenshot() const;
  void SaveScreenshot(const std::filesystem::path& path) const;

  const TNativeWindow* NativeWindow(HWND window) const;
  // Native windows from the bottom to the top.
  const std::vector<HWND>& StackingOrder() const { return FOrder; }
  HWND ActiveNativeWindow() const { return FActive; }
  bool IsMouseCaptured() const { return FCaptured; }
  const TIconImage& CursorImage() const { return FCursorImage; }
  // Every animated cursor offered to the display to run by itself, in order.
  struct TCursorAnimation {
    std::vector<TIconImage> Steps;
    std::vector<uint32_t> StepMs;
  };
  const std::vector<TCursorAnimation>& CursorAnimations() const { return FCursorAnimations; }
  const std::optional<TRect>& TextInputArea() const { return FTextInput; }
  const std::map<uint32_t, TTrayIcon>& TrayIcons() const { return FTray; }

  // The colour of the desktop behind every window.
  static constexpr TPixel DesktopPixel = 0xFF3A6EA5;

private:
  struct TScheduled {
    uint64_t Due = 0;
    uint64_t Order = 0;
    std::function<void(TInputSink&)> Deliver;
  };
  void Schedule(uint64_t delayMs, std::function<void(TInputSink&)> deliver);
  bool DeliverDue(TInputSink& sink);
  void PlaceInOrder(HWND window);
  TNativeWindow& Window(HWND window);

  TSize FScreen;
  uint64_t FClock = 0;
  uint64_t FWaited = 0;  // virtual time the program's waits moved the clock since the test last acted
  uint64_t FWaitCeiling = DefaultWaitCeilingMs;
  TPoint FCursor;
  bool FCaptured = false;
  TIconImage FCursorImage;
  std::vector<TCursorAnimation> FCursorAnimations;
  std::optional<TRect> FTextInput;
  std::optional<std::u16string> FClipboard;
  std::map<HWND, TNativeWindow> FWindows;
  std::vector<HWND> FOrder;
  HWND FActive = 0;
  std::map<uint32_t, TTrayIcon> FTray;
  std::deque<TScheduled> FScheduled;
  uint64_t FNextOrder = 0;
};
