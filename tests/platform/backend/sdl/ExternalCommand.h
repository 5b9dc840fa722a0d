// The desktop tools the real-window tests drive the X server with (xdotool,
// a tray manager). RunCommand runs one to its end and returns what it printed
// on standard output; TBackgroundProcess keeps one running until destroyed.
// Standard error of the tools is discarded. Failing to start throws.
#pragma once

#include <string>
#include <sys/types.h>
#include <vector>

struct TCommandResult {
  int ExitStatus = -1;  // -1 when the command did not end normally
  std::string Output;
};

TCommandResult RunCommand(const std::vector<std::string>& argv);

class TBackgroundProcess {
public:
  explicit TBackgroundProcess(const std::vector<std::string>& argv);
  ~TBackgroundProcess();  // ends the process (by its id) unless it has ended, and waits for it
  TBackgroundProcess(const TBackgroundProcess&) = delete;
  TBackgroundProcess& operator=(const TBackgroundProcess&) = delete;

  bool HasEnded();

private:
  pid_t FPid;
  bool FEnded = false;
};
