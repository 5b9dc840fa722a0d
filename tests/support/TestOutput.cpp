/*
 * Builds paths under the build tree's test-output folder, creating the folder on each call. A
 * screenshot is named after the running test's suite and name, or no-test outside any test, and
 * SaveTestScreenshot writes it there as PNG.
 */
#include "TestOutput.h"

#include "platform/image/PngFile.h"

#include <gtest/gtest.h>

#include <algorithm>

std::filesystem::path TestOutputFolder() {
  const std::filesystem::path folder = std::filesystem::path(KELVARO_BUILD_DIR) / "test-output";
  std::filesystem::create_directories(folder);
  return folder;
}

std::filesystem::path TestScreenshotPath() {
  const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string name = test ? std::string(test->test_suite_name()) + "." + test->name() : "no-test";
  // Parameterised tests have slashes in their names.
  std::replace(name.begin(), name.end(), '/', '_');
  return TestOutputFolder() / (name + ".png");
}

std::filesystem::path SaveTestScreenshot(const TSurface& picture) {
  const std::filesystem::path path = TestScreenshotPath();
  SavePngFile(path, picture);
  return path;
}
