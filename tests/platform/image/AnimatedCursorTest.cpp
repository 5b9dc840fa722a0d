/*
 * Checks ReadAnimatedCursor and WriteAnimatedCursor. The tests round-trip a written cursor, read
 * hand-built RIFF ACON files from BuildAcon, fill in a default rate and sequence, pick an image
 * size from frames holding several, read a plain cursor file as one frame, and refuse inconsistent
 * files in both directions. Frame and CursorData make patterned frames from a seed so frames
 * differ. TAconFixture describes a file's chunks, and an unset optional chunk is left out of the
 * file.
 */
#include "ImageFixtures.h"

#include "platform/image/AnimatedCursor.h"
#include "platform/image/ByteWriter.h"
#include "platform/image/IconFile.h"
#include "platform/image/ImageError.h"
#include "platform/image/RiffChunks.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

TIconImage Frame(uint32_t seed, TPoint hotSpot, int size = 32) {
  return {PatternSurface(size, size, seed), hotSpot};
}

TAnimatedCursor ThreeFrameCursor() {
  // Three frames and four steps, with frame 1 shown twice and one rate for each step.
  return {{Frame(1, {0, 0}), Frame(2, {16, 16}), Frame(3, {31, 2})}, {5, 10, 15, 20}, {0, 1, 2, 1}};
}

TEST(AnimatedCursor, RoundTripKeepsFramesRatesSequenceAndHotSpots) {
  const TAnimatedCursor original = ThreeFrameCursor();
  const TAnimatedCursor back = ReadAnimatedCursor(WriteAnimatedCursor(original));
  EXPECT_EQ(back.Rates, original.Rates);
  EXPECT_EQ(back.Sequence, original.Sequence);
  // The ASSERT stops the test before indexing if the frame counts differ.
  ASSERT_EQ(back.Frames.size(), original.Frames.size());
  for (size_t i = 0; i < back.Frames.size(); ++i) {
    EXPECT_EQ(back.Frames[i].HotSpot, original.Frames[i].HotSpot) << "frame " << i;
    EXPECT_EQ(PixelsOf(back.Frames[i].Pixels), PixelsOf(original.Frames[i].Pixels)) << "frame " << i;
  }
}

// A hand-made ACON file; absent chunks are left out.
struct TAconFixture {
  uint32_t Frames = 0;
  uint32_t Steps = 0;
  uint32_t DisplayRate = 0;
  std::optional<std::vector<uint32_t>> Rates;
  std::optional<std::vector<uint32_t>> Sequence;
  std::vector<std::vector<uint8_t>> Icons;
};

// The layout is RIFF "ACON", then an INFO list, anih, optional rate and seq chunks, and a fram
// list holding one icon chunk per frame.
std::vector<uint8_t> BuildAcon(const TAconFixture& f) {
  TByteWriter out;
  const auto values = [&](const std::vector<uint32_t>& v) {
    for (uint32_t x : v) out.WriteU32(x);
  };
  WriteRiffChunk(out, "RIFF", [&] {
    out.WriteTag("ACON");
    WriteRiffChunk(out, "LIST", [&] {  // an info list before the header, to be skipped
      out.WriteTag("INFO");
      WriteRiffChunk(out, "INAM", [&] { out.WriteTag("drum!"); });
    });
    WriteRiffChunk(out, "anih", [&] {
      // The leading 36 is the size of these nine 32-bit values in bytes. The frame count, step
      // count and display rate go in the second, third and eighth places.
      values({36, f.Frames, f.Steps, 0, 0, 0, 0, f.DisplayRate, 1});
    });
    if (f.Rates) WriteRiffChunk(out, "rate", [&] { values(*f.Rates); });
    if (f.Sequence) WriteRiffChunk(out, "seq ", [&] { values(*f.Sequence); });
    WriteRiffChunk(out, "LIST", [&] {
      out.WriteTag("fram");
      for (const std::vector<uint8_t>& icon : f.Icons) WriteRiffChunk(out, "icon", [&] { out.WriteBytes(icon); });
    });
  });
  return out.Take();
}

std::vector<uint8_t> CursorData(uint32_t seed, TPoint hotSpot) {
  // A one-image cursor file carrying the given hot spot.
  return WriteIconFile({TIconKind::Cursor, {Frame(seed, hotSpot)}});
}

TEST(AnimatedCursor, WithoutRateAndSequenceEveryFrameShowsInOrderAtTheHeaderRate) {
  const TAnimatedCursor c = ReadAnimatedCursor(
      BuildAcon({.Frames = 2, .Steps = 2, .DisplayRate = 7, .Icons = {CursorData(1, {1, 1}), CursorData(2, {2, 2})}}));
  // With no rate chunk each step takes the header rate of 7, and with no seq chunk step i shows
  // frame i.
  EXPECT_EQ(c.Rates, (std::vector<uint32_t>{7, 7}));
  EXPECT_EQ(c.Sequence, (std::vector<uint32_t>{0, 1}));
  ASSERT_EQ(c.Frames.size(), 2u);
  EXPECT_EQ(c.Frames[1].HotSpot, (TPoint{2, 2}));
}

TEST(AnimatedCursor, FramesWithSeveralImagesAreReadAtTheWantedSize) {
  const std::vector<uint8_t> frame =
      WriteIconFile({TIconKind::Cursor, {Frame(1, {1, 1}, 16), Frame(2, {2, 2}, 32), Frame(3, {3, 3}, 48)}});
  const std::vector<uint8_t> file = BuildAcon({.Frames = 1, .Steps = 1, .DisplayRate = 1, .Icons = {frame}});
  // By default the 32-pixel image is chosen, hot spot (2, 2); asking for 48 by 48 picks the third
  // image.
  EXPECT_EQ(ReadAnimatedCursor(file).Frames[0].HotSpot, (TPoint{2, 2}));
  EXPECT_EQ(ReadAnimatedCursor(file, {48, 48}).Frames[0].HotSpot, (TPoint{3, 3}));
}

TEST(AnimatedCursor, PlainCursorFileReadsAsOneStillFrame) {
  const TAnimatedCursor c = ReadAnimatedCursor(CursorData(1, {4, 5}));
  ASSERT_EQ(c.Frames.size(), 1u);
  EXPECT_EQ(c.Frames[0].HotSpot, (TPoint{4, 5}));
  // A plain cursor is one step showing frame 0 with rate 0.
  EXPECT_EQ(c.Sequence, (std::vector<uint32_t>{0}));
  EXPECT_EQ(c.Rates, (std::vector<uint32_t>{0}));
}

TEST(AnimatedCursor, InconsistentFilesAreRefusedWithTheReason) {
  const std::vector<std::vector<uint8_t>> two = {CursorData(1, {}), CursorData(2, {})};
  struct TCase {
    const char* Name;
    TAconFixture File;
    const char* Message;
  };
  // The cases are a sequence naming frame 2 of two frames, three frames declared but two given,
  // one rate for two steps, three steps over two frames with no sequence, zero steps, and icon
  // bytes that are not an icon file.
  const TCase cases[] = {
      {"step shows a missing frame", {.Frames = 2, .Steps = 2, .Sequence = {{0, 2}}, .Icons = two}, "shows frame 2"},
      {"fewer frames than declared", {.Frames = 3, .Steps = 3, .Icons = two}, "declares 3 frames"},
      {"rate chunk too short", {.Frames = 2, .Steps = 2, .Rates = {{1}}, .Icons = two}, "fewer than 2 steps"},
      {"steps without a sequence", {.Frames = 2, .Steps = 3, .Icons = two}, "no sequence"},
      {"no steps", {.Frames = 2, .Steps = 0, .Icons = two}, "no steps"},
      {"frame is not a cursor", {.Frames = 1, .Steps = 1, .Icons = {{1, 2, 3, 4, 5, 6}}}, "frame 0: not an icon"},
  };
  for (const TCase& c : cases) {
    try {
      ReadAnimatedCursor(BuildAcon(c.File));
      ADD_FAILURE() << c.Name << ": no error";
    } catch (const EImageError& e) {
      // Only part of the message is matched, so the wording around it may change.
      EXPECT_NE(std::string(e.what()).find(c.Message), std::string::npos) << c.Name << ": " << e.what();
    }
  }
}

TEST(AnimatedCursor, MissingHeaderAndForeignFilesAreRefused) {
  TByteWriter out;
  // A RIFF ACON file with no anih chunk.
  WriteRiffChunk(out, "RIFF", [&] { out.WriteTag("ACON"); });
  EXPECT_THROW(ReadAnimatedCursor(out.Take()), EImageError);
  // The size field of 4 covers only the WAVE form type, so the file is well formed RIFF but not
  // ACON.
  const std::vector<uint8_t> wave = {'R', 'I', 'F', 'F', 4, 0, 0, 0, 'W', 'A', 'V', 'E'};
  EXPECT_THROW(ReadAnimatedCursor(wave), EImageError);
}

TEST(AnimatedCursor, WriterRefusesInconsistentCursors) {
  TAnimatedCursor c = ThreeFrameCursor();
  // A step naming frame 3 of three, then one rate short of the four steps, then a cursor with no
  // steps at all.
  c.Sequence.back() = 3;
  EXPECT_THROW(WriteAnimatedCursor(c), EImageError);
  c = ThreeFrameCursor();
  c.Rates.pop_back();
  EXPECT_THROW(WriteAnimatedCursor(c), EImageError);
  EXPECT_THROW(WriteAnimatedCursor({}), EImageError);
}

}  // namespace
