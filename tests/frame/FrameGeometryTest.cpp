// The classic frame's geometry as pure functions: client bounds, corner
// zones, caption buttons and the platform hit codes.
#include "frame/FrameGeometry.h"

#include "platform/win/Messages.h"

#include <gtest/gtest.h>

namespace {

// Frame 4 wide and caption 18 high give a standard client top of 4 + 18 = 22; a tool window's
// small caption gives 4 + 15 = 19.
const TFrameMetrics Metrics{.FrameWidth = 4, .CaptionHeight = 18, .SmallCaptionHeight = 15, .ButtonHeight = 18};

// A 300 x 200 frame with every icon but help; the tests vary only the style and the state.
TFrameShape Shape(TLuBorderStyle style = kbsStandard, TLuWindowState state = kwsNormal) {
  return {.FrameSize = {300, 200}, .BorderStyle = style, .BorderIcons = AllButHelpIcons, .WindowState = state,
          .Metrics = Metrics};
}

}  // namespace

TEST(FrameGeometryTest, ClientBoundsFollowTheBorderStyle) {
  // Right and bottom are 300 - 4 and 200 - 4; a borderless frame's client area is the whole frame.
  EXPECT_EQ(ClassicClientBounds(Shape(kbsStandard)), (TRect{4, 22, 296, 196}));
  EXPECT_EQ(ClassicClientBounds(Shape(kbsToolWindow)), (TRect{4, 19, 296, 196}));
  EXPECT_EQ(ClassicClientBounds(Shape(kbsNone)), (TRect{0, 0, 300, 200}));
}

// Corner zones cover the first and last 20 pixels of each side: x = 19 is still top-left and 20 is
// top, while 281 = 300 - 19 is top-right again.
TEST(FrameGeometryTest, CornerZonesReachTwentyPixelsAlongEachSide) {
  struct TCase {
    TPoint Point;
    TLuHitTest Expected;
  };
  // W = 300, H = 200; the top band is above y = 22 - 18 = 4.
  const TCase cases[] = {
      {{19, 1}, khtTopLeft},     {{20, 1}, khtTop},          {{280, 1}, khtTop},        {{281, 1}, khtTopRight},
      {{1, 19}, khtTopLeft},     {{1, 20}, khtLeft},         {{1, 180}, khtLeft},       {{1, 181}, khtBottomLeft},
      {{298, 19}, khtTopRight},  {{298, 20}, khtRight},      {{298, 181}, khtBottomRight},
      {{19, 198}, khtBottomLeft}, {{150, 198}, khtBottom},   {{281, 198}, khtBottomRight},
      {{150, 10}, khtCaption},   {{150, 100}, khtClient},
  };
  for (const TCase& c : cases)
    EXPECT_EQ(ClassicHitTest(Shape(), c.Point), c.Expected) << c.Point.X << "," << c.Point.Y;
}

// Sizing edges exist only in the normal state; in these states the top band is caption and the
// left border counts as client.
TEST(FrameGeometryTest, MaximisedMinimisedAndRolledUpFramesHaveNoEdges) {
  for (TLuWindowState state : {kwsMaximized, kwsMinimized, kwsRollup}) {
    EXPECT_EQ(ClassicHitTest(Shape(kbsStandard, state), {1, 1}), khtCaption) << state;
    EXPECT_EQ(ClassicHitTest(Shape(kbsStandard, state), {1, 100}), khtClient) << state;
  }
}

TEST(FrameGeometryTest, ABorderlessFrameIsAllClient) {
  for (TPoint p : {TPoint{0, 0}, TPoint{150, 2}, TPoint{299, 199}, TPoint{1, 100}})
    EXPECT_EQ(ClassicHitTest(Shape(kbsNone), p), khtClient);
}

TEST(FrameGeometryTest, CaptionButtonsLineUpFromTheRight) {
  // Strip (4, 5, 296, 22): h = 17, buttons 15 x 13 at y = 7.
  const TFrameShape shape = Shape();
  // The system menu button is a square as high as the strip (17) at its left end.
  EXPECT_EQ(ClassicCaptionButtonRect(shape, kbiSystemMenu), (TRect{4, 5, 21, 22}));
  // Close ends 2 pixels in from the strip's right end (296 - 2 = 294), and each button is 15 wide.
  // Maximize leaves a 2-pixel gap to close, minimize touches maximize, roll-up leaves a 2-pixel
  // gap again, and tray touches roll-up.
  EXPECT_EQ(ClassicCaptionButtonRect(shape, kbiClose), (TRect{279, 7, 294, 20}));
  EXPECT_EQ(ClassicCaptionButtonRect(shape, kbiMaximize), (TRect{262, 7, 277, 20}));
  EXPECT_EQ(ClassicCaptionButtonRect(shape, kbiMinimize), (TRect{247, 7, 262, 20}));
  EXPECT_EQ(ClassicCaptionButtonRect(shape, kbiRollup), (TRect{230, 7, 245, 20}));
  EXPECT_EQ(ClassicCaptionButtonRect(shape, kbiTray), (TRect{215, 7, 230, 20}));
  EXPECT_TRUE(ClassicCaptionButtonRect(shape, kbiHelp).IsEmpty());  // not in the icons
  // A tool window drops minimize but keeps close.
  EXPECT_TRUE(ClassicCaptionButtonRect(Shape(kbsToolWindow), kbiMinimize).IsEmpty());
  EXPECT_FALSE(ClassicCaptionButtonRect(Shape(kbsToolWindow), kbiClose).IsEmpty());
  // Minimised: no maximise, roll-up or tray button; minimise moves up to the close button.
  const TFrameShape minimized = Shape(kbsStandard, kwsMinimized);
  EXPECT_TRUE(ClassicCaptionButtonRect(minimized, kbiMaximize).IsEmpty());
  EXPECT_EQ(ClassicCaptionButtonRect(minimized, kbiMinimize), (TRect{262, 7, 277, 20}));
  // Hit testing uses the same rectangles: (285, 10) lies in close (279..294, 7..20), and (10, 10)
  // lies in the system menu square.
  EXPECT_EQ(ClassicHitTest(shape, {285, 10}), khtCloseButton);
  EXPECT_EQ(ClassicHitTest(shape, {10, 10}), khtSysMenuButton);
}

TEST(FrameGeometryTest, PlatformCodesFollowDraggingAndState) {
  // A value-initialised THitRules allows both moving and sizing, as the HTCAPTION and HTTOPLEFT
  // results show.
  const THitRules normal{};
  EXPECT_EQ(PlatformHitCode(khtCaption, normal), HTCAPTION);
  EXPECT_EQ(PlatformHitCode(khtCaption, {.Moveable = false}), HTCLIENT);
  EXPECT_EQ(PlatformHitCode(khtTopLeft, normal), HTTOPLEFT);
  EXPECT_EQ(PlatformHitCode(khtBottomRight, {.Sizeable = false}), HTCLIENT);
  // The edges of a maximised window report client, so they cannot size it.
  EXPECT_EQ(PlatformHitCode(khtLeft, {.WindowState = kwsMaximized}), HTCLIENT);
  EXPECT_EQ(PlatformHitCode(khtCloseButton, normal), HTCLOSE);
  EXPECT_EQ(PlatformHitCode(khtMinButton, normal), HTMINBUTTON);
  // Frame codes with no platform code of their own, among them the roll-up, tray and system menu
  // buttons, all map to HTBORDER.
  for (TLuHitTest hit : {khtBorder, khtRollButton, khtTrayButton, khtSysMenuButton, khtNonClient})
    EXPECT_EQ(PlatformHitCode(hit, normal), HTBORDER) << int(hit);
}

TEST(FrameGeometryTest, SkinObjectKindsGiveHitCodes) {
  const std::pair<TLuKind, TLuHitTest> cases[] = {
      {skCaption, khtCaption}, {skTitle, khtCaption},   {skTop, khtTop},           {skLeft, khtLeft},
      {skRight, khtRight},     {skBottom, khtBottom},   {skTopLeft, khtTopLeft},   {skBottomRight, khtBottomRight},
      {skSysButton, khtNonClient}, {skClient, khtClient}, {skForm, khtClient},     {skMenuBar, khtClient}};
  // Title counts as caption, and the form, client and menu bar objects count as client. System
  // buttons are non-client.
  for (auto [kind, hit] : cases) EXPECT_EQ(HitTestOfKind(kind), hit) << kind;
}
