/*
 * Tests the drive command-line parser. The program folder, current folder and skin options become
 * settings on the command, and every other option becomes one step, kept in the order given. A
 * malformed line throws std::invalid_argument, and its message must contain the reason the case
 * expects.
 */
#include "app/drive/DriveArguments.h"
#include "platform/win/Display.h"
#include "platform/win/VirtualKeys.h"

#include <gtest/gtest.h>

#include <stdexcept>

TEST(DriveArguments, FoldersAreSettingsAndEverythingElseIsAStepInOrder) {
  // Thirteen options are given. --program-dir and --cwd produce no step, which leaves eleven.
  // --cwd coming last shows that settings may appear anywhere among the steps.
  const TDriveCommand command = ParseDriveArguments(
      {"--focus", "Memo1", "--program-dir", "/opt/k", "--type", "我", "--key", "Ctrl+Enter", "--set", "Memo2", "行",
       "--set-hex", "Memo1", "cE7f", "--click", "Button3", "--click-row", "2", "--hover-row", "0", "--run", "150",
       "--dump", "rows", "--screenshot", "w.png", "--cwd", "/tmp"});
  EXPECT_EQ(command.ProgramDir, "/opt/k");
  EXPECT_EQ(command.Cwd, "/tmp");
  ASSERT_EQ(command.Steps.size(), 11u);
  const auto& s = command.Steps;
  EXPECT_EQ(s[0].Action, TDriveAction::Focus);
  EXPECT_EQ(s[0].Name, "Memo1");
  EXPECT_EQ(s[1].Action, TDriveAction::Type);
  EXPECT_EQ(s[1].Text, "我") << "typed text stays UTF-8";
  EXPECT_EQ(s[2].Action, TDriveAction::Key);
  // The chord text goes through the key-chord parser into a virtual key and a modifier set.
  EXPECT_EQ(s[2].Chord.VirtualKey, VK_RETURN);
  EXPECT_EQ(s[2].Chord.Shift, unsigned(ssCtrl));
  EXPECT_EQ(s[3].Action, TDriveAction::Set);
  EXPECT_EQ(s[3].Name, "Memo2");
  EXPECT_EQ(s[3].Text, "\xD0\xD0") << "memo text becomes GBK";
  EXPECT_EQ(s[4].Action, TDriveAction::Set);
  // Upper- and lower-case hex digits are both accepted. Each pair becomes one byte, with no text
  // conversion applied.
  EXPECT_EQ(s[4].Text, "\xCE\x7F") << "hex gives the bytes as they are";
  EXPECT_EQ(s[5].Action, TDriveAction::Click);
  EXPECT_EQ(s[5].Name, "Button3");
  EXPECT_EQ(s[6].Action, TDriveAction::ClickRow);
  EXPECT_EQ(s[6].Number, 2);
  EXPECT_EQ(s[7].Action, TDriveAction::HoverRow);
  EXPECT_EQ(s[7].Number, 0);
  EXPECT_EQ(s[8].Action, TDriveAction::Run);
  EXPECT_EQ(s[8].Number, 150);
  EXPECT_EQ(s[9].Action, TDriveAction::Dump);
  EXPECT_EQ(s[9].Name, "rows");
  EXPECT_EQ(s[10].Action, TDriveAction::Screenshot);
  EXPECT_EQ(s[10].Text, "w.png");
}

TEST(DriveArguments, TheSkinIsASettingAndItsHueAStep) {
  // A --hue before --skin is still a step, and two --hue options give two steps, each keeping its
  // own value. Hue accepts negative numbers, while the row options refuse them.
  const TDriveCommand command =
      ParseDriveArguments({"--hue", "-40", "--skin", "other.kskn", "--hue", "200", "--dump", "skin"});
  EXPECT_EQ(command.Skin, "other.kskn");
  ASSERT_EQ(command.Steps.size(), 3u);
  EXPECT_EQ(command.Steps[0].Action, TDriveAction::Hue);
  EXPECT_EQ(command.Steps[0].Number, -40);
  EXPECT_EQ(command.Steps[1].Number, 200);
  EXPECT_EQ(command.Steps[2].Action, TDriveAction::Dump);
  EXPECT_EQ(command.Steps[2].Name, "skin");

  // Skin is optional. Absent means the layout's own skin, while an empty string is a distinct
  // value that loads no skin file.
  EXPECT_FALSE(ParseDriveArguments({}).Skin.has_value()) << "the layout's own skin";
  EXPECT_EQ(ParseDriveArguments({"--skin", ""}).Skin, "") << "no skin file at all";
}

TEST(DriveArguments, MalformedCommandLinesAreRefusedWithTheReason) {
  const struct {
    std::vector<std::string> Arguments;
    const char* Reason;
  } cases[] = {
      {{"--frobnicate"}, "unknown argument \"--frobnicate\""},
      {{"Memo1"}, "unknown argument \"Memo1\""},
      {{"--set", "Memo1"}, "--set needs a value"},
      {{"--set", "Button1", "x"}, "--set: unknown name \"Button1\""},
      {{"--set-hex", "Memo1", "C"}, "is not pairs of hexadecimal digits"},
      {{"--set-hex", "Memo1", "ZZ"}, "is not pairs of hexadecimal digits"},
      {{"--run", "10ms"}, "is no count"},
      {{"--click-row", "-1"}, "is no count"},
      {{"--hover-row", "99999999999"}, "is no count"},
      {{"--dump", "Memo3"}, "unknown name \"Memo3\""},
      {{"--key", "Ctrl+Plus"}, "unknown key \"Plus\""},
      {{"--screenshot"}, "--screenshot needs a value"},
      {{"--hue", "12deg"}, "is no whole number"},
      {{"--hue"}, "--hue needs a value"},
      {{"--skin"}, "--skin needs a value"},
  };
  // Reasons are matched as substrings, so each case lists only the distinctive part of its
  // message. A parse that returns is reported as "accepted". An exception of another type escapes
  // the catch and fails the test. In the row cases, -1 is refused as negative and 99999999999 as
  // beyond an int.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Reason);
    try {
      ParseDriveArguments(c.Arguments);
      ADD_FAILURE() << "accepted";
    } catch (const std::invalid_argument& e) {
      EXPECT_NE(std::string(e.what()).find(c.Reason), std::string::npos) << e.what();
    }
  }
}
