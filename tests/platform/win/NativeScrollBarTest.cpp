/*
 * Compiles the NativeScrollBar header into a test with one trivially passing case.
 */
#include "platform/win/NativeScrollBar.h"

#include <gtest/gtest.h>

TEST(NativeScrollBar, Placeholder) { SUCCEED(); }
