// The default handling of the frame by mouse: moving by the caption, sizing
// by the borders, the caption buttons and system commands.
#include "WinTestSupport.h"

namespace {

class MoveSize : public TWinTest {
protected:
  void SetUp() override {
    Window = TopLevel({100, 100, 400, 300}, WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                      [this](HWND h, UINT m, WPARAM, LPARAM) -> std::optional<LRESULT> {
                        if (m == WM_MOVE) Reached.push_back(WindowRect(h));
                        return std::nullopt;
                      });
    Reached.clear();
  }
  static TRect WindowRect(HWND h) {
    TRect r;
    GetWindowRect(h, r);
    return r;
  }
  TRect Bounds() { return WindowRect(Window); }
  HWND Window = 0;
  std::vector<TRect> Reached;  // the window's bounds at each move
};

TEST_F(MoveSize, DraggingTheCaptionMovesTheWindow) {
  Log.Clear();
  Driver.Drag({200, 110}, {260, 150}, 3);
  EXPECT_EQ(Bounds(), (TRect{160, 140, 460, 340}));
  const auto sequence = Log.Numbers(Window, {WM_ENTERSIZEMOVE, WM_MOVING, WM_EXITSIZEMOVE});
  ASSERT_GE(sequence.size(), 3u);
  EXPECT_EQ(sequence.front(), WM_ENTERSIZEMOVE);
  EXPECT_EQ(sequence.back(), WM_EXITSIZEMOVE);
  EXPECT_EQ(GetCapture(), 0u);
}

TEST_F(MoveSize, DraggingABorderSizesTheWindowWithinItsLimits) {
  Driver.Drag({398, 200}, {448, 200});
  EXPECT_EQ(Bounds(), (TRect{100, 100, 450, 300}));
  Driver.Drag({101, 101}, {450, 120});  // the top-left corner, far past the right edge
  EXPECT_EQ(Bounds(), (TRect{450 - 112, 119, 450, 300}));  // the minimum track width holds
}

TEST_F(MoveSize, EscapePutsTheWindowBack) {
  Driver.Display().InjectMouseMove({200, 110});
  Driver.Display().InjectMouseButton(TMouseButton::Left, true, {200, 110});
  Driver.Display().InjectMouseMove({300, 300});
  Driver.Display().InjectKey(VK_ESCAPE, true, ssNone);
  Driver.Process();
  EXPECT_EQ(Reached, (std::vector<TRect>{{200, 290, 500, 490}, {100, 100, 400, 300}})) << "dragged there, then back";
  EXPECT_EQ(Bounds(), (TRect{100, 100, 400, 300}));
  Driver.Release({300, 300});
}

TEST_F(MoveSize, CaptionButtonsActOnReleaseOverTheButton) {
  // Maximise: at the maximise button (window x 260..275, y 6..19).
  Driver.Click({100 + 266, 100 + 10});
  EXPECT_TRUE(IsZoomed(Window));
  Driver.DoubleClick({700, 10});  // the caption of the maximised window restores it
  EXPECT_FALSE(IsZoomed(Window));
  // Pressing close and sliding off does nothing.
  Driver.Drag({100 + 285, 110}, {200, 200});
  EXPECT_TRUE(IsWindow(Window));
  Driver.Click({100 + 285, 110});  // quick enough to count as a double click: still a press
  EXPECT_FALSE(IsWindow(Window));
}

TEST_F(MoveSize, SystemCommandsChangeTheWindowState) {
  SendMessage(Window, WM_SYSCOMMAND, SC_MINIMIZE, 0);
  EXPECT_TRUE(IsIconic(Window));
  SendMessage(Window, WM_SYSCOMMAND, SC_RESTORE, 0);
  EXPECT_FALSE(IsIconic(Window));
  SendMessage(Window, WM_SYSCOMMAND, SC_MAXIMIZE, 0);
  EXPECT_TRUE(IsZoomed(Window));
  Log.Clear();
  SendMessage(Window, WM_SYSCOMMAND, SC_CLOSE, 0);
  EXPECT_EQ(Log.Numbers(Window, {WM_CLOSE, WM_DESTROY}), (std::vector<UINT>{WM_CLOSE, WM_DESTROY}));
  EXPECT_FALSE(IsWindow(Window));
}

TEST_F(MoveSize, TheDisplaysCloseRequestArrivesAsSystemCommand) {
  Driver.Display().InjectCloseRequest(Window);
  Driver.Process();
  EXPECT_FALSE(IsWindow(Window));
  EXPECT_EQ(Log.Of(Window, WM_SYSCOMMAND).at(0).WParam, WPARAM(SC_CLOSE));
}

}  // namespace
