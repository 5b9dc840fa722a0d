// The caret: shown and hidden by count, blinking by inverting its pixels,
// kept off the pixels while its window paints, and telling the display where
// text input happens.
#include "WinTestSupport.h"

namespace {

// White background, so the caret's inversion of it shows as exact black and any leftover inversion
// shows as a wrong colour.
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);

class Caret : public TWinTest {
protected:
  // Invalidating with erase and then calling Process runs the pending paint, so every test starts
  // from an all-white window before any caret exists.
  void SetUp() override {
    Window = TopLevel({0, 0, 100, 100}, WS_POPUP | WS_VISIBLE);
    SetWindowBackground(Window, kWhite);
    InvalidateRect(Window, nullptr, true);
    SetFocus(Window);
    Driver.Process();
  }
  // Takes a fresh screenshot on each call, so every check sees the display as composed at that
  // moment, blinking included.
  COLORREF At(TPoint p) { return ScreenColor(Driver.Screenshot(), p); }

  HWND Window = 0;
};

// A 2 by 12 caret at (10,20) covers x 10 to 11 and y 20 to 31, so (11,31) is its last pixel and
// (12,20) lies just outside it.
TEST_F(Caret, ItStartsHiddenShowsByCountAndBlinks) {
  ASSERT_TRUE(CreateCaret(Window, 2, 12));
  SetCaretPos(10, 20);
  EXPECT_EQ(At({10, 20}), kWhite);
  ShowCaret(Window);
  EXPECT_EQ(At({10, 20}), kBlack);  // inverted white
  EXPECT_EQ(At({11, 31}), kBlack);
  EXPECT_EQ(At({12, 20}), kWhite);
  // Each blink period flips the caret, so after one period the pixel is white again and after a
  // second it is black.
  Driver.AdvanceClock(GetCaretBlinkTime());
  EXPECT_EQ(At({10, 20}), kWhite);
  Driver.AdvanceClock(GetCaretBlinkTime());
  EXPECT_EQ(At({10, 20}), kBlack);
  // Hiding is counted: two hides need two shows, so after a single show the caret stays hidden
  // even across two full blink periods.
  HideCaret(Window);
  HideCaret(Window);
  EXPECT_EQ(At({10, 20}), kWhite);
  ShowCaret(Window);
  Driver.AdvanceClock(2 * GetCaretBlinkTime());
  EXPECT_EQ(At({10, 20}), kWhite);  // still hidden once more
  ShowCaret(Window);
  EXPECT_EQ(At({10, 20}), kBlack);
}

// Moving a shown caret from (0,0) to (30,30) must put back the white it inverted at the old spot,
// and destroying it must do the same at the new spot.
TEST_F(Caret, MovingItRestoresThePixelsItLeaves) {
  CreateCaret(Window, 1, 10);
  ShowCaret(Window);
  SetCaretPos(30, 30);
  EXPECT_EQ(At({0, 0}), kWhite);
  EXPECT_EQ(At({30, 30}), kBlack);
  TPoint p;
  GetCaretPos(p);
  EXPECT_EQ(p, (TPoint{30, 30}));
  DestroyCaret();
  EXPECT_EQ(At({30, 30}), kWhite);
}

// If painting drew over the inverted pixels without lifting the caret first, the pixel would turn
// white or flip between paints; black after each of three repaints and after a direct fill through
// GetDC shows the inversion is redone on top.
TEST_F(Caret, PaintingTheWindowDoesNotMixWithTheInversion) {
  CreateCaret(Window, 4, 4);
  SetCaretPos(40, 40);
  ShowCaret(Window);
  for (int i = 0; i < 3; ++i) {
    InvalidateRect(Window, nullptr, true);
    Driver.Process();
    EXPECT_EQ(At({41, 41}), kBlack) << i;
  }
  HDC dc = GetDC(Window);
  dc->FillRect({0, 0, 100, 100}, kWhite);
  ReleaseDC(Window, dc);
  EXPECT_EQ(At({41, 41}), kBlack);
}

// The borderless window moved to (200,100) puts the 1 by 16 caret at client (5,6) on screen at
// {205,106,206,122}; a CFS_POINT composition position of (50,7) then moves that area's corner to
// (250,107).
TEST_F(Caret, TheDisplayLearnsWhereTextInputHappens) {
  SetWindowPos(Window, 0, 200, 100, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  CreateCaret(Window, 1, 16);
  SetCaretPos(5, 6);
  ASSERT_TRUE(Driver.Display().TextInputArea().has_value());
  EXPECT_EQ(*Driver.Display().TextInputArea(), (TRect{205, 106, 206, 122}));
  COMPOSITIONFORM form;
  form.dwStyle = CFS_POINT;
  form.ptCurrentPos = {50, 7};
  ImmSetCompositionWindow(Window, form);
  EXPECT_EQ(Driver.Display().TextInputArea()->TopLeft(), (TPoint{250, 107}));
}

}  // namespace
