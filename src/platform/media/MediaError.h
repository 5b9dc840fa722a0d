// EMediaError: a sound file that cannot be opened or played, or a media
// command given out of turn; the message names the file and the reason.
#pragma once

#include "platform/framework/Exceptions.h"

class EMediaError : public Exception {
public:
  using Exception::Exception;
};
