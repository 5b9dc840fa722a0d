// EImageError: what every image reader and writer throws. The message names the
// file (or the buffer's given name) and what is wrong with it, e.g.
// "play.bmp: unsupported compression 4". It belongs to the toolkit's exception
// family so that the application's error display shows its text.
#pragma once

#include "platform/framework/Exceptions.h"

#include <string>
#include <utility>

class EImageError : public Exception {
public:
  using Exception::Exception;
};

// Runs `body`; an EImageError escaping it gets `context` + ": " in front, so
// errors raised deep inside a format say which file (or frame) they belong to.
template <class TBody>
auto WithErrorContext(const std::string& context, TBody&& body) -> decltype(body()) {
  try {
    return std::forward<TBody>(body)();
  } catch (const EImageError& e) {
    throw EImageError(context + ": " + e.what());
  }
}
