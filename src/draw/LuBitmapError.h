// ELuBitmapError: a bitmap's pixel store or drawing surface could not be made.
#pragma once

#include "platform/framework/Exceptions.h"

class ELuBitmapError : public Exception {
public:
  using Exception::Exception;
};
