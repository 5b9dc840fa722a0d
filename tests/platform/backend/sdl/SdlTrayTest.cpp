// The notification-area icon under a real tray manager (trayer, a standalone
// XEmbed system tray): docking, painting, the clicks the core hears about,
// and what happens with no tray at all.
#include "SdlDisplayFixture.h"
#include "TestOutput.h"

#include <sstream>

namespace {

constexpr uint32_t ICON_ID = 7;
const std::u16string TIP = u"Kelvaro tray test";

// A red disc-like square: opaque red with transparent corners.
TIconImage RedIcon() {
  TIconImage icon{TSurface(16, 16), {}};
  icon.Pixels.Fill({2, 0, 14, 16}, 0xFFFF0000);
  icon.Pixels.Fill({0, 2, 16, 14}, 0xFFFF0000);
  return icon;
}

// Where xdotool finds the window named `name` now, in screen coordinates.
std::optional<TRect> WindowNamed(const std::string& name) {
  TCommandResult found = RunCommand({"xdotool", "search", "--onlyvisible", "--name", name, "getwindowgeometry", "--shell"});
  if (found.ExitStatus != 0 || found.Output.empty()) return std::nullopt;
  std::istringstream lines(found.Output);
  int x = 0, y = 0, width = 0, height = 0;
  for (std::string line; std::getline(lines, line);) {
    if (line.starts_with("X=")) x = std::stoi(line.substr(2));
    if (line.starts_with("Y=")) y = std::stoi(line.substr(2));
    if (line.starts_with("WIDTH=")) width = std::stoi(line.substr(6));
    if (line.starts_with("HEIGHT=")) height = std::stoi(line.substr(7));
  }
  return TRect::FromSize(x, y, width, height);
}

}  // namespace

class SdlTrayTest : public TSdlDisplayFixture {};

TEST_F(SdlTrayTest, WithoutTrayManagerNoIconIsAdded) {
  EXPECT_FALSE(Display.AddTrayIcon(ICON_ID, RedIcon(), TIP));
  EXPECT_FALSE(Display.ModifyTrayIcon(ICON_ID, nullptr, &TIP));
  EXPECT_FALSE(Display.RemoveTrayIcon(ICON_ID));
}

TEST_F(SdlTrayTest, DockedIconShowsAndReportsClicks) {
  TBackgroundProcess tray({"trayer", "--edge", "top", "--align", "left", "--widthtype", "request", "--expand",
                           "false"});
  ASSERT_TRUE(PumpUntil([&] { return Display.AddTrayIcon(ICON_ID, RedIcon(), TIP); })) << "no tray manager came up";
  EXPECT_FALSE(Display.AddTrayIcon(ICON_ID, RedIcon(), TIP)) << "the id is taken";

  std::optional<TRect> place;
  ASSERT_TRUE(PumpUntil([&] { return (place = WindowNamed("Kelvaro tray test")).has_value(); }))
      << "the icon's window is not on the screen";
  TPoint centre{place->Left + place->Width() / 2, place->Top + place->Height() / 2};
  // The tray maps the icon; its exposure makes us paint.
  const auto centrePixel = [&] { return Display.CaptureScreen(*place).GetPixel(place->Width() / 2, place->Height() / 2); };
  EXPECT_TRUE(PumpUntil([&] { return centrePixel() == 0xFFFF0000u; }))
      << "icon not painted; read back: " << SaveTestScreenshot(Display.CaptureScreen(*place));

  const std::string x = std::to_string(centre.X), y = std::to_string(centre.Y);
  Xdotool({"mousemove", x, y, "click", "3"});
  EXPECT_TRUE(PumpUntilLine("tray 7 right single")) << Sink.AllLines();
  Sink.Clear();
  Xdotool({"click", "1"});
  Xdotool({"click", "3"});  // once this one is reported, the left click before it has been handled
  EXPECT_TRUE(PumpUntilLine("tray 7 right single")) << Sink.AllLines();
  EXPECT_EQ(Sink.Matching("tray"), (std::vector<std::string>{"tray 7 right single"}))
      << "a single left click is not reported";
  Sink.Clear();
  Xdotool({"click", "--repeat", "2", "--delay", "80", "1"});
  EXPECT_TRUE(PumpUntilLine("tray 7 left double")) << Sink.AllLines();

  const std::u16string newTip = u"Kelvaro tray renamed";
  EXPECT_TRUE(Display.ModifyTrayIcon(ICON_ID, nullptr, &newTip));
  EXPECT_TRUE(PumpUntil([&] { return WindowNamed("Kelvaro tray renamed").has_value(); }));
  EXPECT_TRUE(Display.RemoveTrayIcon(ICON_ID));
  EXPECT_FALSE(Display.RemoveTrayIcon(ICON_ID));
}
