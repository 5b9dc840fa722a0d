// EDatabaseError: every failure of the database layer (a connection that
// cannot be opened, a query that cannot be prepared or run, a field that is not
// there), with a message naming the file, the statement or the field concerned.
#pragma once

#include "platform/framework/Exceptions.h"

class EDatabaseError : public Exception {
public:
  using Exception::Exception;
};
