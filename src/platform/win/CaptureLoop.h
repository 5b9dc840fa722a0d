// A modal loop that holds the mouse capture: messages are taken one by one and
// offered to `step` first; what it passes on is translated and dispatched as
// usual. The loop ends when `step` says so, when the capture is lost, when the
// window goes, or on WM_QUIT (which is posted again for the outer loop). The
// capture is released on the way out.
#pragma once

#include "platform/win/Messages.h"
#include "platform/win/MouseInput.h"
#include "platform/win/WindowSystem.h"

enum class TCaptureStep { PassOn, Handled, Stop };

template <class TStep>
void RunCaptureLoop(TWindowSystem& system, HWND window, TStep&& step) {
  system.Mouse().SetCapture(window);
  MSG msg;
  while (system.Mouse().GetCapture() == window && system.Find(window) != nullptr) {
    if (!system.PeekMessage(msg, 0, 0, 0, PM_REMOVE)) {
      system.WaitMessage();
      continue;
    }
    if (msg.message == WM_QUIT) {
      system.PostQuitMessage(int(msg.wParam));
      break;
    }
    const TCaptureStep result = step(msg);
    if (result == TCaptureStep::Stop) break;
    if (result == TCaptureStep::Handled) continue;
    system.TranslateMessage(msg);
    system.DispatchMessage(msg);
  }
  if (system.Mouse().GetCapture() == window) system.Mouse().ReleaseCapture();
}
