/*
 * Builds 16-bit PCM WAV files in memory and writes them into a scratch folder made under the
 * system temp directory for each TTestSounds object. The destructor removes that folder and
 * everything in it. Tone computes the wave bytes and hands them to File, which writes them and
 * returns the full path through PathOf.
 */
#include "TestSounds.h"

#include <cstdlib>
#include <fstream>
#include <stdexcept>

// Appends the low `bytes` bytes of value, least significant first, as the RIFF header fields need;
// 0x1234 with 2 bytes gives 0x34 then 0x12.
static void PutLe(std::string& out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// frames truncates, so 8000 Hz for 100 ms gives 800 frames and 1600 data bytes for mono; frequency
// * ms must stay below 2^32.
static std::string WaveBytes(uint32_t ms, uint32_t frequency, uint16_t channels) {
  const uint32_t frames = frequency * ms / 1000;
  const uint32_t dataBytes = frames * channels * 2;
  std::string out = "RIFF";
  // The RIFF size counts all that follows this field: the 36 header bytes written next plus the
  // samples.
  PutLe(out, 36 + dataBytes, 4);
  out += "WAVEfmt ";
  PutLe(out, 16, 4);
  PutLe(out, 1, 2);  // PCM
  PutLe(out, channels, 2);
  PutLe(out, frequency, 4);
  PutLe(out, frequency * channels * 2, 4);
  PutLe(out, channels * 2, 2);
  PutLe(out, 16, 2);
  out += "data";
  PutLe(out, dataBytes, 4);
  // The counter runs over interleaved samples and flips every 8 of them, giving a square wave in
  // the two 16-bit values.
  for (uint32_t i = 0; i < frames * channels; ++i) PutLe(out, (i / 8) % 2 ? 0x2000 : 0xE000, 2);
  return out;
}

TTestSounds::TTestSounds() {
  std::string pattern = (std::filesystem::temp_directory_path() / "media_tests-XXXXXX").string();
  // mkdtemp rewrites the XXXXXX in place, which is why the buffer is passed through data().
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a scratch folder");
  FFolder = pattern;
}

TTestSounds::~TTestSounds() { std::filesystem::remove_all(FFolder); }

std::string TTestSounds::Tone(const std::string& name, uint32_t ms, uint32_t frequency, uint16_t channels) {
  return File(name, WaveBytes(ms, frequency, channels));
}

std::string TTestSounds::File(const std::string& name, const std::string& bytes) {
  // The temporary stream closes at the end of this statement, so the file is complete before the
  // path is returned; write errors are not checked.
  std::ofstream(FFolder / name, std::ios::binary) << bytes;
  return PathOf(name);
}
