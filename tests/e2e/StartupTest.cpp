// Start-up of the real main window: its first state, and the files it needs
// going missing.
#include "DriveTest.h"
#include "PictureSearch.h"
#include "TestOutput.h"

#include "platform/image/BmpFile.h"
#include "platform/image/PngFile.h"

#include <filesystem>

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::SizeIs;

namespace {

// Counts the pixels of the half-open area whose red, green and blue are all below 96. Each
// comparison's bool adds 0 or 1.
int DarkPixels(const TSurface& picture, const TRect& area) {
  int dark = 0;
  for (int y = area.Top; y < area.Bottom; ++y)
    for (int x = area.Left; x < area.Right; ++x) {
      const TPixel p = picture.GetPixel(x, y);
      dark += ((p >> 16) & 0xFF) < 96 && ((p >> 8) & 0xFF) < 96 && (p & 0xFF) < 96;
    }
  return dark;
}

}  // namespace

TEST_F(DriveTest, TheWindowOpensWithItsGreetingAndNothingElse) {
  const TDriveOutput output = Drive({"--dump", "Memo1", "--dump", "Memo2", "--dump", "rows", "--dump", "cursor",
                                     "--dump", "messages", "--dump", "sound"});
  const TLines& memo1 = output.Block("Memo1");
  ASSERT_THAT(memo1, SizeIs(3));
  EXPECT_EQ(memo1[0], "係呢度输入！而家啱啱写咗呢个东东，佢嘅功能比较简单，请指教！多谢晒");
  EXPECT_EQ(memo1[2], "请按Ctrl+Enter转换");
  EXPECT_THAT(output.Block("Memo2"), IsEmpty());
  EXPECT_THAT(output.Block("rows"), IsEmpty());
  EXPECT_THAT(output.Block("cursor"), ElementsAre("0"));
  EXPECT_THAT(output.Block("messages"), IsEmpty());
  EXPECT_THAT(output.Block("sound"), IsEmpty());
}

// The messages block accumulates across dumps: one message after start, two after converting a
// character, and still two after text with no characters. Only a lookup meets the missing database
// again.
TEST_F(DriveTest, AMissingDatabaseIsReportedAtStartAndByEveryLookup) {
  std::filesystem::remove(Program.Folder() + "cantoneseDictionary.db");
  TLines steps = {"--dump", "messages"};
  for (const std::string& step : Convert("CED2")) steps.push_back(step);
  steps.insert(steps.end(), {"--dump", "messages", "--dump", "Memo2", "--dump", "rows"});
  for (const std::string& step : Convert("414243")) steps.push_back(step);
  steps.insert(steps.end(), {"--dump", "messages"});
  const TDriveOutput output = Drive(steps);

  ASSERT_THAT(output.Block("messages", 0), SizeIs(1)) << "the window still opens";
  EXPECT_THAT(output.Block("messages", 0)[0], HasSubstr("cantoneseDictionary.db"));
  EXPECT_THAT(output.Block("messages", 1), SizeIs(2)) << "a character to look up meets the error again";
  EXPECT_THAT(output.Block("Memo2", 0), IsEmpty()) << "the failed conversion writes nothing";
  EXPECT_THAT(output.Block("rows"), IsEmpty());
  EXPECT_THAT(output.Block("messages", 2), SizeIs(2)) << "text without characters needs no lookup";
  EXPECT_FALSE(std::filesystem::exists(Program.Folder() + "cantoneseDictionary.db")) << "no empty database is made";
}

// The cursor file is removed from the current folder, and the conversion still ends with the
// cursor at 0 and no message.
TEST_F(DriveTest, WithoutTheDrumCursorConversionsStillWork) {
  std::filesystem::remove(Program.CurrentFolder() + "/drum.ani");
  TLines steps = Convert("CED2");
  steps.insert(steps.end(), {"--dump", "Memo2", "--dump", "cursor", "--dump", "messages"});
  const TDriveOutput output = Drive(steps);
  EXPECT_THAT(output.Block("Memo2"), ElementsAre("我ngo5 "));
  EXPECT_THAT(output.Block("cursor"), ElementsAre("0"));
  EXPECT_THAT(output.Block("messages"), IsEmpty());
}

TEST_F(DriveTest, AMissingRowPictureIsReportedAtStart) {
  std::filesystem::remove(Program.Folder() + "mouseover.bmp");
  const TDriveOutput output = Drive({"--dump", "messages"});
  ASSERT_THAT(output.Block("messages"), SizeIs(1));
  EXPECT_THAT(output.Block("messages")[0], HasSubstr("mouseover.bmp"));
}

// The window's screenshot shows the rows the conversion made: each with the
// program's play picture, one under the other, and the one under the mouse
// with its hover picture instead.
TEST_F(DriveTest, AScreenshotShowsTheRowsWithTheirPictures) {
  const std::string converted = Program.CurrentFolder() + "/converted.png";
  const std::string hovered = Program.CurrentFolder() + "/hovered.png";
  TLines steps = Convert("CED2D0D0");
  steps.insert(steps.end(), {"--dump", "rows", "--screenshot", converted, "--hover-row", "1", "--screenshot", hovered});
  const TDriveOutput output = Drive(steps);
  ASSERT_THAT(output.Block("rows"), SizeIs(4));

  const TSurface play = LoadBmpFile(Program.Folder() + "play.bmp");
  const TSurface mouseOver = LoadBmpFile(Program.Folder() + "mouseover.bmp");
  const TSurface window = LoadPngFile(converted);
  EXPECT_GE(window.Width(), 756);
  EXPECT_GE(window.Height(), 525);
  const std::vector<TPoint> rows = FindPicture(window, play);
  ASSERT_THAT(rows, SizeIs(4)) << SaveTestScreenshot(window);
  // Each later row lies 28 pixels below the one before it, the same step as the rows' top values.
  for (size_t row = 1; row < rows.size(); ++row)
    EXPECT_EQ(rows[row], (rows[0] + TPoint{0, 28 * int(row)})) << "row " << row;
  // Before any hover, no row shows the hover picture.
  EXPECT_THAT(FindPicture(window, mouseOver), IsEmpty());
  // Memo2 (client 16,184, 561 x 329; the frame is as wide left, right and below)
  // has the readings' ink in its first line and none far below the few lines.
  const int frame = (window.Width() - 756) / 2;
  const TPoint memo2{frame + 16, window.Height() - 525 - frame + 184};
  // The 400 by 20 strip must hold the first line's ink, and the 500 by 120 area 200 pixels lower
  // must hold none.
  EXPECT_GT(DarkPixels(window, TRect::FromSize(memo2.X + 2, memo2.Y + 2, 400, 20)), 20);
  EXPECT_EQ(DarkPixels(window, TRect::FromSize(memo2.X + 2, memo2.Y + 200, 500, 120)), 0);

  const TSurface hover = LoadPngFile(hovered);
  // After hovering row 1, only row 1's place shows the hover picture, and the other three rows
  // keep play.
  EXPECT_THAT(FindPicture(hover, mouseOver), ElementsAre(rows[1])) << SaveTestScreenshot(hover);
  EXPECT_THAT(FindPicture(hover, play), ElementsAre(rows[0], rows[2], rows[3]));
}
