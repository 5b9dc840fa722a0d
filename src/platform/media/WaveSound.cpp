/*
 * Reads a WAV file through SDL into an owned byte vector, records its format and trims it to whole
 * frames. DurationMs derives the playing time from the frame count.
 */
#include "platform/media/WaveSound.h"

#include "platform/media/MediaError.h"

#include <SDL.h>

#include <filesystem>

static EMediaError CannotOpen(const std::string& fileName, const std::string& why) {
  return EMediaError("Cannot open the sound file \"" + fileName + "\": " + why);
}

// Example: 16-bit stereo gives 2 * 2 = 4 bytes per frame.
static size_t FrameBytes(const TWaveFormat& format) {
  return static_cast<size_t>(SDL_AUDIO_BITSIZE(format.SampleFormat) / 8) * static_cast<size_t>(format.Channels);
}

TWaveSound TWaveSound::LoadFromFile(const std::string& fileName) {
  std::error_code error;
  // Checked before SDL so the error can say whether the file is missing or not a file.
  if (!std::filesystem::is_regular_file(fileName, error)) {
    throw CannotOpen(fileName, std::filesystem::exists(fileName, error) ? "it is not a file" : "the file does not exist");
  }
  SDL_AudioSpec spec{};
  Uint8* buffer = nullptr;
  Uint32 length = 0;
  if (!SDL_LoadWAV(fileName.c_str(), &spec, &buffer, &length)) throw CannotOpen(fileName, SDL_GetError());

  TWaveSound sound;
  sound.FFileName = fileName;
  sound.FFormat = {spec.freq, spec.format, spec.channels};
  // SDL's buffer is copied, then freed with SDL's own call.
  sound.FSamples.assign(buffer, buffer + length);
  SDL_FreeWAV(buffer);
  const size_t frameBytes = FrameBytes(sound.FFormat);
  // Also keeps DurationMs from dividing by zero.
  if (sound.FFormat.Frequency <= 0 || frameBytes == 0) throw CannotOpen(fileName, "the sound format is not usable");
  // A damaged file may end inside a frame; the part frame is not played.
  sound.FSamples.resize(sound.FSamples.size() / frameBytes * frameBytes);
  return sound;
}

uint64_t TWaveSound::DurationMs() const {
  const uint64_t frames = FSamples.size() / FrameBytes(FFormat);
  // Example: 44100 bytes of 16-bit mono at 22050 Hz are 22050 frames, or 1000 ms.
  return frames * 1000 / static_cast<uint64_t>(FFormat.Frequency);
}
