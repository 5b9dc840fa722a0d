// TMediaPlayer: the program's sound player. It plays one sound file at a time
// on a TAudioDevice and reports the completion of its commands through the
// event loop.
//
// - FileName names the file that the next Open opens.
// - Open first closes an open sound (a Close command of its own), then opens
//   the file. A file that cannot be opened raises EMediaError with the reason
//   and leaves nothing open.
// - Play starts the open sound from its start and returns at once.
// - Close stops and forgets the open sound; with nothing open it does nothing.
// - SetNotify is a one-shot setting for the next command (Open, Close, Play),
//   which consumes it: true asks that command for a completion notification,
//   false for none. With nothing pending, Play asks for one, Open and Close
//   do not.
// - A notification is queued through the `post` function given at
//   construction; when the event loop runs it, the player sets NotifyValue and
//   raises OnNotify. Open and Close notify as soon as they are done
//   (nvSuccessful); a Play notifies once: when its sound has played to the end
//   (nvSuccessful) or when Close, Open or another Play cuts it short
//   (nvAborted).
// - Mode is mpPlaying while a sound plays and mpStopped otherwise, also when
//   nothing is open, so a wait for the stopped mode always ends.
// - Tag is an integer kept for the program's use.
//
// `post` runs on the device's audio thread for the end of a Play, so it must
// be safe to call from any thread; the closures it is given must run on the
// user-interface thread, in order. A closure that runs after the player is
// gone does nothing.
#pragma once

#include "platform/media/AudioDevice.h"

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>

enum TMPModes { mpNotReady, mpStopped, mpPlaying, mpRecording, mpSeeking, mpPaused, mpOpen };
enum TMPNotifyValues { nvSuccessful, nvAborted };

class TMediaPlayer;
using TPostToEventLoop = std::function<void(std::function<void()>)>;
using TMediaNotifyEvent = std::function<void(TMediaPlayer& sender)>;

class TMediaPlayer {
public:
  TMediaPlayer(TAudioDevice& device, TPostToEventLoop post);
  ~TMediaPlayer();
  TMediaPlayer(const TMediaPlayer&) = delete;
  TMediaPlayer& operator=(const TMediaPlayer&) = delete;

  const std::string& FileName() const { return FFileName; }
  void SetFileName(const std::string& fileName) { FFileName = fileName; }

  void Open();
  void Play();
  void Close();

  void SetNotify(bool notify) { FPendingNotify = notify; }
  TMPModes Mode();
  TMPNotifyValues NotifyValue() const { return FNotifyValue; }
  const TMediaNotifyEvent& OnNotify() const { return FOnNotify; }
  void SetOnNotify(TMediaNotifyEvent handler) { FOnNotify = std::move(handler); }

  int Tag() const { return FTag; }
  void SetTag(int tag) { FTag = tag; }

private:
  using TClaim = std::shared_ptr<std::atomic<bool>>;

  bool TakeNotify(bool byDefault);
  std::function<void()> Notification(TMPNotifyValues value) const;
  void EndPlayback();

  TAudioDevice& FDevice;
  TPostToEventLoop FPost;
  // Notifications hold it weakly, so that they outlive the player harmlessly.
  std::shared_ptr<TMediaPlayer*> FSelf;
  std::string FFileName;
  bool FOpen = false;
  std::optional<bool> FPendingNotify;
  // Whoever sets it first reports the playing sound's end: the audio thread
  // (played out) or EndPlayback (cut short). Null when the Play asked for no
  // notification.
  TClaim FPlayClaim;
  TMPNotifyValues FNotifyValue = nvSuccessful;
  TMediaNotifyEvent FOnNotify;
  int FTag = 0;
};
