/*
 * Answers the program folder from the override when one is set, else from the executable's own
 * path read through /proc/self/exe, worked out again on each call.
 */
#include "platform/framework/ProgramFolder.h"

#include "platform/framework/Exceptions.h"

#include <filesystem>

static std::string GProgramFolder;

static std::string ExecutableFolder() {
  std::error_code error;
  const std::string executable = std::filesystem::read_symlink("/proc/self/exe", error).string();
  if (error) throw Exception("Cannot find the program's own file: " + error.message());
  // The trailing slash is kept: "/opt/app/game" gives "/opt/app/".
  return executable.substr(0, executable.rfind('/') + 1);
}

std::string ProgramFolder() { return GProgramFolder.empty() ? ExecutableFolder() : GProgramFolder; }

void SetProgramFolder(const std::string& folder) {
  GProgramFolder = folder;
  // Appends the separator, so "/data" is stored as "/data/"; an empty text stays empty.
  if (!GProgramFolder.empty() && GProgramFolder.back() != '/') GProgramFolder += '/';
}
