// The non-client protocol: WM_NCCALCSIZE deciding the client area (default
// and custom), WM_NCHITTEST, non-client painting kept apart from client
// painting, for top-level and child windows alike.
#include "WinTestSupport.h"

namespace {

// Tests how windows are split into frame and client area and how the two are kept apart.
// DefaultFrame is parameterised over styles and checks the client rect and the client origin each
// style yields. CustomFrame answers WM_NCCALCSIZE, WM_NCHITTEST, WM_NCPAINT and WM_PAINT itself,
// runs once as a top-level window and once as a child, and checks coordinates, hit codes and the
// colours read back from screenshots. HitTest sends WM_NCHITTEST straight to windows with the
// default frame. The three colours are markers that tell frame, client and parent pixels apart on
// the screen.
constexpr COLORREF kFrame = RGB(255, 0, 0);
constexpr COLORREF kClient = RGB(0, 0, 255);
constexpr COLORREF kParentFill = RGB(255, 255, 255);

// A frame style together with the client rect it must produce, used by DefaultFrame.
struct TStyleCase {
  const char* Name;
  DWORD Style;
  DWORD ExStyle;
  TRect Client;  // for a 200 x 150 window, window coordinates
};

class DefaultFrame : public TWinTest, public ::testing::WithParamInterface<TStyleCase> {};

TEST_P(DefaultFrame, ClientAreaFollowsTheStyle) {
  const TStyleCase& c = GetParam();
  HWND parent = TopLevel({0, 0, 400, 400}, WS_POPUP | WS_VISIBLE);
  const bool child = c.Style & WS_CHILD;
  HWND w = child ? Child(parent, {10, 10, 210, 160}, c.Style, nullptr, c.ExStyle)
                 : TopLevel({10, 10, 210, 160}, c.Style, nullptr, c.ExStyle);
  TRect client;
  ASSERT_TRUE(GetClientRect(w, client));
  EXPECT_EQ(client, (TRect{0, 0, c.Client.Width(), c.Client.Height()}));
  TPoint origin{0, 0};
  ClientToScreen(w, origin);
  // The origin is 10, 10 either way, because the parent is unframed at 0, 0.
  const TPoint windowOrigin = child ? TPoint{10, 10} : TPoint{10, 10};
  // For example, OverlappedWindow gives the client {4, 23, 196, 146}, which puts client 0, 0 at
  // screen 14, 33 and makes the client rect 192 x 123.
  EXPECT_EQ(origin, windowOrigin + c.Client.TopLeft());
}

// Insets for a 200 x 150 window: a border costs 1 per side; the overlapped frame costs 4 per side
// plus a 19 pixel caption; the dialog frame costs 3 plus the same caption; a tool-window caption
// is 4 shorter; a client edge costs 2; a vertical bar takes 17 off the right; a horizontal bar
// takes 17 off the bottom.
INSTANTIATE_TEST_SUITE_P(
    Styles, DefaultFrame,
    ::testing::Values(TStyleCase{"Popup", WS_POPUP, 0, {0, 0, 200, 150}},
                      TStyleCase{"Border", WS_POPUP | WS_BORDER, 0, {1, 1, 199, 149}},
                      TStyleCase{"OverlappedWindow", WS_OVERLAPPEDWINDOW, 0, {4, 23, 196, 146}},
                      TStyleCase{"DialogFrame", WS_CAPTION | WS_SYSMENU, 0, {3, 22, 197, 147}},
                      TStyleCase{"ToolWindow", WS_CAPTION | WS_SYSMENU, WS_EX_TOOLWINDOW, {3, 18, 197, 147}},
                      TStyleCase{"ClientEdge", WS_CHILD, WS_EX_CLIENTEDGE, {2, 2, 198, 148}},
                      TStyleCase{"VerticalBar", WS_CHILD | WS_VSCROLL, 0, {0, 0, 183, 150}},
                      TStyleCase{"BorderAndBothBars", WS_CHILD | WS_BORDER | WS_VSCROLL | WS_HSCROLL, 0, {1, 1, 182, 132}}),
    [](const ::testing::TestParamInfo<TStyleCase>& param) { return std::string(param.param.Name); });

// A window that keeps its own frame: 10 left, 20 top, 5 right, 8 bottom; the
// top band is its caption; it paints its frame red and its client area blue.
class CustomFrame : public TWinTest, public ::testing::WithParamInterface<bool> {
protected:
  // Used as four widths, not as a rectangle: Left, Top, Right and Bottom are the amounts cut from
  // each side.
  static constexpr TRect kInset{10, 20, 5, 8};

  void SetUp() override {
    const bool child = GetParam();
    const TRect bounds{40, 30, 240, 180};
    const TTestHandler handler = [this](HWND h, UINT m, WPARAM wp, LPARAM lp) -> std::optional<LRESULT> {
      return Handle(h, m, wp, lp);
    };
    if (child) {
      // The parent fills its whole 400 x 300 background white, so pixels outside the child can be
      // told apart from the child's own.
      Parent = TopLevel({100, 100, 500, 400}, WS_POPUP | WS_VISIBLE, [](HWND, UINT m, WPARAM wp, LPARAM) -> std::optional<LRESULT> {
        if (m != WM_ERASEBKGND) return std::nullopt;
        reinterpret_cast<TDC*>(wp)->FillRect({0, 0, 400, 300}, kParentFill);
        return 1;
      });
      Window = Child(Parent, bounds, WS_CHILD | WS_VISIBLE, handler);
      // The parent at 100, 100, unframed, plus the child offset 40, 30 gives the screen origin
      // 140, 130.
      Origin = {140, 130};
    } else {
      Window = TopLevel(bounds, WS_POPUP | WS_VISIBLE, handler);
      Origin = {40, 30};
    }
    Log.Clear();
  }

  std::optional<LRESULT> Handle(HWND h, UINT m, WPARAM wp, LPARAM lp) {
    switch (m) {
      case WM_NCCALCSIZE: {
        // A nonzero wParam means lParam points at NCCALCSIZE_PARAMS, whose first rect is shrunk;
        // otherwise lParam points at a single rect. Either way the window rect becomes the client
        // rect, so a 200 x 150 window gets a 185 x 122 client.
        TRect& r = wp ? reinterpret_cast<NCCALCSIZE_PARAMS*>(lp)->rgrc[0] : *reinterpret_cast<TRect*>(lp);
        r = {r.Left + kInset.Left, r.Top + kInset.Top, r.Right - kInset.Right, r.Bottom - kInset.Bottom};
        return 0;
      }
      case WM_NCHITTEST: {
        TRect window;
        GetWindowRect(h, window);
        // Compares the screen y with the window's top, so the top 20 pixels are the caption; every
        // other point falls to the default hit test, which the tests expect to report the rest of
        // the frame as HTBORDER.
        if (GET_Y_LPARAM(lp) - window.Top < kInset.Top) return HTCAPTION;
        return std::nullopt;
      }
      case WM_NCPAINT: {
        HDC dc = GetWindowDC(h);
        // Fills far past the window on purpose, since the window DC must clip the client area out
        // and leave only the frame red.
        dc->FillRect({0, 0, 1000, 1000}, kFrame);  // the client area must stay untouched
        ReleaseDC(h, dc);
        return 0;
      }
      case WM_PAINT: {
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(h, paint);
        // The paint DC is clipped to the client area, so this oversized fill leaves the frame red.
        dc->FillRect({-100, -100, 1000, 1000}, kClient);  // limited to the client area
        EndPaint(h, paint);
        return 0;
      }
      default: return std::nullopt;
    }
  }

  HWND Parent = 0;
  HWND Window = 0;
  TPoint Origin;  // the window's top-left on the screen
};

TEST_P(CustomFrame, ClientCoordinatesStartInsideTheFrame) {
  TRect client;
  GetClientRect(Window, client);
  // The client is 200 - (10 + 5) wide and 150 - (20 + 8) high, which is 185 x 122.
  EXPECT_EQ(client, (TRect{0, 0, 200 - 15, 150 - 28}));
  TPoint p{0, 0};
  ClientToScreen(Window, p);
  EXPECT_EQ(p, (Origin + TPoint{10, 20}));
  ScreenToClient(Window, p);
  EXPECT_EQ(p, (TPoint{0, 0}));
  TRect window;
  GetWindowRect(Window, window);
  EXPECT_EQ(window, TRect::FromSize(Origin.X, Origin.Y, 200, 150));
}

TEST_P(CustomFrame, MouseMessagesCarryClientOrHitCodesBySide) {
  // Client point 5, 7 lies just past the 10 by 20 insets, and the press arrives in client
  // coordinates.
  Driver.Click(Origin + TPoint{10 + 5, 20 + 7});
  ASSERT_EQ(Log.Count(Window, WM_LBUTTONDOWN), 1u);
  EXPECT_EQ(Log.Of(Window, WM_LBUTTONDOWN)[0].LParam, MAKELPARAM(5, 7));
  EXPECT_EQ(Log.Of(Window, WM_LBUTTONDOWN)[0].WParam, WPARAM(MK_LBUTTON));

  Log.Clear();
  // A y of 5 is within the top 20 pixels, so the custom hit test answers HTCAPTION.
  Driver.MoveMouse(Origin + TPoint{50, 5});  // the window's own caption band
  ASSERT_EQ(Log.Count(Window, WM_NCMOUSEMOVE), 1u);
  EXPECT_EQ(Log.Of(Window, WM_NCMOUSEMOVE)[0].WParam, WPARAM(HTCAPTION));
  const TPoint inFrame = Origin + TPoint{2, 60};
  Driver.MoveMouse(inFrame);  // the left frame part: DefWindowProc's answer
  ASSERT_EQ(Log.Count(Window, WM_NCMOUSEMOVE), 2u);
  EXPECT_EQ(Log.Of(Window, WM_NCMOUSEMOVE)[1].WParam, WPARAM(HTBORDER));
  EXPECT_EQ(Log.Of(Window, WM_NCMOUSEMOVE)[1].LParam, MAKELPARAM(inFrame.X, inFrame.Y));
  // Neither pointer position is in the client area, so no client moves are logged.
  EXPECT_EQ(Log.Count(Window, WM_MOUSEMOVE), 0u);
}

TEST_P(CustomFrame, FrameAndClientPaintStayOnTheirSides) {
  RedrawWindow(Window, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_ERASE);
  const TSurface screen = Driver.Screenshot();
  // Sample points: 1, 1 and 9, 60 are frame on the top and the left, 199, 149 is the last frame
  // pixel at the bottom right, and 10, 20 and 194, 141 are the first and last client pixels, since
  // the client ends at 10 + 185 and 20 + 122.
  EXPECT_EQ(ScreenColor(screen, Origin + TPoint{1, 1}), kFrame);
  EXPECT_EQ(ScreenColor(screen, Origin + TPoint{9, 60}), kFrame);
  EXPECT_EQ(ScreenColor(screen, Origin + TPoint{199, 149}), kFrame);
  EXPECT_EQ(ScreenColor(screen, Origin + TPoint{10, 20}), kClient);
  EXPECT_EQ(ScreenColor(screen, Origin + TPoint{194, 141}), kClient);
  if (GetParam()) {
    EXPECT_EQ(ScreenColor(screen, Origin - TPoint{1, 1}), kParentFill);   // outside the child
    EXPECT_EQ(ScreenColor(screen, Origin + TPoint{200, 150}), kParentFill);
  }

  // Repainting only the frame leaves the client pixels alone, and the other way round.
  Log.Clear();
  // RDW_UPDATENOW paints at once, without Driver.Process; the frame repaint comes as one
  // WM_NCPAINT, and the client pixels stay blue.
  RedrawWindow(Window, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW);
  EXPECT_EQ(Log.Count(Window, WM_NCPAINT), 1u);
  EXPECT_EQ(ScreenColor(Driver.Screenshot(), Origin + TPoint{100, 100}), kClient);
  Log.Clear();
  // Invalidating only the client, without erasing, brings a WM_PAINT but no WM_NCPAINT, and the
  // frame stays red.
  InvalidateRect(Window, nullptr, false);
  Driver.Process();
  EXPECT_EQ(Log.Count(Window, WM_NCPAINT), 0u);
  EXPECT_EQ(Log.Count(Window, WM_PAINT), 1u);
  EXPECT_EQ(ScreenColor(Driver.Screenshot(), Origin + TPoint{1, 1}), kFrame);
}

// The parameter true runs CustomFrame as a child of a white parent, and false runs it as a
// top-level window.
INSTANTIATE_TEST_SUITE_P(TopLevelAndChild, CustomFrame, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& param) { return param.param ? "Child" : "TopLevel"; });

class HitTest : public TWinTest {};

TEST_F(HitTest, TheDefaultFrameNamesEveryPart) {
  // A 300 x 200 overlapped window with a vertical bar at (100, 100).
  HWND w = TopLevel({100, 100, 400, 300}, WS_OVERLAPPEDWINDOW | WS_VSCROLL | WS_VISIBLE);
  // The window is at 100, 100 and measures 300 x 200: the frame is 4 pixels wide, the caption band
  // runs to screen y 123, the close, maximise, minimise and system menu buttons lie near x 390,
  // 360, 345 and 108, the bar fills the 17 pixels left of the right frame, and x 99 is just
  // outside the window.
  const std::pair<TPoint, int> cases[] = {
      {{150, 110}, HTCAPTION},     {{390, 112}, HTCLOSE},       {{360, 112}, HTMAXBUTTON},
      {{345, 112}, HTMINBUTTON},   {{108, 112}, HTSYSMENU},     {{101, 200}, HTLEFT},
      {{398, 200}, HTRIGHT},       {{250, 101}, HTTOP},         {{250, 298}, HTBOTTOM},
      {{101, 101}, HTTOPLEFT},     {{398, 298}, HTBOTTOMRIGHT}, {{101, 290}, HTBOTTOMLEFT},
      {{390, 101}, HTTOPRIGHT},    {{200, 200}, HTCLIENT},      {{388, 200}, HTVSCROLL},
      {{99, 200}, HTNOWHERE}};
  for (const auto& [point, expected] : cases)
    EXPECT_EQ(SendMessage(w, WM_NCHITTEST, 0, MAKELPARAM(point.X, point.Y)), expected)
        << "at " << point.X << ", " << point.Y;
}

TEST_F(HitTest, AFixedFrameHasNoSizingEdges) {
  HWND w = TopLevel({100, 100, 300, 300}, WS_CAPTION | WS_SYSMENU | WS_VISIBLE);
  // Without WS_THICKFRAME the frame answers HTBORDER on its edges and corners, not sizing codes.
  EXPECT_EQ(SendMessage(w, WM_NCHITTEST, 0, MAKELPARAM(101, 200)), HTBORDER);
  EXPECT_EQ(SendMessage(w, WM_NCHITTEST, 0, MAKELPARAM(101, 101)), HTBORDER);
}

}  // namespace

TEST_F(TWinTest, ChildrenReachingPastTheClientAreaLeaveTheFrameToTheirParent) {
  constexpr COLORREF kFrameFill = RGB(255, 0, 0);
  // The client edge insets the client by 2, so this 200 x 150 window has a 196 x 146 client and a
  // frame made of its outer 2 pixels.
  HWND parent = TopLevel({100, 100, 300, 250}, WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN, nullptr, WS_EX_CLIENTEDGE);
  // The child is bounded by the parent's client area, so it covers none of the 2 pixel frame.
  Child(parent, {0, 0, 400, 400});  // past the client area's right and bottom edges
  Driver.Process();
  HDC dc = GetWindowDC(parent);
  dc->FillRect({0, 0, 1000, 1000}, kFrameFill);
  ReleaseDC(parent, dc);
  const TSurface screen = Driver.Screenshot();
  // Screen y 249 and x 299 are the last row and column of the window, which lie inside the frame.
  EXPECT_EQ(ScreenColor(screen, {150, 249}), kFrameFill);  // the bottom edge
  EXPECT_EQ(ScreenColor(screen, {299, 150}), kFrameFill);  // the right edge
  // 150, 150 lies under the child, which WS_CLIPCHILDREN keeps out of the window DC's fill.
  EXPECT_NE(ScreenColor(screen, {150, 150}), kFrameFill);  // the child's part stays the child's
}
