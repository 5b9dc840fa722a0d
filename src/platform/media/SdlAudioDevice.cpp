/*
 * Plays one sound at a time through a single SDL output device that is opened once in a fixed
 * format. Load converts a sound to that format and swaps it into the buffer under SDL's device
 * lock. Start rewinds, stores the callback, marks the sound playing and unpauses. Feed, on SDL's
 * audio thread, copies the buffer out and ends the sound at its last byte. Playing is polled from
 * the caller's side and gives up on the sound at a deadline. FBuffer, FPosition, FFinished and
 * FPlaying are shared between the two threads, under the device lock.
 */
#include "platform/media/SdlAudioDevice.h"

#include "platform/media/MediaError.h"
#include "platform/media/QuietStderr.h"
#include "platform/media/WaveSound.h"

#include <SDL.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstring>

// The format espeak-ng writes, so the program's own sounds need no conversion.
static constexpr int DeviceFrequency = 22050;
static constexpr SDL_AudioFormat DeviceFormat = AUDIO_S16SYS;
static constexpr int DeviceChannels = 1;
// Frames SDL asks for per callback: at 22050 Hz, 1024 frames are about 46 ms.
static constexpr int BufferFrames = 1024;
// How long past its playing time a sound the output stopped consuming still
// counts as playing.
static constexpr auto StallGrace = std::chrono::seconds(2);

static EMediaError CannotPlay(const TWaveSound& sound, const std::string& why) {
  return EMediaError("Cannot play the sound file \"" + sound.FileName() + "\": " + why);
}

// Returns a copy of the samples, converted only when the file's format differs from the device's.
static std::vector<uint8_t> ConvertedForDevice(const TWaveSound& sound) {
  const TWaveFormat& format = sound.Format();
  SDL_AudioCVT conversion;
  if (SDL_BuildAudioCVT(&conversion, format.SampleFormat, static_cast<Uint8>(format.Channels), format.Frequency,
                        DeviceFormat, DeviceChannels, DeviceFrequency) < 0)
    throw CannotPlay(sound, SDL_GetError());
  std::vector<uint8_t> samples = sound.Samples();
  if (!conversion.needed || samples.empty()) return samples;
  // SDL_ConvertAudio works in place and needs len * len_mult bytes, with len an int; with a
  // len_mult of 4, anything over 536870911 bytes is refused.
  if (samples.size() > static_cast<size_t>(INT_MAX / conversion.len_mult)) throw CannotPlay(sound, "the sound is too long");
  conversion.len = static_cast<int>(samples.size());
  samples.resize(samples.size() * static_cast<size_t>(conversion.len_mult));
  conversion.buf = samples.data();
  if (SDL_ConvertAudio(&conversion) != 0) throw CannotPlay(sound, SDL_GetError());
  // len_cvt is the converted size, which may be smaller than the buffer grown for the conversion.
  samples.resize(static_cast<size_t>(conversion.len_cvt));
  return samples;
}

TSdlAudioDevice::TSdlAudioDevice() {
  OpenDevice();
  if (!Available()) std::fprintf(stderr, "No sound device (%s): sounds are not played.\n", FProblem.c_str());
}

void TSdlAudioDevice::OpenDevice() {
  // Keeps the sound libraries' own messages off standard error while SDL starts.
  const TQuietStderr quiet;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    FProblem = SDL_GetError();
    return;
  }
  // Recorded so that the destructor quits only a subsystem this object started.
  FSubsystemStarted = true;
  SDL_AudioSpec wanted{};
  wanted.freq = DeviceFrequency;
  wanted.format = DeviceFormat;
  wanted.channels = DeviceChannels;
  wanted.samples = BufferFrames;
  wanted.callback = &TSdlAudioDevice::Feed;
  wanted.userdata = this;
  // No obtained spec and no allowed changes, so SDL converts internally and the device runs in
  // exactly the wanted format.
  FDevice = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
  if (FDevice == 0) FProblem = SDL_GetError();
}

TSdlAudioDevice::~TSdlAudioDevice() {
  const TQuietStderr quiet;
  if (FDevice) SDL_CloseAudioDevice(FDevice);
  if (FSubsystemStarted) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void TSdlAudioDevice::Load(const TWaveSound& sound) {
  // Stop first, so Feed stops copying and no old callback survives into the new sound.
  Stop();
  if (!Available()) {
    FDurationMs = sound.DurationMs();
    return;
  }
  // Converted outside the lock, so the audio thread is not held up; the old buffer is freed when
  // `samples` leaves scope, after the unlock.
  std::vector<uint8_t> samples = ConvertedForDevice(sound);
  SDL_LockAudioDevice(FDevice);
  FBuffer.swap(samples);
  FPosition = 0;
  SDL_UnlockAudioDevice(FDevice);
  FDurationMs = sound.DurationMs();
}

void TSdlAudioDevice::Unload() {
  Stop();
  FDurationMs = 0;
  if (!Available()) return;
  std::vector<uint8_t> released;
  SDL_LockAudioDevice(FDevice);
  FBuffer.swap(released);
  FPosition = 0;
  SDL_UnlockAudioDevice(FDevice);
}

void TSdlAudioDevice::Start(std::function<void()> finished) {
  Stop();
  if (!Available()) {
    // With no device, the sound counts as played out at once, on the caller's thread.
    if (finished) finished();
    return;
  }
  SDL_LockAudioDevice(FDevice);
  FPosition = 0;
  FFinished = std::move(finished);
  FPlaying = true;
  SDL_UnlockAudioDevice(FDevice);
  // Example: a 1500 ms sound counts as playing for at most 3.5 s after Start.
  FDeadline = TClock::now() + std::chrono::milliseconds(FDurationMs) + StallGrace;
  // Unpaused only after the state is set, so the first Feed sees position 0 and FPlaying.
  SDL_PauseAudioDevice(FDevice, 0);
}

void TSdlAudioDevice::Stop() {
  if (!Available()) return;
  std::function<void()> dropped;
  SDL_LockAudioDevice(FDevice);
  FPlaying = false;
  // Taken under the lock so Feed cannot run it; it is destroyed after the unlock without being
  // called.
  dropped.swap(FFinished);
  SDL_UnlockAudioDevice(FDevice);
  SDL_PauseAudioDevice(FDevice, 1);
}

bool TSdlAudioDevice::Playing() {
  if (!FPlaying) return false;
  if (TClock::now() < FDeadline) return true;
  Finish();
  return false;
}

// Ends a sound the output has stopped consuming as though it had played out.
void TSdlAudioDevice::Finish() {
  std::function<void()> finished;
  SDL_LockAudioDevice(FDevice);
  // The exchange lets only one of Feed and Finish take the callback, which then runs after the
  // unlock, on the caller's thread.
  if (FPlaying.exchange(false)) finished.swap(FFinished);
  SDL_UnlockAudioDevice(FDevice);
  SDL_PauseAudioDevice(FDevice, 1);
  if (finished) finished();
}

// Example: a 2048-byte request with 500 bytes left copies 500, zeroes 1548 and ends the sound. The
// callback runs on SDL's audio thread.
void TSdlAudioDevice::Feed(void* device, uint8_t* stream, int length) {
  auto& self = *static_cast<TSdlAudioDevice*>(device);
  const size_t wanted = static_cast<size_t>(length);
  size_t copied = 0;
  if (self.FPlaying) {
    copied = std::min(wanted, self.FBuffer.size() - self.FPosition);
    if (copied > 0) std::memcpy(stream, self.FBuffer.data() + self.FPosition, copied);
    self.FPosition += copied;
  }
  std::memset(stream + copied, 0, wanted - copied);  // silence in a signed format
  if (self.FPlaying && self.FPosition >= self.FBuffer.size()) {
    self.FPlaying = false;
    std::function<void()> finished;
    finished.swap(self.FFinished);
    if (finished) finished();
  }
}
