/*
 * Counts X errors in a counter shared by the whole process while at least one trap exists. Only
 * the outermost trap installs the counting handler and puts the earlier handler back.
 */
#include "platform/backend/sdl/X11ErrorTrap.h"

#include <X11/Xlib.h>

namespace {

// Xlib has one error handler per process; everything runs on one thread.
XErrorHandler GOuterHandler = nullptr;
int GDepth = 0;
unsigned long GErrorCount = 0;

int CountError(Display*, XErrorEvent*) {
  ++GErrorCount;
  return 0;
}

}  // namespace

TX11ErrorTrap::TX11ErrorTrap(_XDisplay* display) : FDisplay(display) {
  // Syncing before the baseline is taken keeps errors from earlier requests out of this trap's
  // count.
  XSync(FDisplay, False);
  if (GDepth++ == 0) GOuterHandler = XSetErrorHandler(CountError);
  FErrorsBefore = GErrorCount;
}

TX11ErrorTrap::~TX11ErrorTrap() {
  XSync(FDisplay, False);
  // Because the counter is shared, an error inside a nested trap also makes the enclosing trap's
  // Failed return true.
  if (--GDepth == 0) XSetErrorHandler(GOuterHandler);
}

bool TX11ErrorTrap::Failed() {
  XSync(FDisplay, False);
  return GErrorCount != FErrorsBefore;
}
