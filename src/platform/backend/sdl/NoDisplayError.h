// ENoDisplayError: there is no window system to show windows on (no X server
// or Wayland compositor could be reached). Its message is one line meant for
// the user; the program prints it and exits with a failure status.
#pragma once

#include <stdexcept>

class ENoDisplayError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};
