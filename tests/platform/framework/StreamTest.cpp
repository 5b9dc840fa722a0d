/*
 * Exercises the stream classes through their public calls: TMemoryStream as a growable byte buffer
 * with a position, TStringStream as the same over text, and TFileStream over real files in the
 * temp directory. Each test writes, seeks and reads, then checks Size, Position, the bytes that
 * come back and the exceptions thrown for short reads, negative seeks or sizes, and files that
 * cannot be opened or created.
 */
#include "platform/framework/Stream.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <string>

namespace {

// The process id goes into the file name so that test processes running at the same time never
// share or delete each other's files.
std::filesystem::path TempPath(const std::string& name) {
  return std::filesystem::temp_directory_path() / ("kelvaro_stream_" + std::to_string(::getpid()) + "_" + name);
}

}  // namespace

TEST(MemoryStreamTest, WritesReadsAndSeeks) {
  TMemoryStream stream;
  stream.WriteBuffer("abcdef", 6);
  EXPECT_EQ(stream.Size(), 6);
  EXPECT_EQ(stream.Position(), 6);
  // Seek returns the new position: -2 from the end of six bytes lands at 4, and reading two bytes
  // there gives the last two.
  EXPECT_EQ(stream.Seek(-2, soEnd), 4);
  char tail[2];
  stream.ReadBuffer(tail, 2);
  EXPECT_EQ(std::string(tail, 2), "ef");
  // The read left the position at 6, so moving back 3 from the current position gives 3, with 3
  // bytes remaining.
  EXPECT_EQ(stream.Seek(-3, soCurrent), 3);
  EXPECT_EQ(stream.Remaining(), 3);
  char rest[8];
  // Read, unlike ReadBuffer, reports how many bytes it got instead of throwing: 3 of the 8 asked
  // for, then 0 at the end.
  EXPECT_EQ(stream.Read(rest, 8), 3);
  EXPECT_EQ(stream.Read(rest, 8), 0);
}

TEST(MemoryStreamTest, WritingPastTheEndFillsTheGapWithZeros) {
  TMemoryStream stream;
  // The position may lie beyond Size; writing at 3 grows the stream to 4, and the three skipped
  // bytes read as zero.
  stream.SetPosition(3);
  stream.WriteBuffer("x", 1);
  ASSERT_EQ(stream.Size(), 4);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(stream.Memory()), 4), std::string("\0\0\0x", 4));
}

TEST(MemoryStreamTest, ShortReadsAndBadSeeksFailClearly) {
  TMemoryStream stream;
  stream.WriteBuffer("ab", 2);
  stream.SetPosition(0);
  char buffer[4];
  try {
    stream.ReadBuffer(buffer, 3);
    FAIL() << "a short read must throw";
  } catch (const EReadError& error) {
    EXPECT_STREQ(error.what(), "Stream read error");
  }
  // A negative count is refused in the same way as a short read.
  EXPECT_THROW(stream.ReadBuffer(buffer, -1), EReadError);
  EXPECT_THROW(stream.Seek(-1, soBeginning), EStreamError);
  EXPECT_THROW(stream.SetSize(-1), EStreamError);
}

TEST(MemoryStreamTest, SetSizeTruncatesAndKeepsThePositionInside) {
  TMemoryStream stream;
  stream.WriteBuffer("abcdef", 6);
  // Truncating below the position pulls the position back to the new end, 2.
  stream.SetSize(2);
  EXPECT_EQ(stream.Size(), 2);
  EXPECT_EQ(stream.Position(), 2);
  stream.Clear();
  EXPECT_EQ(stream.Size(), 0);
  EXPECT_EQ(stream.Position(), 0);
}

TEST(MemoryStreamTest, CopyFromZeroCopiesTheWholeSource) {
  TStringStream source("hello");
  source.SetPosition(3);
  TMemoryStream target;
  // A count of 0 copies the whole source from its start, ignoring the position 3 it was left at,
  // so all 5 bytes arrive.
  EXPECT_EQ(target.CopyFrom(source, 0), 5);
  TStringStream partial("hello");
  partial.SetPosition(1);
  TStringStream middle;
  // A nonzero count copies from the current position: three bytes starting at position 1.
  EXPECT_EQ(middle.CopyFrom(partial, 3), 3);
  EXPECT_EQ(middle.DataString(), "ell");
  // partial now sits at 4 with one byte left, so asking for 5 throws.
  EXPECT_THROW(middle.CopyFrom(partial, 5), EReadError);
}

TEST(StringStreamTest, StartsAtTheBeginningOfItsText) {
  TStringStream stream("text");
  EXPECT_EQ(stream.Position(), 0);
  EXPECT_EQ(stream.Size(), 4);
  stream.Seek(0, soEnd);
  stream.WriteBuffer("!", 1);
  EXPECT_EQ(stream.DataString(), "text!");
}

TEST(FileStreamTest, CreatesWritesAndReadsBack) {
  auto path = TempPath("roundtrip");
  {
    TFileStream file(path, fmCreate);
    file.WriteBuffer("0123456789", 10);
    // SetSize truncates the file on disk, which the reload below confirms.
    file.SetSize(8);
    EXPECT_EQ(file.Size(), 8);
  }
  TMemoryStream copy;
  copy.LoadFromFile(path);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(copy.Memory()), size_t(copy.Size())), "01234567");
  TFileStream file(path, fmOpenRead);
  file.Seek(-3, soEnd);
  char tail[3];
  file.ReadBuffer(tail, 3);
  EXPECT_EQ(std::string(tail, 3), "567");
  // The tail read left the position at the end, so even one more byte throws.
  EXPECT_THROW(file.ReadBuffer(tail, 1), EReadError);
  std::filesystem::remove(path);
}

TEST(FileStreamTest, ErrorsNameTheFile) {
  // The parent folder does not exist, so both opening and creating must fail.
  auto missing = TempPath("missing") / "nowhere.bin";
  try {
    TFileStream file(missing, fmOpenRead);
    FAIL() << "opening a missing file must throw";
  } catch (const EFOpenError& error) {
    EXPECT_NE(std::string(error.what()).find(missing.string()), std::string::npos) << error.what();
  }
  try {
    TFileStream file(missing, fmCreate);
    FAIL() << "creating in a missing folder must throw";
  } catch (const EFCreateError& error) {
    EXPECT_NE(std::string(error.what()).find(missing.string()), std::string::npos) << error.what();
  }
}

TEST(FileStreamTest, SaveToFileAndLoadFromFileAgree) {
  auto path = TempPath("save");
  TStringStream text("saved bytes");
  text.SaveToFile(path);
  TMemoryStream loaded;
  loaded.LoadFromFile(path);
  EXPECT_EQ(loaded.Bytes(), text.Bytes());
  std::filesystem::remove(path);
}
