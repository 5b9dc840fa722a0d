// Playing readings through the real main window on a recording sound device:
// single plays from the rows, play-all and its chain of notifications, and
// the hover picture of the rows.
#include "DriveTest.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;

// 我 ngo5 (100 ms), 香 hoeng1 (no sound file), 港 gong2 (150 ms), 人 jan4 (160 ms).
TEST_F(DriveTest, PlayAllPlaysTheFirstReadingsInTextOrderAndSkipsMissingFiles) {
  // The cursor is dumped right after Ctrl+P, before any time has run. The 300 ms then cover both
  // sounds: 100 ms plus 150 ms. Only the two characters that have files appear, and gong2 opens
  // only after ngo5 has finished and closed.
  TLines steps = Convert("CED2CFE3B8DB");
  steps.insert(steps.end(), {"--focus", "Memo1", "--key", "Ctrl+P", "--dump", "cursor", "--run", "300", "--dump", "sound"});
  const TDriveOutput output = Drive(steps);
  EXPECT_THAT(output.Block("cursor"), ElementsAre("0")) << "the cursor is back once the last sound has started";
  EXPECT_THAT(WithoutFolder(output.Block("sound")),
              ElementsAre("open sound/ngo5.wav", "play sound/ngo5.wav",
                          "notify successful",  // the Open's, which runs the rest of the sequence
                          "finish sound/ngo5.wav", "close sound/ngo5.wav", "open sound/gong2.wav",
                          "play sound/gong2.wav",
                          "notify successful", "notify successful",  // ngo5's end and the Close: ignored
                          "finish sound/gong2.wav", "notify successful"));
}

// Each set-up gets the same steps: Button3 starts play-all, then 50 ms pass. The device must
// record nothing, and the cursor must read 0.
TEST_F(DriveTest, PlayAllStartsNothingWhenThereIsNothingToPlay) {
  const struct {
    const char* What;
    TLines Steps;
  } cases[] = {
      {"no conversion yet", {}},
      {"nothing found", Convert("BAC3")},
      {"no file exists", Convert("CFE3")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.What);
    TLines steps = c.Steps;
    steps.insert(steps.end(), {"--click", "Button3", "--run", "50", "--dump", "sound", "--dump", "cursor"});
    const TDriveOutput output = Drive(steps);
    EXPECT_THAT(output.Block("sound"), IsEmpty());
    EXPECT_THAT(output.Block("cursor"), ElementsAre("0"));
  }
}

// A character with three readings plays only hang4, even with 500 ms to spare.
TEST_F(DriveTest, PlayAllPlaysOnlyTheFirstReadingOfACharacter) {
  TLines steps = Convert("D0D0");
  steps.insert(steps.end(), {"--click", "Button3", "--run", "500", "--dump", "sound"});
  const TDriveOutput output = Drive(steps);
  EXPECT_THAT(LinesStartingWith(WithoutFolder(output.Block("sound")), "play"), ElementsAre("play sound/hang4.wav"));
}

// With a single sound the cursor reads 0 straight after the click. The two later notifications
// start nothing more.
TEST_F(DriveTest, PlayAllOfOneSoundEndsAtOnceAndIgnoresItsNotifications) {
  TLines steps = Convert("CED2");
  steps.insert(steps.end(), {"--click", "Button3", "--dump", "cursor", "--run", "200", "--dump", "sound"});
  const TDriveOutput output = Drive(steps);
  EXPECT_THAT(output.Block("cursor"), ElementsAre("0"));
  EXPECT_THAT(WithoutFolder(output.Block("sound")),
              ElementsAre("open sound/ngo5.wav", "play sound/ngo5.wav", "notify successful", "finish sound/ngo5.wav",
                          "notify successful"));
}

// Row 1 holds the character's second reading, haang4, so a row plays the reading it shows, not the
// first one.
TEST_F(DriveTest, ARowPlaysItsOwnReading) {
  TLines steps = Convert("D0D0");
  steps.insert(steps.end(), {"--click-row", "1", "--dump", "sound"});
  const TDriveOutput output = Drive(steps);
  EXPECT_THAT(WithoutFolder(output.Block("sound")), ElementsAre("open sound/haang4.wav", "play sound/haang4.wav"));
}

// The second click comes after the double-click time, as a click of its own.
TEST_F(DriveTest, ClickingARowWhileItsSoundPlaysRestartsIt) {
  // The longer sound is still playing at the second click, 600 ms in. The recording shows it
  // stopped and reopened, and the aborted notification arrives only after the new play has
  // started.
  Program.WriteSound("ngo5", 1000);
  TLines steps = Convert("CED2");
  steps.insert(steps.end(), {"--click-row", "0", "--run", "600", "--click-row", "0", "--run", "1000", "--dump", "sound"});
  const TDriveOutput output = Drive(steps);
  EXPECT_THAT(WithoutFolder(output.Block("sound")),
              ElementsAre("open sound/ngo5.wav", "play sound/ngo5.wav", "stop sound/ngo5.wav", "close sound/ngo5.wav",
                          "open sound/ngo5.wav", "play sound/ngo5.wav", "notify aborted", "finish sound/ngo5.wav",
                          "notify successful"));
}

// A missing file is passed over with no device calls and no message, unlike the unreadable file
// below.
TEST_F(DriveTest, ARowWithoutItsSoundFilePlaysNothing) {
  TLines steps = Convert("CFE3");
  steps.insert(steps.end(), {"--click-row", "0", "--dump", "sound", "--dump", "messages"});
  const TDriveOutput output = Drive(steps);
  EXPECT_THAT(output.Block("sound"), IsEmpty());
  EXPECT_THAT(output.Block("messages"), IsEmpty());
}

// The sequence ends where the file fails: one message, the cursor back, and
// no later notification tries the file again.
TEST_F(DriveTest, ASoundFileThatCannotBeOpenedEndsPlayAllWithOneMessage) {
  // Bytes that are not a sound make gong2 fail to open. Only ngo5 plays, and the character after
  // gong2 never starts.
  Program.WriteFile("sound/gong2.wav", "not a sound");
  TLines steps = Convert("CED2B8DBC8CB");
  steps.insert(steps.end(), {"--click", "Button3", "--run", "500", "--dump", "messages", "--dump", "cursor",
                             "--dump", "sound"});
  const TDriveOutput output = Drive(steps);
  ASSERT_THAT(output.Block("messages"), SizeIs(1));
  EXPECT_THAT(output.Block("messages")[0], ::testing::HasSubstr("gong2.wav"));
  EXPECT_THAT(output.Block("cursor"), ElementsAre("0"));
  EXPECT_THAT(LinesStartingWith(WithoutFolder(output.Block("sound")), "play"), ElementsAre("play sound/ngo5.wav"));
}

// Keeps what follows the last '=' of each row. For example, "0 我ngo5 top=0 width=133 picture=play"
// gives "play".
static TLines Pictures(const TLines& rows) {
  TLines pictures;
  for (const std::string& row : rows) pictures.push_back(row.substr(row.rfind('=') + 1));
  return pictures;
}

// The expectations show six rows. Hovering row 5 takes the hover picture off row 2, and clicking
// Memo1 leaves it on row 5. Button1 then builds rows that all show play.
TEST_F(DriveTest, TheHoverPictureMovesFromRowToRowAndStaysWhenTheMouseLeaves) {
  TLines steps = Convert("D0D0D0D0");
  steps.insert(steps.end(), {"--hover-row", "2", "--dump", "rows", "--hover-row", "5", "--dump", "rows", "--click",
                             "Memo1", "--dump", "rows", "--click", "Button1", "--dump", "rows"});
  const TDriveOutput output = Drive(steps);
  EXPECT_THAT(Pictures(output.Block("rows", 0)), ElementsAre("play", "play", "hover", "play", "play", "play"));
  EXPECT_THAT(Pictures(output.Block("rows", 1)), ElementsAre("play", "play", "play", "play", "play", "hover"));
  EXPECT_THAT(Pictures(output.Block("rows", 2)), ElementsAre("play", "play", "play", "play", "play", "hover"));
  EXPECT_THAT(Pictures(output.Block("rows", 3)), ElementsAre("play", "play", "play", "play", "play", "play"))
      << "a new conversion builds new rows";
}
