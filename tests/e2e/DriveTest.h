// The fixture of the end-to-end tests: the standard scratch program (see
// ProgramFixture.h) and kelvaro-drive run on it.
#pragma once

#include "DriverRun.h"
#include "ProgramFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using TLines = std::vector<std::string>;

class DriveTest : public ::testing::Test {
protected:
  DriveTest() { WriteStandardProgram(Program); }

  // Runs the steps in the scratch program and current folder; the run must succeed.
  TDriveOutput Drive(const TLines& steps) const;
  // The steps that put `hex` into Memo1 and click the convert button.
  static TLines Convert(const std::string& hex);
  // Lines with the program folder taken out of them.
  TLines WithoutFolder(const TLines& lines) const;

  TProgramFixture Program;
};

// The lines that start with `prefix`.
TLines LinesStartingWith(const TLines& lines, const std::string& prefix);
