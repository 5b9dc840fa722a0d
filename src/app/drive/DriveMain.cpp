// kelvaro-drive: runs the Kelvaro main window on the headless display and
// performs the steps of its command line in order (see DriveArguments.h),
// printing what they ask to see. Returns 0 when every step was carried out,
// 1 when one could not be (the reason on standard error), 2 for a malformed
// command line.
#include "app/Form1.h"
#include "app/drive/DriveArguments.h"
#include "app/drive/KelvaroDriver.h"
#include "platform/framework/ProgramFolder.h"

#include <filesystem>
#include <iostream>

static void Prepare(const TDriveCommand& command) {
  if (!command.ProgramDir.empty()) SetProgramFolder(std::filesystem::absolute(command.ProgramDir).string());
  if (!command.Cwd.empty()) std::filesystem::current_path(command.Cwd);
  SetLayoutSkinFile(command.Skin);
}

int main(int argc, char** argv) {
  TDriveCommand command;
  try {
    command = ParseDriveArguments(std::vector<std::string>(argv + 1, argv + argc));
  } catch (const std::invalid_argument& e) {
    std::cerr << "kelvaro-drive: " << e.what() << '\n' << DriveUsage;
    return 2;
  }
  try {
    Prepare(command);
    TKelvaroDriver driver(std::cout);
    for (const TDriveStep& step : command.Steps) driver.Perform(step);
  } catch (const std::exception& e) {
    std::cerr << "kelvaro-drive: " << e.what() << '\n';
    return 1;
  }
  return 0;
}
