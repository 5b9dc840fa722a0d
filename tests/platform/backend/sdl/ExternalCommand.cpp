/*
 * Runs external programs for the tests with posix_spawnp. RunCommand spawns one with standard
 * output on a pipe, reads the pipe to its end and only then reaps the child for its exit status,
 * so large output cannot fill the pipe and stall both sides. TBackgroundProcess spawns one with
 * output discarded and reaps it in HasEnded or, after SIGTERM, in its destructor.
 */
#include "ExternalCommand.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <spawn.h>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

// Passed to posix_spawnp so each child gets this process's environment.
extern char** environ;

namespace {

// Starts argv[0] from PATH with standard output going to `outputFd` (or
// nowhere when it is -1) and standard error to nowhere.
pid_t Spawn(const std::vector<std::string>& argv, int outputFd) {
  std::vector<char*> args;
  // The pointers point into argv's strings, so argv must outlive the spawn; the list ends with the
  // null that exec-style calls require.
  for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
  args.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (outputFd >= 0)
    posix_spawn_file_actions_adddup2(&actions, outputFd, STDOUT_FILENO);
  else
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  // posix_spawnp searches PATH for argv[0] and returns its error instead of setting errno.
  int error = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (error != 0) throw std::runtime_error("Cannot start " + argv[0]);
  return pid;
}

int WaitFor(pid_t pid) {
  int status = 0;
  // Retried when a signal interrupts the wait; any other failure gives -1, the same as an abnormal
  // end.
  while (waitpid(pid, &status, 0) < 0)
    if (errno != EINTR) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

TCommandResult RunCommand(const std::vector<std::string>& argv) {
  int pipeFds[2];
  // O_CLOEXEC keeps both pipe ends out of the child; only the dup2 copy on its standard output
  // survives exec, since dup2 clears that flag on the new descriptor.
  if (pipe2(pipeFds, O_CLOEXEC) != 0) throw std::runtime_error("Cannot make a pipe for " + argv[0]);
  pid_t pid;
  try {
    pid = Spawn(argv, pipeFds[1]);
  } catch (...) {
    close(pipeFds[0]);
    close(pipeFds[1]);
    throw;
  }
  // With the parent's write end closed, the child is the only writer, so read returns 0 once the
  // child closes its output or exits.
  close(pipeFds[1]);
  TCommandResult result;
  char buffer[4096];
  for (ssize_t n; (n = read(pipeFds[0], buffer, sizeof buffer)) != 0;) {
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) break;
    result.Output.append(buffer, size_t(n));
  }
  close(pipeFds[0]);
  result.ExitStatus = WaitFor(pid);
  return result;
}

TBackgroundProcess::TBackgroundProcess(const std::vector<std::string>& argv) : FPid(Spawn(argv, -1)) {}

TBackgroundProcess::~TBackgroundProcess() {
  if (HasEnded()) return;
  kill(FPid, SIGTERM);
  WaitFor(FPid);
}

bool TBackgroundProcess::HasEnded() {
  // A reaped child cannot be waited for again, so the result is kept once it is true.
  if (!FEnded) FEnded = waitpid(FPid, nullptr, WNOHANG) == FPid;
  return FEnded;
}
