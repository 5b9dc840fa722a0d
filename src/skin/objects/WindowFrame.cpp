/*
 * Type information naming the seven TLuBorderIcon values.
 */
#include "skin/objects/WindowFrame.h"

DEFINE_ENUM_INFO(TLuBorderIcon, kbiClose, kbiSystemMenu, kbiMinimize, kbiMaximize, kbiHelp, kbiRollup, kbiTray)
