// The main window on the real program folder: the dictionary and sounds that
// set-up builds from open data.
#include "DriverRun.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

using ::testing::ElementsAre;
using ::testing::MatchesRegex;
using ::testing::SizeIs;

// A single run converts with Ctrl+Enter, plays all with Button3 and allows 5000 ms. The regex asks
// for at least one reading after each character, and for none after the closing punctuation.
TEST(RealData, EveryCharacterOfASentenceHasReadingsAndEveryFirstReadingASound) {
  const TDriveOutput output = RunDriver({"--cwd", KELVARO_PROGRAM_DIR, "--set", "Memo1", "我係香港人。", "--key",
                                         "Ctrl+Enter", "--click", "Button3", "--run", "5000", "--dump", "Memo2",
                                         "--dump", "files", "--dump", "sound", "--dump", "messages"});
  ASSERT_EQ(output.ExitCode, 0) << output.Errors;
  EXPECT_THAT(output.Block("Memo2"),
              ElementsAre(MatchesRegex("我([a-z]+[1-6] )+係([a-z]+[1-6] )+香([a-z]+[1-6] )+港([a-z]+[1-6] )+"
                                       "人([a-z]+[1-6] )+。")));
  std::vector<std::string> firstFiles;
  // The file path follows "= " on each FFirstReadingFiles line. Five of them, one per character,
  // must match the played paths in the same order.
  for (const std::string& line : output.Block("files"))
    if (line.starts_with("FFirstReadingFiles")) firstFiles.push_back(line.substr(line.find("= ") + 2));
  ASSERT_THAT(firstFiles, SizeIs(5));
  std::vector<std::string> played;
  for (const std::string& line : output.Block("sound"))
    if (line.starts_with("play ")) played.push_back(line.substr(5));
  EXPECT_EQ(played, firstFiles) << "every character's first reading has its sound, played in text order";
  EXPECT_THAT(output.Block("messages"), SizeIs(0));
}
