/*
 * Plays nothing: it logs each load, unload, start, stop and finish and runs on a simulated
 * millisecond clock. Start sets the end time to now plus the sound's duration, so a zero duration
 * finishes at once. AdvanceClock, and each Playing poll by FPollStepMs, moves the clock and
 * finishes when due. Stop drops the callback, so a stopped sound never reports.
 */
#include "platform/media/RecordingAudioDevice.h"

#include "platform/media/WaveSound.h"

void TRecordingAudioDevice::Load(const TWaveSound& sound) {
  Stop();
  FHolding = true;
  FFileName = sound.FileName();
  FDurationMs = sound.DurationMs();
  FLog.push_back("load " + FFileName);
}

void TRecordingAudioDevice::Unload() {
  Stop();
  if (!FHolding) return;
  FLog.push_back("unload " + FFileName);
  FHolding = false;
  FFileName.clear();
  FDurationMs = 0;
}

void TRecordingAudioDevice::Start(std::function<void()> finished) {
  Stop();
  FLog.push_back("start " + FFileName);
  FPlaying = true;
  FEndMs = FNowMs + FDurationMs;
  FFinished = std::move(finished);
  FinishWhenDue();
}

void TRecordingAudioDevice::Stop() {
  if (!FPlaying) return;
  FLog.push_back("stop " + FFileName);
  FPlaying = false;
  FFinished = nullptr;
}

bool TRecordingAudioDevice::Playing() {
  AdvanceClock(FPollStepMs);
  return FPlaying;
}

void TRecordingAudioDevice::AdvanceClock(uint64_t ms) {
  FNowMs += ms;
  FinishWhenDue();
}

void TRecordingAudioDevice::FinishWhenDue() {
  if (!FPlaying || FNowMs < FEndMs) return;
  FLog.push_back("finish " + FFileName);
  FPlaying = false;
  std::function<void()> finished;
  // The callback is moved out before it runs, so it fires once and a Start made inside it keeps
  // its new callback.
  finished.swap(FFinished);
  if (finished) finished();
}
