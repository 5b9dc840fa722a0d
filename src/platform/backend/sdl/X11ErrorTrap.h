// TX11ErrorTrap: while it lives, X protocol errors caused by our own requests
// are counted instead of going to the handler installed before (which prints
// them or ends the process). Windows of other clients can vanish at any moment,
// so every request that names one runs inside a trap. Traps may nest.
#pragma once

struct _XDisplay;

class TX11ErrorTrap {
public:
  explicit TX11ErrorTrap(_XDisplay* display);  // waits for earlier requests first
  ~TX11ErrorTrap();                            // waits for the trapped requests
  TX11ErrorTrap(const TX11ErrorTrap&) = delete;
  TX11ErrorTrap& operator=(const TX11ErrorTrap&) = delete;

  // Waits for the requests made so far and tells whether any of them failed.
  bool Failed();

private:
  _XDisplay* FDisplay;
  unsigned long FErrorsBefore;
};
