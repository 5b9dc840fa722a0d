// TQuietStderr: while it lives, whatever the process writes to standard error
// goes nowhere. Sound libraries probe for hardware noisily (ALSA prints a dozen
// lines when a machine has no sound card); the caller reports one clear line
// of its own instead.
#pragma once

class TQuietStderr {
public:
  TQuietStderr();
  ~TQuietStderr();
  TQuietStderr(const TQuietStderr&) = delete;
  TQuietStderr& operator=(const TQuietStderr&) = delete;

private:
  int FSavedStderr;
};
