// Painting: update regions, the paint cycle, erasing, what a paint context may
// touch (its update region, its own client area, never children or siblings
// above), presenting to the display and scrolling.
#include "WinTestSupport.h"

namespace {

constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kGreen = RGB(0, 255, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);

// A window procedure that paints its whole client area (and far beyond) in one colour.
TTestHandler FillOnPaint(COLORREF color, std::vector<TRect>* painted = nullptr, std::vector<BOOL>* erase = nullptr) {
  return [=](HWND h, UINT m, WPARAM, LPARAM) -> std::optional<LRESULT> {
    if (m != WM_PAINT) return std::nullopt;
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(h, paint);
    // rcPaint is the bounding box of the update region at BeginPaint. fErase tells the painter
    // whether it still has to erase the background itself.
    if (painted != nullptr) painted->push_back(paint.rcPaint);
    if (erase != nullptr) erase->push_back(paint.fErase);
    dc->FillRect({-1000, -1000, 1000, 1000}, color);
    EndPaint(h, paint);
    return 0;
  };
}

class Painting : public TWinTest {};

TEST_F(Painting, InvalidatedAreasGatherIntoOnePaint) {
  std::vector<TRect> painted;
  HWND w = TopLevel({0, 0, 200, 100}, WS_POPUP | WS_VISIBLE, FillOnPaint(kBlue, &painted));
  // Drop any paint recorded while the window was being created, so only the two invalidations
  // below are counted.
  painted.clear();
  const TRect a{10, 10, 20, 20};
  const TRect b{50, 30, 60, 40};
  InvalidateRect(w, &a, false);
  InvalidateRect(w, &b, false);
  TRect update;
  // The two rectangles merge into their bounding box: {10,10,20,20} and {50,30,60,40} give
  // {10,10,60,40}. The last argument asks for no erase.
  EXPECT_TRUE(GetUpdateRect(w, &update, false));
  EXPECT_EQ(update, (TRect{10, 10, 60, 40}));
  Driver.Process();
  // One WM_PAINT covers both areas, and EndPaint leaves the update region empty.
  EXPECT_EQ(painted, (std::vector<TRect>{{10, 10, 60, 40}}));
  EXPECT_FALSE(GetUpdateRect(w, &update, false));
  Driver.Process();
  EXPECT_EQ(painted.size(), 1u);  // nothing new to paint

  InvalidateRect(w, &a, false);
  // A null rectangle validates the whole client area, so the pending paint from the line above is
  // cancelled.
  ValidateRect(w, nullptr);
  Driver.Process();
  EXPECT_EQ(painted.size(), 1u);
}

TEST_F(Painting, BeginPaintErasesWhenAskedWithTheWindowBackground) {
  std::vector<BOOL> erase;
  HWND w = TopLevel({0, 0, 100, 100}, WS_POPUP | WS_VISIBLE, [&](HWND h, UINT m, WPARAM, LPARAM) -> std::optional<LRESULT> {
    if (m != WM_PAINT) return std::nullopt;
    PAINTSTRUCT paint;
    BeginPaint(h, paint);
    erase.push_back(paint.fErase);
    EndPaint(h, paint);
    return 0;
  });
  // This colour is what the erase fills with, so green at (50,50) can only come from erasing,
  // because this handler paints nothing.
  SetWindowBackground(w, kGreen);
  Log.Clear();
  InvalidateRect(w, nullptr, true);
  Driver.Process();
  // WM_ERASEBKGND follows WM_PAINT because it is sent from inside BeginPaint, while the paint
  // handler is running.
  EXPECT_EQ(Log.Numbers(w, {WM_PAINT, WM_ERASEBKGND}), (std::vector<UINT>{WM_PAINT, WM_ERASEBKGND}));
  EXPECT_EQ(ScreenColor(Driver.Screenshot(), {50, 50}), kGreen);

  // Without a background nothing is erased and the painter is told to do it.
  SetWindowBackground(w, CLR_NONE);
  InvalidateRect(w, nullptr, true);
  Driver.Process();
  // Without an erase request no WM_ERASEBKGND at all.
  Log.Clear();
  InvalidateRect(w, nullptr, false);
  Driver.Process();
  EXPECT_EQ(Log.Count(w, WM_ERASEBKGND), 0u);
  // Erasing with a background reports FALSE. With CLR_NONE nothing is erased, so TRUE tells the
  // painter to do it. A paint without an erase request reports FALSE.
  EXPECT_EQ(erase, (std::vector<BOOL>{FALSE, FALSE, TRUE, FALSE}));  // creation, green, none, no erase
}

TEST_F(Painting, AContextNeverPaintsOverChildrenOrSiblingsAbove) {
  HWND parent = TopLevel({0, 0, 300, 200}, WS_POPUP | WS_VISIBLE, FillOnPaint(kRed));
  HWND lower = Child(parent, {10, 10, 110, 110}, WS_CHILD | WS_VISIBLE, FillOnPaint(kGreen));
  HWND upper = Child(parent, {60, 60, 160, 160}, WS_CHILD | WS_VISIBLE, FillOnPaint(kBlue));
  // Raising upper puts it above lower where they overlap (x and y from 60 to 109).
  SetWindowPos(upper, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  Driver.Process();
  // Neither invalidation is followed by Process. The colours below are expected to show the
  // repainted result.
  InvalidateRect(lower, nullptr, true);
  InvalidateRect(parent, nullptr, true);
  const TSurface screen = Driver.Screenshot();
  // (5,5) is parent only, (20,20) is lower only and (70,70) lies in both children. (150,150) is
  // upper only, and (200,150) is parent outside both children.
  EXPECT_EQ(ScreenColor(screen, {5, 5}), kRed);
  EXPECT_EQ(ScreenColor(screen, {20, 20}), kGreen);
  EXPECT_EQ(ScreenColor(screen, {70, 70}), kBlue);  // the lower sibling stays under the upper one
  EXPECT_EQ(ScreenColor(screen, {150, 150}), kBlue);
  EXPECT_EQ(ScreenColor(screen, {200, 150}), kRed);
  (void)lower;
}

TEST_F(Painting, APaintContextIsLimitedToTheUpdateRegion) {
  HWND w = TopLevel({0, 0, 100, 100}, WS_POPUP | WS_VISIBLE, FillOnPaint(kBlue));
  Driver.Process();
  // After the blue first paint the procedure switches to red. The next paint then shows exactly
  // which pixels the context lets through.
  SetWindowProc(w, Log.Recorder(FillOnPaint(kRed)));
  const TRect small{10, 10, 20, 20};
  InvalidateRect(w, &small, false);
  const TSurface screen = Driver.Screenshot();
  // Only the invalidated 10x10 square turns red, even though the handler fills far beyond it.
  EXPECT_EQ(ScreenColor(screen, {15, 15}), kRed);
  EXPECT_EQ(ScreenColor(screen, {25, 15}), kBlue);
}

TEST_F(Painting, MovingAChildRepaintsWhatItUncovered) {
  HWND parent = TopLevel({0, 0, 300, 200}, WS_POPUP | WS_VISIBLE, FillOnPaint(kRed));
  HWND child = Child(parent, {10, 10, 60, 60}, WS_CHILD | WS_VISIBLE, FillOnPaint(kBlue));
  Driver.Process();
  // The child moves from (10,10) to (100,100) at 50x50. Its old area is invalidated in the parent
  // and repainted red, and its new area shows blue.
  MoveWindow(child, 100, 100, 50, 50, true);
  const TSurface screen = Driver.Screenshot();
  EXPECT_EQ(ScreenColor(screen, {20, 20}), kRed);
  EXPECT_EQ(ScreenColor(screen, {120, 120}), kBlue);
  ShowWindow(child, SW_HIDE);
  // Hiding the child exposes the parent, which repaints that area red.
  EXPECT_EQ(ScreenColor(Driver.Screenshot(), {120, 120}), kRed);
}

TEST_F(Painting, APaintHandlerThatNeverValidatesDoesNotLoopForever) {
  HWND w = TopLevel({0, 0, 100, 100}, WS_POPUP | WS_VISIBLE, [](HWND, UINT m, WPARAM, LPARAM) -> std::optional<LRESULT> {
    if (m == WM_PAINT) return 0;  // forgets BeginPaint
    return std::nullopt;
  });
  Log.Clear();
  InvalidateRect(w, nullptr, true);
  Driver.Process();
  // The handler returns without BeginPaint, yet only one WM_PAINT arrives. The update region is
  // empty afterwards, so Process does not keep resending it.
  EXPECT_EQ(Log.Count(w, WM_PAINT), 1u);
  TRect update;
  EXPECT_FALSE(GetUpdateRect(w, &update, false));
}

TEST_F(Painting, RedrawWindowCanPaintAtOnceAndReachChildren) {
  HWND parent = TopLevel({0, 0, 300, 200}, WS_POPUP | WS_VISIBLE, FillOnPaint(kRed));
  HWND child = Child(parent, {10, 10, 60, 60}, WS_CHILD | WS_VISIBLE, FillOnPaint(kBlue));
  Driver.Process();
  Log.Clear();
  // RDW_UPDATENOW paints during the call itself, with no Process. Without RDW_ALLCHILDREN the
  // child is neither invalidated nor painted.
  RedrawWindow(parent, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
  EXPECT_EQ(Log.Count(parent, WM_PAINT), 1u);
  EXPECT_EQ(Log.Count(child, WM_PAINT), 0u);
  RedrawWindow(parent, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
  EXPECT_EQ(Log.Count(parent, WM_PAINT), 2u);
  EXPECT_EQ(Log.Count(child, WM_PAINT), 1u);
  InvalidateRect(child, nullptr, false);
  // UpdateWindow sends the child's pending paint at once and returns true.
  EXPECT_TRUE(UpdateWindow(child));
  EXPECT_EQ(Log.Count(child, WM_PAINT), 2u);
}

TEST_F(Painting, WhatIsPaintedReachesTheDisplayWhenTheQueueRunsDry) {
  HWND w = TopLevel({30, 40, 130, 140}, WS_POPUP | WS_VISIBLE, FillOnPaint(kGreen));
  Driver.Process();
  // Pixels holds what has been presented to the headless display, addressed in client coordinates.
  const THeadlessDisplay::TNativeWindow* native = Driver.Display().NativeWindow(w);
  ASSERT_NE(native, nullptr);
  EXPECT_EQ(ColorRefFromPixel(native->Pixels.GetPixel(50, 50)), kGreen);
  HDC dc = GetDC(w);
  dc->FillRect({0, 0, 10, 10}, kRed);
  ReleaseDC(w, dc);
  // Drawing through GetDC lands in the window's surface but is presented only when Process empties
  // the queue.
  EXPECT_EQ(ColorRefFromPixel(native->Pixels.GetPixel(5, 5)), kGreen);  // not yet presented
  Driver.Process();
  EXPECT_EQ(ColorRefFromPixel(native->Pixels.GetPixel(5, 5)), kRed);
  // Screen (35,45) is the window origin (30,40) plus client (5,5).
  EXPECT_EQ(ScreenColor(Driver.Screenshot(), {35, 45}), kRed);
}

TEST_F(Painting, HiddenOrDestroyedChildrenDrawNowhere) {
  HWND parent = TopLevel({0, 0, 100, 100}, WS_POPUP | WS_VISIBLE, FillOnPaint(kGreen));
  // The child has no WS_VISIBLE, so red drawn through its context never reaches the screen at
  // (20,20), inside the child's 10..50 area.
  HWND child = Child(parent, {10, 10, 50, 50}, WS_CHILD);
  HDC dc = GetDC(child);
  dc->FillRect({0, 0, 40, 40}, kRed);
  ReleaseDC(child, dc);
  EXPECT_EQ(ScreenColor(Driver.Screenshot(), {20, 20}), kGreen);

  ShowWindow(child, SW_SHOW);
  dc = GetDC(child);
  DestroyWindow(child);
  // A context obtained before DestroyWindow still accepts drawing and still releases with result
  // 1. The screenshot shows the parent's green there.
  dc->FillRect({0, 0, 40, 40}, kRed);  // still safe to use; the parent repaints the area
  EXPECT_EQ(ReleaseDC(child, dc), 1);
  EXPECT_EQ(ScreenColor(Driver.Screenshot(), {20, 20}), kGreen);
}

TEST_F(Painting, TheScreenContextIsASnapshotOfTheScreen) {
  TopLevel({30, 40, 130, 140}, WS_POPUP | WS_VISIBLE, FillOnPaint(kGreen));
  HDC screen = GetDC(0);
  // (50,50) falls inside the window at 30..130 by 40..140. (5,5) shows the desktop.
  EXPECT_EQ(screen->GetPixel(50, 50), kGreen);
  EXPECT_EQ(screen->GetPixel(5, 5), ColorRefFromPixel(THeadlessDisplay::DesktopPixel));
  ReleaseDC(0, screen);
  // The capture is 20x20. Its pixel (0,0) is screen (40,50), inside the window.
  const TSurface part = CaptureScreen({40, 50, 60, 70});
  EXPECT_EQ(part.Width(), 20);
  EXPECT_EQ(ColorRefFromPixel(part.GetPixel(0, 0)), kGreen);
}

TEST_F(Painting, DrawingOntoTheScreenShowsUntilItIsDrawnAgainInXor) {
  std::vector<UINT> clicks;
  TopLevel({30, 40, 130, 140}, WS_POPUP | WS_VISIBLE, [&](HWND h, UINT m, WPARAM, LPARAM) -> std::optional<LRESULT> {
    if (m == WM_LBUTTONDOWN) clicks.push_back(m);
    if (m != WM_PAINT) return std::nullopt;
    PAINTSTRUCT paint;
    BeginPaint(h, paint)->FillRect({0, 0, 100, 100}, kGreen);
    EndPaint(h, paint);
    return 0;
  });
  Driver.Process();
  // R2_NOT inverts each pixel it draws and the null brush leaves the interior alone. The outline
  // spans 20..80 by 20..90, so it crosses the window's left edge at x 30 and its top edge at y 40.
  auto outline = [] {
    HDC screen = GetDC(0);
    screen->SetROP2(R2_NOT);
    screen->SelectBrush({BS_NULL, 0});
    screen->Rectangle(20, 20, 80, 90);  // across the window and the desktop
    ReleaseDC(0, screen);
  };
  const COLORREF desktop = ColorRefFromPixel(THeadlessDisplay::DesktopPixel);
  outline();
  Driver.Process();
  TSurface shot = Driver.Screenshot();
  // (20,60) is the outline's left edge over the desktop, and (40,20) is its top edge above the
  // window.
  EXPECT_EQ(ScreenColor(shot, {20, 60}), desktop ^ 0xFFFFFF);       // on the desktop
  EXPECT_EQ(ScreenColor(shot, {50, 60}), kGreen);                   // inside the outline: untouched
  EXPECT_EQ(ScreenColor(shot, {40, 20}), desktop ^ 0xFFFFFF);
  // The right edge is drawn at x 79 because the rectangle's right side is exclusive, and that
  // column lies over the window.
  EXPECT_EQ(ScreenColor(shot, {79, 60}), kGreen ^ 0xFFFFFF);        // over the window
  // The outline lets the pointer through to the window below it.
  Driver.Click({79, 60});
  EXPECT_EQ(clicks.size(), 1u);
  // Inverting the same pixels again restores them.
  outline();
  Driver.Process();
  shot = Driver.Screenshot();
  EXPECT_EQ(ScreenColor(shot, {20, 60}), desktop);
  EXPECT_EQ(ScreenColor(shot, {79, 60}), kGreen);
}

TEST_F(Painting, ScrollingMovesPixelsAndReportsTheUncoveredStrip) {
  std::vector<TRect> painted;
  HWND w = TopLevel({0, 0, 100, 100}, WS_POPUP | WS_VISIBLE, FillOnPaint(kBlue, &painted));
  Driver.Process();
  HDC dc = GetDC(w);
  dc->FillRect({0, 40, 100, 50}, kRed);  // a red stripe at rows 40..49
  ReleaseDC(w, dc);
  painted.clear();
  TRect update;
  // Scrolling by -30 moves content up 30 rows. The red stripe at rows 40..49 goes to rows 10..19.
  // The uncovered rows 70..99 are invalidated and reported as one rectangle, so the result is
  // SIMPLEREGION.
  EXPECT_EQ(ScrollWindowEx(w, 0, -30, nullptr, nullptr, nullptr, &update, SW_INVALIDATE), SIMPLEREGION);
  EXPECT_EQ(update, (TRect{0, 70, 100, 100}));
  Driver.Process();
  EXPECT_EQ(painted, (std::vector<TRect>{{0, 70, 100, 100}}));
  const TSurface screen = Driver.Screenshot();
  EXPECT_EQ(ScreenColor(screen, {50, 15}), kRed);  // the stripe moved up
  // Row 45 now holds what was at row 75, which was blue.
  EXPECT_EQ(ScreenColor(screen, {50, 45}), kBlue);
}

TEST_F(Painting, ScrollingAWindowCarriesItsChildren) {
  HWND w = TopLevel({0, 0, 200, 200}, WS_POPUP | WS_VISIBLE);
  HWND child = Child(w, {10, 50, 60, 80});
  ScrollWindow(w, 0, -20, nullptr, nullptr);
  TPoint p{0, 0};
  // The child sat at (10,50). After the contents scroll by -20, its client origin maps to (10,30)
  // in w, so children move with the contents.
  MapWindowPoints(child, w, &p, 1);
  EXPECT_EQ(p, (TPoint{10, 30}));
}

}  // namespace
