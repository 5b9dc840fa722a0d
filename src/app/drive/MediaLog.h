// TMediaLog: what the driver reports as the program's sound: every command
// the recording audio device carried out, in media player terms ("open",
// "close", "play", "stop" for a playback cut short, "finish" for one played
// to its end, each with the file name), and the player's notifications
// ("notify successful" / "notify aborted") where they happened in between.
#pragma once

#include "platform/media/RecordingAudioDevice.h"

#include <string>
#include <vector>

class TMediaLog {
public:
  explicit TMediaLog(const TRecordingAudioDevice& device) : FDevice(device) {}

  // Adds a line after everything the device has done so far.
  void Note(const std::string& line);
  const std::vector<std::string>& Lines();

private:
  void Collect();

  const TRecordingAudioDevice& FDevice;
  size_t FCollected = 0;
  std::vector<std::string> FLines;
};
