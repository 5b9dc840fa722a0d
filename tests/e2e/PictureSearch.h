// Finding a known picture (a file the program shows, such as a row's play
// picture) on a screenshot, every pixel equal; alpha is not compared.
#pragma once

#include "platform/gfx/Surface.h"

#include <vector>

// The top-left corners of every place `screen` shows `picture`, row by row.
std::vector<TPoint> FindPicture(const TSurface& screen, const TSurface& picture);
