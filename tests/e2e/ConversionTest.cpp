// Conversions through the real main window: what reaches Memo2, the rows and
// the sound file lists.
#include "DriveTest.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Memo1 is filled from Hex, and Memo2 and Rows are compared with the driver's dumps after the
// convert button is clicked.
struct TConversionCase {
  const char* What;
  const char* Hex;  // Memo1's bytes
  TLines Memo2;
  TLines Rows;  // the rows' label texts
};

// 我 CED2, 行 D0D0, 港 B8DB, 好 BAC3 (not in the dictionary), ！ A3A1.
const TConversionCase ConversionCases[] = {
    {"single-byte text is dropped", "41CED220420D0A31", {"我ngo5 "}, {"我ngo5"}},
    {"a lead byte with an invalid trail byte yields nothing", "CE7FCED2", {"我ngo5 "}, {"我ngo5"}},
    {"a lead byte before a single-byte character yields nothing", "CE20B8DB", {"港gong2 "}, {"港gong2"}},
    {"a lone lead byte at the end is never examined", "CED2CE", {"我ngo5 "}, {"我ngo5"}},
    {"every reading follows its character", "D0D0", {"行hang4 haang4 hong4 "}, {"行hang4", "行haang4", "行hong4"}},
    {"the same character twice is looked up twice", "CED2CED2", {"我ngo5 我ngo5 "}, {"我ngo5", "我ngo5"}},
    {"unknown characters and full-width punctuation stay bare", "BAC3A3A1CED2", {"好！我ngo5 "}, {"我ngo5"}},
    {"a trail byte that is a wildcard in SQL matches only itself", "815F", {"乢"}, {}},
    {"text without double-byte characters gives one empty line", "414243", {"", ""}, {}},
};

// Keeps the text between the first space, which follows the row index, and " top=". For "2 行haang4
// top=56 ..." this gives "行haang4".
static TLines RowTexts(const TLines& rows) {
  TLines texts;
  for (const std::string& row : rows) texts.push_back(row.substr(row.find(' ') + 1, row.find(" top=") - row.find(' ') - 1));
  return texts;
}

// Each case is a separate driver run, so rows never carry over from one case to the next. Memo2
// shows each double-byte character followed by all its readings and a space, while the rows show
// one label per reading.
TEST_F(DriveTest, ConversionWritesCharactersWithTheirReadingsAndOneRowPerReading) {
  for (const TConversionCase& c : ConversionCases) {
    SCOPED_TRACE(c.What);
    TLines steps = Convert(c.Hex);
    steps.insert(steps.end(), {"--dump", "Memo2", "--dump", "rows"});
    const TDriveOutput output = Drive(steps);
    EXPECT_EQ(output.Block("Memo2"), c.Memo2);
    EXPECT_EQ(RowTexts(output.Block("rows")), c.Rows);
  }
}

// Rows are 28 apart starting at 0, one per reading, so the three readings of 行 take rows 1 to 3.
// FReadingFiles holds one sound file per row. FFirstReadingFiles holds one per character, for its
// first reading.
TEST_F(DriveTest, RowsStackWithoutGapsAndEveryReadingHasItsFile) {
  const TDriveOutput output = Drive({"--set-hex", "Memo1", "CED2D0D0", "--click", "Button1", "--dump", "rows",
                                     "--dump", "files"});
  EXPECT_THAT(output.Block("rows"), ElementsAre("0 我ngo5 top=0 width=133 picture=play",
                                                "1 行hang4 top=28 width=133 picture=play",
                                                "2 行haang4 top=56 width=133 picture=play",
                                                "3 行hong4 top=84 width=133 picture=play"));
  EXPECT_THAT(output.Block("files"),
              ElementsAre("FReadingFiles[0] = " + Program.SoundFile("ngo5"),
                          "FReadingFiles[1] = " + Program.SoundFile("hang4"),
                          "FReadingFiles[2] = " + Program.SoundFile("haang4"),
                          "FReadingFiles[3] = " + Program.SoundFile("hong4"),
                          "FFirstReadingFiles[0] = " + Program.SoundFile("ngo5"),
                          "FFirstReadingFiles[1] = " + Program.SoundFile("hang4")));
}

// Two conversions in one run: the second one's single row, its file lists and its Memo2 line
// replace everything the first produced.
TEST_F(DriveTest, EachConversionReplacesTheRowsAndFilesOfTheLastOne) {
  TLines steps = Convert("D0D0B8DB");
  for (const std::string& step : Convert("C8CB")) steps.push_back(step);
  steps.insert(steps.end(), {"--dump", "rows", "--dump", "files", "--dump", "Memo2"});
  const TDriveOutput output = Drive(steps);
  EXPECT_THAT(output.Block("rows"), ElementsAre("0 人jan4 top=0 width=133 picture=play"));
  EXPECT_THAT(output.Block("files"), ElementsAre("FReadingFiles[0] = " + Program.SoundFile("jan4"),
                                                 "FFirstReadingFiles[0] = " + Program.SoundFile("jan4")));
  EXPECT_THAT(output.Block("Memo2"), ElementsAre("人jan4 "));
}

// The one line added to the emptied memo is empty: its text is one line break.
TEST_F(DriveTest, AnEmptyMemoGivesOneEmptyLineAndNoRows) {
  const TDriveOutput output = Drive({"--set", "Memo1", "", "--click", "Button1", "--dump", "Memo2", "--dump", "rows",
                                     "--dump", "files"});
  EXPECT_THAT(output.Block("Memo2"), ElementsAre("", ""));
  EXPECT_THAT(output.Block("rows"), IsEmpty());
  EXPECT_THAT(output.Block("files"), IsEmpty());
}

// Ctrl+Enter in Memo1 converts as the button does. The typed space is single-byte and so is
// dropped.
TEST_F(DriveTest, TypedTextConvertsWithCtrlEnter) {
  const TDriveOutput output = Drive({"--set", "Memo1", "", "--focus", "Memo1", "--type", "我 行", "--key",
                                     "Ctrl+Enter", "--dump", "Memo2"});
  EXPECT_THAT(output.Block("Memo2"), ElementsAre("我ngo5 行hang4 haang4 hong4 "));
}
