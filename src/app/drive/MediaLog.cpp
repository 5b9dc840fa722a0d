/*
 * Turns the recording device's log into player terms on demand. Collect appends only the entries
 * logged since the last call, counted by FCollected. A line added by Note therefore lands after
 * everything the device has done so far.
 */
#include "app/drive/MediaLog.h"

#include <string_view>

// The device's words and the player commands they stand for.
struct TDeviceWord {
  std::string_view Device;
  std::string_view Command;
};

constexpr TDeviceWord DeviceWords[] = {
    {"load ", "open "}, {"unload ", "close "}, {"start ", "play "}, {"stop ", "stop "}, {"finish ", "finish "}};

static std::string InPlayerTerms(const std::string& entry) {
  for (const TDeviceWord& word : DeviceWords)
    if (entry.starts_with(word.Device)) return std::string(word.Command) + entry.substr(word.Device.size());
  return entry;
}

void TMediaLog::Collect() {
  const std::vector<std::string>& entries = FDevice.Log();
  for (; FCollected < entries.size(); ++FCollected) FLines.push_back(InPlayerTerms(entries[FCollected]));
}

void TMediaLog::Note(const std::string& line) {
  Collect();
  FLines.push_back(line);
}

const std::vector<std::string>& TMediaLog::Lines() {
  Collect();
  return FLines;
}
