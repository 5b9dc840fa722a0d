// ESdlError: an SDL call failed. The message says what was being done and
// carries SDL's own explanation: "<action>: <SDL_GetError()>".
#pragma once

#include <stdexcept>
#include <string>

class ESdlError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

// Throws ESdlError for `action` with SDL's last error text.
[[noreturn]] void ThrowSdlError(const std::string& action);
