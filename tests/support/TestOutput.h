// Where tests leave files for a person to look at: one folder in the build
// tree, one screenshot per test named after it (<Suite>.<Test>.png), so a
// picture is found by the name of the test that made it.
#pragma once

#include "platform/gfx/Surface.h"

#include <filesystem>

// <build>/test-output, made when missing.
std::filesystem::path TestOutputFolder();
// <build>/test-output/<Suite>.<Test>.png for the running test.
std::filesystem::path TestScreenshotPath();
// Writes `picture` to TestScreenshotPath() and returns that path.
std::filesystem::path SaveTestScreenshot(const TSurface& picture);
