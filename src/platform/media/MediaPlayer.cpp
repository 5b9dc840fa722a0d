/*
 * Keeps at most one sound on the device and turns each command's notify setting into closures
 * posted to the event loop. A posted closure holds FSelf only weakly, so it does nothing once the
 * player is gone. A notified Play shares an atomic claim between the device's finished callback
 * and EndPlayback; whichever exchanges it first posts nvSuccessful or nvAborted.
 */
#include "platform/media/MediaPlayer.h"

#include "platform/media/MediaError.h"
#include "platform/media/WaveSound.h"

TMediaPlayer::TMediaPlayer(TAudioDevice& device, TPostToEventLoop post)
    : FDevice(device), FPost(std::move(post)), FSelf(std::make_shared<TMediaPlayer*>(this)) {}

// Going away is no command: the device falls silent and nothing is notified.
TMediaPlayer::~TMediaPlayer() { FDevice.Unload(); }

bool TMediaPlayer::TakeNotify(bool byDefault) {
  const bool notify = FPendingNotify.value_or(byDefault);
  FPendingNotify.reset();
  return notify;
}

std::function<void()> TMediaPlayer::Notification(TMPNotifyValues value) const {
  return [self = std::weak_ptr<TMediaPlayer*>(FSelf), value] {
    const auto alive = self.lock();
    if (!alive) return;
    TMediaPlayer& player = **alive;
    player.FNotifyValue = value;
    if (player.FOnNotify) player.FOnNotify(player);
  };
}

void TMediaPlayer::EndPlayback() {
  FDevice.Stop();
  // Stop comes first, because after it returns the device will not call finished. The claim then
  // shows whether the sound already played out.
  if (FPlayClaim && !FPlayClaim->exchange(true)) FPost(Notification(nvAborted));
  FPlayClaim.reset();
}

void TMediaPlayer::Open() {
  if (FOpen) Close();
  // When a sound was open, Close has already consumed the pending setting, so this Open falls back
  // to no notification.
  const bool notify = TakeNotify(false);
  const TWaveSound sound = TWaveSound::LoadFromFile(FFileName);
  FDevice.Load(sound);
  FOpen = true;
  if (notify) FPost(Notification(nvSuccessful));
}

void TMediaPlayer::Close() {
  if (!FOpen) return;
  const bool notify = TakeNotify(false);
  EndPlayback();
  FDevice.Unload();
  FOpen = false;
  if (notify) FPost(Notification(nvSuccessful));
}

void TMediaPlayer::Play() {
  // Taken before the open check, so a Play that throws still consumes the setting.
  const bool notify = TakeNotify(true);
  if (!FOpen) throw EMediaError("Cannot play: no sound file is open");
  EndPlayback();
  if (!notify) {
    FDevice.Start(nullptr);
    return;
  }
  FPlayClaim = std::make_shared<std::atomic<bool>>(false);
  // Captures copies rather than the player, since the callback may run on the audio thread.
  FDevice.Start([post = FPost, playedOut = Notification(nvSuccessful), claim = FPlayClaim] {
    if (!claim->exchange(true)) post(playedOut);
  });
}

TMPModes TMediaPlayer::Mode() { return FOpen && FDevice.Playing() ? mpPlaying : mpStopped; }
