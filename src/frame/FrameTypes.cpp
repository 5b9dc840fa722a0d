/*
 * Registers name information for the frame's four stored enumerations, each listing its values in
 * declaration order.
 */
#include "frame/FrameTypes.h"

DEFINE_ENUM_INFO(TLuBorderStyle, kbsNone, kbsStandard, kbsToolWindow)
DEFINE_ENUM_INFO(TLuWindowState, kwsNormal, kwsMaximized, kwsMinimized, kwsRollup, kwsTray)
DEFINE_ENUM_INFO(TLuFormPerformance, ksfpNoBuffer, ksfpSharedBuffer, ksfpPersistentBuffer, ksfpDoubleBuffer)
DEFINE_ENUM_INFO(TLuFormDragMode, kfdmBorder, kfdmFullDrag)
