// The main window's keyboard shortcuts, pressed in the memos and on the form.
#include "DriveTest.h"

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;

// Nine runs cover each chord with each focus. Every run must put the conversion in Memo2 and make
// exactly one row, so neither an extra modifier nor the form holding focus stops the shortcut.
TEST_F(DriveTest, CtrlEnterConvertsWhateverElseIsHeldAndWhereverTheFocusIs) {
  const char* const chords[] = {"Ctrl+Enter", "Ctrl+Shift+Enter", "Ctrl+Alt+Enter"};
  for (const char* focus : {"Memo1", "Memo2", "Form1"}) {
    for (const char* chord : chords) {
      SCOPED_TRACE(std::string(chord) + " in " + focus);
      const TDriveOutput output = Drive({"--set-hex", "Memo1", "CED2", "--focus", focus, "--key", chord,
                                         "--dump", "Memo2", "--dump", "rows"});
      EXPECT_THAT(output.Block("Memo2"), Contains("我ngo5 ")) << "the memo may take the key as a line break";
      EXPECT_THAT(output.Block("rows"), SizeIs(1));
    }
  }
}

// End puts the caret after the text, so Enter appends an empty second line instead of splitting
// the character off.
TEST_F(DriveTest, PlainEnterInAMemoInsertsALineBreakAndDoesNotConvert) {
  const TDriveOutput output = Drive({"--set-hex", "Memo1", "CED2", "--focus", "Memo1", "--key", "End", "--key",
                                     "Enter", "--dump", "Memo1", "--dump", "Memo2", "--dump", "rows"});
  EXPECT_THAT(output.Block("Memo1"), ElementsAre("我", ""));
  EXPECT_THAT(output.Block("Memo2"), IsEmpty());
  EXPECT_THAT(output.Block("rows"), IsEmpty());
}

// These are the plain-Enter steps with Ctrl held. Memo2 must get exactly the one-line reading,
// with no trace of a line break in the converted text.
TEST_F(DriveTest, CtrlEnterConvertsTheTextTheMemoHeldWhenTheKeyWentDown) {
  const TDriveOutput output = Drive({"--set-hex", "Memo1", "CED2", "--focus", "Memo1", "--key", "End", "--key",
                                     "Ctrl+Enter", "--dump", "Memo2"});
  EXPECT_THAT(output.Block("Memo2"), ElementsAre("我ngo5 "));
}

TEST_F(DriveTest, ClearingEmptiesBothMemosAndKeepsTheRows) {
  // Each way of clearing follows a conversion, so rows exist beforehand. The three rows, one per
  // reading of the converted character, must survive the clearing.
  const TLines ways[] = {{"--key", "Ctrl+K"}, {"--key", "Ctrl+Add"}, {"--key", "Ctrl+Shift+K"}, {"--click", "Button2"}};
  for (const TLines& clear : ways) {
    SCOPED_TRACE(clear[0] + " " + clear[1]);
    TLines steps = {"--set-hex", "Memo1", "D0D0", "--focus", "Memo1", "--key", "Ctrl+Enter"};
    steps.insert(steps.end(), clear.begin(), clear.end());
    steps.insert(steps.end(), {"--dump", "Memo1", "--dump", "Memo2", "--dump", "rows", "--dump", "files"});
    const TDriveOutput output = Drive(steps);
    EXPECT_THAT(output.Block("Memo1"), IsEmpty());
    EXPECT_THAT(output.Block("Memo2"), IsEmpty());
    EXPECT_THAT(output.Block("rows"), SizeIs(3));
    EXPECT_THAT(output.Block("files"), SizeIs(4));
  }
}

// Only the play lines are compared, so the device's open, finish and notify lines do not matter.
// One converted character gives exactly one play.
TEST_F(DriveTest, CtrlPAndCtrlF1PlayAll) {
  for (const char* chord : {"Ctrl+P", "Ctrl+F1"}) {
    SCOPED_TRACE(chord);
    const TDriveOutput output = Drive({"--set-hex", "Memo1", "CED2", "--focus", "Memo1", "--key", "Ctrl+Enter",
                                       "--key", chord, "--dump", "sound"});
    EXPECT_THAT(LinesStartingWith(WithoutFolder(output.Block("sound")), "play"), ElementsAre("play sound/ngo5.wav"));
  }
}

// Button1 converts before any key is pressed. The four keys without Ctrl then reach Memo2 and
// leave both memos as they were, and the sound device records nothing.
TEST_F(DriveTest, KeysWithoutControlAreNoShortcuts) {
  const TDriveOutput output = Drive({"--set-hex", "Memo1", "CED2", "--click", "Button1", "--focus", "Memo2",
                                     "--key", "Shift+P", "--key", "Alt+K", "--key", "F1", "--key", "Add",
                                     "--dump", "Memo1", "--dump", "Memo2", "--dump", "sound"});
  EXPECT_THAT(output.Block("Memo1"), ElementsAre("我"));
  EXPECT_THAT(output.Block("Memo2"), ElementsAre("我ngo5 "));
  EXPECT_THAT(output.Block("sound"), IsEmpty());
}
