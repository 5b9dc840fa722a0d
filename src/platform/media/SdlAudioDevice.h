// TSdlAudioDevice: SDL2 audio output. The device is opened once, in the format
// the program's sound files have (22050 Hz, 16-bit, mono); each sound is
// converted to it when loaded, and SDL's audio thread feeds it to the output.
//
// On a machine without a usable sound device it writes one line saying so to
// standard error (the sound libraries' own complaints are kept off it) and
// then plays silently: a started sound finishes at once. A sound that the
// output stops consuming (a device that went away) counts as finished shortly
// after its playing time, so nobody waiting for the end waits forever.
#pragma once

#include "platform/media/AudioDevice.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

class TSdlAudioDevice : public TAudioDevice {
public:
  TSdlAudioDevice();
  ~TSdlAudioDevice() override;

  // False when there is no sound device; Problem() then says why.
  bool Available() const { return FDevice != 0; }
  const std::string& Problem() const { return FProblem; }

  void Load(const TWaveSound& sound) override;
  void Unload() override;
  void Start(std::function<void()> finished) override;
  void Stop() override;
  bool Playing() override;

private:
  using TClock = std::chrono::steady_clock;

  // SDL's audio callback, on the audio thread: fills `stream` with the next
  // `length` bytes of the sound, or silence.
  static void Feed(void* device, uint8_t* stream, int length);

  void OpenDevice();
  void Finish();

  bool FSubsystemStarted = false;
  uint32_t FDevice = 0;
  std::string FProblem;
  // Shared with the audio thread, under SDL's device lock.
  std::vector<uint8_t> FBuffer;
  size_t FPosition = 0;
  std::function<void()> FFinished;
  std::atomic<bool> FPlaying{false};
  // UI thread only.
  uint64_t FDurationMs = 0;
  TClock::time_point FDeadline;
};
