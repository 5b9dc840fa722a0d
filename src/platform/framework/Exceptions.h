// The toolkit's exception hierarchy. Every error carries a message text
// (what()); catch sites pick the family they can handle: stream and filer
// errors while loading, parser errors for the text form of property streams.
#pragma once

#include <stdexcept>
#include <string>

class Exception : public std::runtime_error {
public:
  explicit Exception(const std::string& message) : std::runtime_error(message) {}
};

// Streams: a short read or write, a file that cannot be opened or created.
class EStreamError : public Exception {
public:
  using Exception::Exception;
};
class EReadError : public EStreamError {
public:
  using EStreamError::EStreamError;
};
class EWriteError : public EStreamError {
public:
  using EStreamError::EStreamError;
};
class EFOpenError : public EStreamError {
public:
  using EStreamError::EStreamError;
};
class EFCreateError : public EStreamError {
public:
  using EStreamError::EStreamError;
};

// Component streaming: malformed property streams and properties that do not fit.
class EFilerError : public EStreamError {
public:
  using EStreamError::EStreamError;
};
class EClassNotFound : public EFilerError {
public:
  using EFilerError::EFilerError;
};

// The text form of property streams: "<message> on line <n>".
class EParserError : public Exception {
public:
  using Exception::Exception;
};

// Components: duplicate or malformed names, unknown components.
class EComponentError : public Exception {
public:
  using Exception::Exception;
};

// Conversions that cannot represent a value (e.g. a property of the wrong type).
class EConvertError : public Exception {
public:
  using Exception::Exception;
};
