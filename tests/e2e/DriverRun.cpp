/*
 * Runs the program named by KELVARO_DRIVE as a child process with the given arguments. It reads
 * the child's standard output through a pipe and its standard error from a temporary file.
 * SplitBlocks cuts the output into named blocks, and Block picks one of them by name. The exit
 * code is the child's own, or 128 plus the signal number when a signal ended it, so SIGSEGV (11)
 * gives 139.
 */
#include "DriverRun.h"

#include <cstdio>
#include <fcntl.h>
#include <sstream>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

const std::vector<std::string>& TDriveOutput::Block(const std::string& what, int n) const {
  // n counts down only on a matching name, so n = 1 returns the second block of that name.
  for (const auto& [name, lines] : Blocks)
    if (name == what && n-- == 0) return lines;
  throw std::out_of_range("kelvaro-drive printed no block \"" + what + "\"; its errors: " + Errors);
}

static std::string ReadAll(int fd) {
  std::string text;
  char buffer[4096];
  for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;) text.append(buffer, size_t(n));
  return text;
}

// Lines before the first "== " header are dropped. A header with no lines after it stays as an
// empty block, which tests check with IsEmpty.
static std::vector<std::pair<std::string, std::vector<std::string>>> SplitBlocks(const std::string& text) {
  std::vector<std::pair<std::string, std::vector<std::string>>> blocks;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    if (line.starts_with("== "))
      blocks.push_back({line.substr(3), {}});
    else if (!blocks.empty())
      blocks.back().second.push_back(line);
  }
  return blocks;
}

// Standard error goes to a file, so that a long complaint cannot stall the
// child while the parent reads standard output.
TDriveOutput RunDriver(const std::vector<std::string>& arguments) {
  char errorFile[] = "/tmp/kelvaro-drive-errors-XXXXXX";
  const int errors = mkstemp(errorFile);
  int output[2];
  if (errors < 0 || pipe(output) != 0) throw std::runtime_error("cannot make the driver's outputs");
  const pid_t child = fork();
  if (child == 0) {
    dup2(output[1], STDOUT_FILENO);
    dup2(errors, STDERR_FILENO);
    close(output[0]);
    std::vector<char*> argv{const_cast<char*>(KELVARO_DRIVE)};
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    execv(KELVARO_DRIVE, argv.data());
    _exit(127);
  }
  // The parent's copy of the write end must be closed, or ReadAll would never see end of file on
  // the pipe.
  close(output[1]);
  TDriveOutput result;
  result.Blocks = SplitBlocks(ReadAll(output[0]));
  close(output[0]);
  int status = 0;
  waitpid(child, &status, 0);
  result.ExitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  // The child wrote through a duplicate of this descriptor, which shares its file offset, so the
  // offset must go back to the start before reading.
  lseek(errors, 0, SEEK_SET);
  result.Errors = ReadAll(errors);
  close(errors);
  unlink(errorFile);
  return result;
}
