// TWaveSound: the decoded samples of a WAV file and the format they are in.
//
// LoadFromFile reads any WAV file SDL decodes (PCM, float, A-law, mu-law,
// ADPCM) and throws EMediaError naming the file and the reason when the file
// is missing, unreadable, not a WAV file or damaged. Loading needs no sound
// device.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct TWaveFormat {
  int Frequency = 0;          // frames per second
  uint16_t SampleFormat = 0;  // an SDL_AudioFormat value
  int Channels = 0;
};

class TWaveSound {
public:
  static TWaveSound LoadFromFile(const std::string& fileName);

  const std::string& FileName() const { return FFileName; }
  const TWaveFormat& Format() const { return FFormat; }
  const std::vector<uint8_t>& Samples() const { return FSamples; }
  // Playing time, truncated to whole milliseconds.
  uint64_t DurationMs() const;

private:
  std::string FFileName;
  TWaveFormat FFormat;
  std::vector<uint8_t> FSamples;
};
