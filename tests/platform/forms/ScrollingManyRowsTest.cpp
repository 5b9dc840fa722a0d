// A scrolling container with many rows (the reading list): one wheel notch
// moves every row, windows and controls agree on where each row is, and the
// screen shows the rows at their new places.
#include "FormsFixture.h"

#include "platform/forms/ScrollingWinControl.h"
#include "platform/win/WinApi.h"

namespace {

class ScrollingManyRows : public FormsTest {
protected:
  ScrollingManyRows() {
    TForm* form = NewForm(TRect::FromSize(100, 100, 400, 300));
    Box = new TScrollingWinControl(form);
    Box->SetBounds(10, 10, 150, 200);
    Box->SetParent(form);
    for (int row = 0; row < 500; ++row)
      Rows.push_back(AddProbe<TProbeWindow>(Box, TRect::FromSize(0, 28 * row, 100, 28), row % 2 ? clBlue : clLime));
    Process();
  }
  TPixel ScreenPixel(TPoint client) { return Driver.Screenshot().GetPixel(Box->ClientToScreen(client).X, Box->ClientToScreen(client).Y); }

  TScrollingWinControl* Box;
  std::vector<TProbeWindow*> Rows;
};

constexpr TPixel Lime = 0xFF00FF00, Blue = 0xFF0000FF;

TEST_F(ScrollingManyRows, AWheelNotchMovesEveryRowAndShowsThemAtTheirNewPlaces) {
  EXPECT_EQ(ScreenPixel({50, 20}), Lime);
  EXPECT_EQ(ScreenPixel({50, 40}), Blue);
  Driver.Wheel(Box->ClientToScreen({50, 50}), -WHEEL_DELTA);  // three lines of 8 pixels down
  ASSERT_EQ(Box->VertScrollBar().GetPosition(), 24);
  for (size_t row = 0; row < Rows.size(); ++row) {
    TRect window;
    GetWindowRect(Rows[row]->Handle(), window);
    const TPoint origin = Box->ClientToScreen({0, 0});
    ASSERT_EQ(Rows[row]->GetTop(), 28 * int(row) - 24) << "row " << row;
    ASSERT_EQ(window.Top - origin.Y, Rows[row]->GetTop()) << "row " << row;
  }
  EXPECT_EQ(ScreenPixel({50, 2}), Lime) << "row 0 shows its last 4 pixels";
  EXPECT_EQ(ScreenPixel({50, 10}), Blue) << "row 1 now starts at 4";
  EXPECT_EQ(ScreenPixel({50, 195}), Blue) << "row 7 came into view at the bottom";
}

}  // namespace
