// What the program's start-up sets up before the main window exists.
#include "app/KelvaroSession.h"
#include "draw/KColor.h"
#include "platform/backend/headless/HeadlessDriver.h"
#include "platform/gfx/SystemColors.h"
#include "platform/media/RecordingAudioDevice.h"

#include <gtest/gtest.h>

// Start-up needs the headless window system and an audio device in place before the session is
// built.
TEST(KelvaroSession, TakesTheDrawingToolkitsSystemColoursFromTheWindowSystem) {
  THeadlessDriver driver;
  TRecordingAudioDevice audio;
  // Sets a sentinel first, so the equalities below show the session overwrote the globals.
  ckWindow = ckBtnFace = ckBtnShadow = 0x12345678;
  const TKelvaroSession session(audio);
  EXPECT_EQ(ckWindow, KColor(GetSysColor(COLOR_WINDOW)));
  EXPECT_EQ(ckBtnFace, KColor(GetSysColor(COLOR_BTNFACE)));
  EXPECT_EQ(ckBtnShadow, KColor(GetSysColor(COLOR_BTNSHADOW)));
  // Rules out the window system itself reporting the sentinel colour.
  EXPECT_NE(ckBtnFace, 0x12345678u);
}
