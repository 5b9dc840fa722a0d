// What a learner meets beyond the first sentence, on the real data: a long
// pasted text, characters GBK lacks, emoji, and the readings of everyday
// characters.
#include "DriverRun.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using ::testing::ElementsAre;
using ::testing::SizeIs;

namespace {

// This runs every test here in the real program folder. EXPECT_EQ does not stop the test, so the
// output still comes back for the checks that follow.
TDriveOutput Drive(std::vector<std::string> steps) {
  steps.insert(steps.begin(), {"--cwd", KELVARO_PROGRAM_DIR});
  TDriveOutput output = RunDriver(steps);
  EXPECT_EQ(output.ExitCode, 0) << output.Errors;
  return output;
}

// The characters and readings of Memo2's line, in order: a reading is
// lower-case letters and a tone digit followed by a blank, anything else
// (one UTF-8 character) is a character.
std::vector<std::pair<std::string, std::string>> CharactersAndReadings(const std::string& line) {
  std::vector<std::pair<std::string, std::string>> pairs;
  std::string character;
  // A reading pairs with the most recent character. So "𠮶go2 go4 " yields (𠮶, go2) and (𠮶, go4).
  // In "😀𡃁leng1 " the emoji is replaced by 𡃁 before any reading and gets no pair.
  for (size_t at = 0; at < line.size();) {
    if (line[at] >= 'a' && line[at] <= 'z') {
      const size_t blank = line.find(' ', at);
      pairs.emplace_back(character, line.substr(at, blank - at));
      at = blank + 1;
      continue;
    }
    size_t length = 1;
    while (at + length < line.size() && (uint8_t(line[at + length]) & 0xC0) == 0x80) ++length;
    character = line.substr(at, length);
    at += length;
  }
  return pairs;
}

TEST(LearnerText, TenThousandCharactersGiveEveryRowInOrder) {
  const std::string paragraph = "我哋今日去咗海边行街天气好好佢话听日会落雨香港人钟意饮茶食点心朋友一齐倾偈学广东话要多听多讲";
  std::string text;
  // The paragraph is 46 characters, so the loop appends 218 copies, or 10028 characters.
  for (size_t characters = 0; characters < 10000; characters += 46) text += paragraph;
  const TDriveOutput output = Drive({"--set", "Memo1", text, "--key", "Ctrl+Enter", "--dump", "Memo2", "--dump", "rows"});
  ASSERT_THAT(output.Block("Memo2"), SizeIs(1));
  const auto expected = CharactersAndReadings(output.Block("Memo2")[0]);
  const std::vector<std::string>& rows = output.Block("rows");
  // The pairs count readings rather than characters, so there is one row per pair.
  ASSERT_GE(expected.size(), 10000u);
  ASSERT_EQ(rows.size(), expected.size());
  for (size_t k = 0; k < rows.size(); ++k) {
    const auto& [character, reading] = expected[k];
    // Row k sits 28 pixels below row k-1. For example, row 3 must read "3 " plus its character and
    // reading, then " top=84 width=133 picture=play".
    ASSERT_EQ(rows[k], std::to_string(k) + " " + character + reading + " top=" + std::to_string(28 * k) +
                           " width=133 picture=play");
  }
}

// Memo1 is emptied and the text is typed into it. 😀 gets no row, and 𠮶, with two readings, takes
// rows 2 and 3.
TEST(LearnerText, CharactersOutsideGbkAreKeptAndAnnotatedAndEmojiPassedOver) {
  const TDriveOutput output = Drive({"--set", "Memo1", "", "--focus", "Memo1", "--type", "我𨋢𠮶😀𡃁",
                                     "--key", "Ctrl+Enter", "--dump", "Memo1", "--dump", "Memo2", "--dump", "rows"});
  EXPECT_THAT(output.Block("Memo1"), ElementsAre("我𨋢𠮶😀𡃁", "")) << "Ctrl+Enter then breaks the line";
  EXPECT_THAT(output.Block("Memo2"), ElementsAre("我ngo5 𨋢lip1 𠮶go2 go4 😀𡃁leng1 "));
  EXPECT_THAT(output.Block("rows"),
              ElementsAre("0 我ngo5 top=0 width=133 picture=play", "1 𨋢lip1 top=28 width=133 picture=play",
                          "2 𠮶go2 top=56 width=133 picture=play", "3 𠮶go4 top=84 width=133 picture=play",
                          "4 𡃁leng1 top=112 width=133 picture=play"));
}

// Select-all, copy and paste between the memos must carry four-byte characters and an emoji
// through unchanged.
TEST(LearnerText, CopyAndPasteGiveBackEveryCharacter) {
  const TDriveOutput output = Drive({"--set", "Memo1", "𡃁😀 ok 㑳", "--set", "Memo2", "", "--focus", "Memo1",
                                     "--key", "Ctrl+A", "--key", "Ctrl+C", "--focus", "Memo2", "--key", "Ctrl+V",
                                     "--dump", "Memo2"});
  EXPECT_THAT(output.Block("Memo2"), ElementsAre("𡃁😀 ok 㑳"));
}

// Characters with two readings list them in a fixed order; for example, 佢 gives keoi5 before
// heoi5.
TEST(LearnerText, EverydayCharactersReadAsALearnerExpects) {
  const TDriveOutput output = Drive({"--set", "Memo1", "我係你佢咗喺唔", "--key", "Ctrl+Enter", "--dump", "Memo2"});
  EXPECT_THAT(output.Block("Memo2"), ElementsAre("我ngo5 係hai6 你nei5 佢keoi5 heoi5 咗zo2 喺hai2 唔m4 ng4 "));
}

}  // namespace
