/*
 * Duplicates descriptor 2 and points it at /dev/null; the destructor restores the saved copy.
 * Standard error is flushed before each switch, so buffered text reaches the right target.
 */
#include "platform/media/QuietStderr.h"

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

TQuietStderr::TQuietStderr() : FSavedStderr(dup(STDERR_FILENO)) {
  std::fflush(stderr);
  const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
  if (nowhere >= 0) {
    dup2(nowhere, STDERR_FILENO);
    close(nowhere);
  }
}

TQuietStderr::~TQuietStderr() {
  if (FSavedStderr < 0) return;
  std::fflush(stderr);
  dup2(FSavedStderr, STDERR_FILENO);
  close(FSavedStderr);
}
