/*
 * Drive puts the scratch program and current folders in front of every step list. It fails the
 * test on a nonzero exit and shows the driver's errors. Convert builds the steps that set Memo1
 * and click the button.
 */
#include "DriveTest.h"

TDriveOutput DriveTest::Drive(const TLines& steps) const {
  TLines arguments{"--program-dir", Program.Folder(), "--cwd", Program.CurrentFolder()};
  arguments.insert(arguments.end(), steps.begin(), steps.end());
  TDriveOutput output = RunDriver(arguments);
  EXPECT_EQ(output.ExitCode, 0) << output.Errors;
  return output;
}

TLines DriveTest::Convert(const std::string& hex) { return {"--set-hex", "Memo1", hex, "--click", "Button1"}; }

TLines DriveTest::WithoutFolder(const TLines& lines) const {
  const std::string folder = Program.Folder();
  TLines result;
  for (std::string line : lines) {
    // Removes every occurrence, not just the first, so a line that names the folder twice loses
    // both.
    for (size_t at; (at = line.find(folder)) != std::string::npos;) line.erase(at, folder.size());
    result.push_back(line);
  }
  return result;
}

TLines LinesStartingWith(const TLines& lines, const std::string& prefix) {
  TLines result;
  for (const std::string& line : lines)
    if (line.starts_with(prefix)) result.push_back(line);
  return result;
}
