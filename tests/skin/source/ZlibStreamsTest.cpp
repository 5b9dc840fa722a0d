// The zlib streams: round trips, the header each level writes, the 8192-byte
// blocks, and the errors for misuse and damaged data.
#include "skin/source/ZlibStreams.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Bytes that compress somewhat but not to nothing.
std::string SampleData(size_t size) {
  // Every seventh byte comes from the high bits of a linear congruential generator, and the rest
  // cycle through 13 letters. So the data has repeats to compress and noise that keeps it from
  // shrinking to almost nothing.
  std::string data(size, '\0');
  uint32_t state = 12345;
  for (size_t i = 0; i < size; ++i) {
    state = state * 1103515245 + 12345;
    data[i] = char(i % 7 == 0 ? (state >> 16) : 'a' + i % 13);
  }
  return data;
}

// Finish is called before the target is read; the tests rely on it to flush whatever the
// compressor still holds.
std::string Compress(const std::string& data, TCompressionLevel level) {
  TStringStream target;
  TCompressionStream compressor(level, target);
  compressor.WriteBuffer(data.data(), int64_t(data.size()));
  compressor.Finish();
  return target.DataString();
}

// A target that remembers the size of every write it receives.
class TWriteLog : public TMemoryStream {
public:
  // Logs each write's byte count before storing the bytes, so a test can see how the compressor
  // hands over its output.
  int64_t Write(const void* buffer, int64_t count) override {
    Sizes.push_back(count);
    return TMemoryStream::Write(buffer, count);
  }
  std::vector<int64_t> Sizes;
};

}  // namespace

// Each level must give back exactly the input. Its header starts with 0x78, which in the zlib
// format means deflate with a 32 KB window; clNone and clFastest share the second byte 0x01.
TEST(ZlibStreamsTest, EveryLevelRoundTripsAndWritesItsHeader) {
  const std::string data = SampleData(100000);
  struct TCase {
    TCompressionLevel Level;
    uint8_t Second;  // the second header byte names the level
  };
  for (const TCase& c : {TCase{TCompressionLevel::clNone, 0x01}, TCase{TCompressionLevel::clFastest, 0x01},
                         TCase{TCompressionLevel::clDefault, 0x9C}, TCase{TCompressionLevel::clMax, 0xDA}}) {
    SCOPED_TRACE(int(c.Level));
    const std::string packed = Compress(data, c.Level);
    ASSERT_GE(packed.size(), 2u);
    EXPECT_EQ(uint8_t(packed[0]), 0x78);
    EXPECT_EQ(uint8_t(packed[1]), c.Second);
    TStringStream source(packed);
    TDecompressionStream inflater(source);
    // The buffer is 10 bytes too long, so Read must return the real length when it reaches the end
    // of the stream.
    std::string unpacked(data.size() + 10, '\0');
    EXPECT_EQ(inflater.Read(unpacked.data(), int64_t(unpacked.size())), int64_t(data.size()));
    unpacked.resize(data.size());
    EXPECT_EQ(unpacked, data);
    EXPECT_TRUE(inflater.Finished());
  }
}

// With clNone, 200000 bytes are stored uncompressed, giving about 25 blocks; every write but the
// last must be exactly 8192 bytes.
TEST(ZlibStreamsTest, CompressedDataLeavesInWholeBlocksOf8192Bytes) {
  const std::string data = SampleData(200000);
  TWriteLog target;
  TCompressionStream compressor(TCompressionLevel::clNone, target);
  compressor.WriteBuffer(data.data(), int64_t(data.size()));
  compressor.Finish();
  ASSERT_GE(target.Sizes.size(), 3u);
  for (size_t i = 0; i + 1 < target.Sizes.size(); ++i) EXPECT_EQ(target.Sizes[i], 8192) << i;
  EXPECT_LE(target.Sizes.back(), 8192);
}

TEST(ZlibStreamsTest, ReadsCanComeInAnySizes) {
  const std::string data = SampleData(30000);
  TStringStream source(Compress(data, TCompressionLevel::clMax));
  TDecompressionStream inflater(source);
  std::string unpacked;
  // Steps run 1, 4, 13, 40, 121 and so on, so reads start tiny and cross internal buffer edges. An
  // empty read ends the loop, so a short stream cannot keep it spinning.
  for (int64_t step = 1; unpacked.size() < data.size(); step = step * 3 + 1) {
    std::string piece(size_t(step), '\0');
    piece.resize(size_t(inflater.Read(piece.data(), step)));
    unpacked += piece;
    if (piece.empty()) break;
  }
  EXPECT_EQ(unpacked, data);
  // Position counts decompressed bytes, not the bytes taken from the source.
  EXPECT_EQ(inflater.Position(), int64_t(data.size()));
}

// Reading a compressor and writing a decompressor each throw their own error type with the same
// message; seeking a decompressor throws EZlibError.
TEST(ZlibStreamsTest, TheWrongDirectionIsAnInvalidStreamOperation) {
  TStringStream target;
  TCompressionStream compressor(TCompressionLevel::clFastest, target);
  char byte = 0;
  try {
    compressor.Read(&byte, 1);
    FAIL() << "a compression stream was read";
  } catch (const ECompressionError& e) {
    EXPECT_STREQ(e.what(), "Invalid stream operation");
  }
  TStringStream source(Compress("abc", TCompressionLevel::clFastest));
  TDecompressionStream inflater(source);
  try {
    inflater.Write(&byte, 1);
    FAIL() << "a decompression stream was written";
  } catch (const EDecompressionError& e) {
    EXPECT_STREQ(e.what(), "Invalid stream operation");
  }
  EXPECT_THROW(inflater.Seek(0, soEnd), EZlibError);
}

TEST(ZlibStreamsTest, DamagedDataFailsAndCutDataEndsUnfinished) {
  const std::string data = SampleData(20000);
  std::string damaged = Compress(data, TCompressionLevel::clMax);
  // A first byte of 0x13 is not a valid zlib header, so the first Read throws. A stream cut in
  // half instead reads short and reports not Finished, without throwing.
  damaged[0] = 0x13;  // no zlib header
  TStringStream damagedSource(damaged);
  TDecompressionStream damagedInflater(damagedSource);
  std::string unpacked(data.size(), '\0');
  EXPECT_THROW(damagedInflater.Read(unpacked.data(), int64_t(unpacked.size())), EDecompressionError);

  const std::string whole = Compress(data, TCompressionLevel::clMax);
  TStringStream cutSource(whole.substr(0, whole.size() / 2));
  TDecompressionStream cutInflater(cutSource);
  EXPECT_LT(cutInflater.Read(unpacked.data(), int64_t(unpacked.size())), int64_t(data.size()));
  EXPECT_FALSE(cutInflater.Finished());
}
