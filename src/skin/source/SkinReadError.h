// ESkinReadError: a skin that cannot be read. Its message leads from the
// outside in: "<file>: object 3: TLuBitmapObject: Error reading ...".
#pragma once

#include "platform/framework/Exceptions.h"

#include <string>

class ESkinReadError : public EReadError {
public:
  using EReadError::EReadError;
};

// Runs `read`; a toolkit error escaping it is raised again as ESkinReadError
// with "<what>: " in front, so the message says which record failed.
template <class TRead>
void ReadInContext(const std::string& what, TRead&& read) {
  try {
    read();
  } catch (const Exception& e) {
    throw ESkinReadError(what + ": " + e.what());
  }
}
