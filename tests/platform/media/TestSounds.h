// TTestSounds: a scratch folder of small WAV files made for one test; removed
// with the object. Tones are 16-bit PCM, so their playing time is exact.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

class TTestSounds {
public:
  TTestSounds();
  ~TTestSounds();
  TTestSounds(const TTestSounds&) = delete;
  TTestSounds& operator=(const TTestSounds&) = delete;

  // A tone of `ms` milliseconds; returns its path.
  std::string Tone(const std::string& name, uint32_t ms, uint32_t frequency = 8000, uint16_t channels = 1);
  // A file holding exactly `bytes`; returns its path.
  std::string File(const std::string& name, const std::string& bytes);
  std::string PathOf(const std::string& name) const { return (FFolder / name).string(); }

private:
  std::filesystem::path FFolder;
};
