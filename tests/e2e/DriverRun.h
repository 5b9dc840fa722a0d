// Runs kelvaro-drive as its own process and splits what it prints into its
// report blocks ("== WHAT" and the lines after it).
#pragma once

#include <string>
#include <utility>
#include <vector>

struct TDriveOutput {
  int ExitCode = -1;
  std::string Errors;  // standard error
  std::vector<std::pair<std::string, std::vector<std::string>>> Blocks;

  // The n-th block called `what` (from 0); throws std::out_of_range when there is none.
  const std::vector<std::string>& Block(const std::string& what, int n = 0) const;
};

TDriveOutput RunDriver(const std::vector<std::string>& arguments);
