// TRecordingAudioDevice: a sound device for tests. It writes down what it is
// asked to do and plays on a clock that the test moves:
//   "load <file>", "unload <file>", "start <file>",
//   "stop <file>"   (a playing sound cut short),
//   "finish <file>" (a sound that played to its end).
// A started sound finishes when the clock reaches its playing time; its
// `finished` function runs on the caller's thread, inside AdvanceClock or the
// call that reached the end. Asking whether a sound plays first moves the
// clock on by the poll step (1 ms unless set), as time passes for a program
// that polls a real device: a wait for the end of a sound always ends.
#pragma once

#include "platform/media/AudioDevice.h"

#include <cstdint>
#include <string>
#include <vector>

class TRecordingAudioDevice : public TAudioDevice {
public:
  void Load(const TWaveSound& sound) override;
  void Unload() override;
  void Start(std::function<void()> finished) override;
  void Stop() override;
  bool Playing() override;

  void AdvanceClock(uint64_t ms);
  void SetPollStep(uint64_t ms) { FPollStepMs = ms; }
  uint64_t Now() const { return FNowMs; }
  const std::vector<std::string>& Log() const { return FLog; }
  void ClearLog() { FLog.clear(); }

private:
  void FinishWhenDue();

  std::vector<std::string> FLog;
  uint64_t FNowMs = 0;
  uint64_t FPollStepMs = 1;
  bool FHolding = false;
  std::string FFileName;
  uint64_t FDurationMs = 0;
  bool FPlaying = false;
  uint64_t FEndMs = 0;
  std::function<void()> FFinished;
};
