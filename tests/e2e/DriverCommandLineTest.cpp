// kelvaro-drive's own failures: a malformed command line, and steps that
// cannot be carried out.
#include "DriveTest.h"

using ::testing::HasSubstr;

// No fixture and no program folders. Each malformed argument must end the run with exit code 2 and
// print both the reason and the usage text.
TEST(DriverCommandLine, AMalformedCommandLineGetsTheReasonAndTheUsage) {
  const struct {
    TLines Arguments;
    const char* Reason;
  } cases[] = {
      {{"--jump"}, "unknown argument \"--jump\""},
      {{"--dump"}, "--dump needs a value"},
      {{"--dump", "everything"}, "unknown name \"everything\""},
      {{"--focus", "Button1"}, "unknown name \"Button1\""},
      {{"--run", "-5"}, "is no count"},
      {{"--set-hex", "Memo1", "CE7"}, "is not pairs of hexadecimal digits"},
      {{"--key", "Ctrl+Hyper"}, "unknown key \"Hyper\""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Reason);
    const TDriveOutput output = RunDriver(c.Arguments);
    EXPECT_EQ(output.ExitCode, 2);
    EXPECT_THAT(output.Errors, HasSubstr(c.Reason));
    EXPECT_THAT(output.Errors, HasSubstr("usage: kelvaro-drive"));
  }
}

// A step that fails exits with code 1. The cursor dump before it is printed, but Block("rows")
// throws out_of_range because the dump after it never ran. Rows 0 and 3 do not exist because
// nothing was converted.
TEST_F(DriveTest, AStepThatCannotBeCarriedOutStopsTheRunWithItsReason) {
  const struct {
    TLines Steps;
    const char* Reason;
  } cases[] = {
      {{"--click-row", "3"}, "no row 3"},
      {{"--hover-row", "0"}, "no row 0"},
      {{"--click", "Button9"}, "no control named \"Button9\""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Reason);
    TLines arguments{"--program-dir", Program.Folder(), "--cwd", Program.CurrentFolder(), "--dump", "cursor"};
    arguments.insert(arguments.end(), c.Steps.begin(), c.Steps.end());
    arguments.insert(arguments.end(), {"--dump", "rows"});
    const TDriveOutput output = RunDriver(arguments);
    EXPECT_EQ(output.ExitCode, 1);
    EXPECT_THAT(output.Errors, HasSubstr(c.Reason));
    EXPECT_NO_THROW(output.Block("cursor")) << "what came before is printed";
    EXPECT_THROW(output.Block("rows"), std::out_of_range) << "nothing after it runs";
  }
}
