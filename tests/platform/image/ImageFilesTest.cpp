/*
 * Checks the file-level load and save functions for BMP, PNG, icon/cursor and animated cursor
 * against a temporary folder. It also checks that file errors read as the path, ": " and a reason.
 * The fixture creates the folder before each test and removes it with everything in it afterwards.
 */
#include "ImageFixtures.h"

#include "platform/image/AnimatedCursor.h"
#include "platform/image/BmpFile.h"
#include "platform/image/FileBytes.h"
#include "platform/image/IconFile.h"
#include "platform/image/ImageError.h"
#include "platform/image/PngFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

namespace {

class ImageFiles : public testing::Test {
protected:
  void SetUp() override {
    // The process id in the name keeps concurrent runs of the test binary from sharing or deleting
    // each other's folder.
    FDir = std::filesystem::temp_directory_path() / ("kelvaro_image_" + std::to_string(getpid()));
    std::filesystem::create_directories(FDir);
  }
  void TearDown() override { std::filesystem::remove_all(FDir); }

  std::filesystem::path FDir;
};

TEST_F(ImageFiles, EachFormatSavesAndLoadsThroughFiles) {
  const TSurface pixels = PatternSurface(6, 4, 11);
  SaveBmpFile(FDir / "a.bmp", pixels);
  EXPECT_EQ(PixelsOf(LoadBmpFile(FDir / "a.bmp")), PixelsOf(pixels));
  SavePngFile(FDir / "a.png", pixels);
  EXPECT_EQ(PixelsOf(LoadPngFile(FDir / "a.png")), PixelsOf(pixels));
  SaveIconFile(FDir / "a.cur", {TIconKind::Cursor, {{pixels, {3, 1}}}});
  EXPECT_EQ(LoadIconFile(FDir / "a.cur").Images.at(0).HotSpot, (TPoint{3, 1}));
  // A one-frame animated cursor; the test only reads back its Rates field, which must still hold
  // the single value 9.
  SaveAnimatedCursorFile(FDir / "a.ani", {{{pixels, {2, 2}}}, {9}, {0}});
  EXPECT_EQ(LoadAnimatedCursorFile(FDir / "a.ani").Rates, (std::vector<uint32_t>{9}));
}

TEST_F(ImageFiles, ErrorsNameTheFile) {
  // Turns an outcome into text, either the exception's what() or "no error", so a wrong or missing
  // error shows up as a string mismatch.
  const auto messageOf = [](auto load) {
    try {
      load();
    } catch (const EImageError& e) {
      return std::string(e.what());
    }
    return std::string("no error");
  };
  const std::filesystem::path missing = FDir / "missing.bmp";
  EXPECT_EQ(messageOf([&] { LoadBmpFile(missing); }), missing.string() + ": no such file");
  EXPECT_EQ(messageOf([&] { LoadBmpFile(FDir); }), FDir.string() + ": not a regular file");

  const std::filesystem::path text = FDir / "drum.ani";
  const std::vector<uint8_t> words = {'h', 'e', 'l', 'l', 'o'};
  // Five ASCII bytes that no reader accepts; the same file read as two formats must give each
  // format's own complaint.
  WriteFileBytes(text, words);
  EXPECT_EQ(messageOf([&] { LoadAnimatedCursorFile(text); }), text.string() + ": not a cursor file");
  EXPECT_EQ(messageOf([&] { LoadBmpFile(text); }), text.string() + ": not a bitmap file");
  // The folder "none" does not exist, so saving fails. The reason must start right after the path
  // and ": ", hence the expected position path length + 2.
  EXPECT_EQ(messageOf([&] { SavePngFile(FDir / "none" / "x.png", PatternSurface(1, 1, 1)); }).find("cannot create"),
            (FDir / "none" / "x.png").string().size() + 2);
}

}  // namespace
