// TCaret: the one caret of the user-interface thread. It belongs to a window,
// sits at a client point, is hidden until shown (ShowCaret and HideCaret
// count), blinks on a system timer and is drawn by inverting its rectangle in
// the window's pixels. Painting the caret's window takes it off first and puts
// it back afterwards, so the inversion never mixes with new pixels. While the
// caret's window has the focus, the display learns where text input happens.
#pragma once

#include "platform/gfx/Geometry.h"
#include "platform/win/TimerList.h"
#include "platform/win/WinStructs.h"

class TWindowSystem;

class TCaret {
public:
  explicit TCaret(TWindowSystem& system) : FSystem(system) {}

  // A width of 0 gives a one-pixel caret; the caret starts hidden at (0, 0).
  bool Create(HWND window, int width, int height);
  bool Destroy();
  bool SetPos(int x, int y);
  bool GetPos(TPoint& point) const;
  bool Show(HWND window);
  bool Hide(HWND window);
  UINT BlinkTime() const { return FBlinkTime; }
  bool SetBlinkTime(UINT ms);

  HWND Owner() const { return FWindow; }
  // Painting the owner window: take the caret off the pixels, then put it back.
  void SuspendFor(HWND window);
  void ResumeFor(HWND window);
  void Forget(HWND window);
  // The owner got the focus: tell the display where text input happens.
  void UpdateTextInput();

private:
  bool IsVisible() const { return FWindow != 0 && FHideCount == 0 && FSuspended == 0; }
  void Invert();
  void SetDrawn(bool drawn);
  void RestartBlink();
  void Blink();

  TWindowSystem& FSystem;
  HWND FWindow = 0;
  TSize FSize;
  TPoint FPos;
  int FHideCount = 0;
  int FSuspended = 0;
  bool FDrawn = false;
  UINT FBlinkTime = 530;
  TTimerList::TSystemTimerId FTimer = 0;
};
