// TMediaPlayerControl: the main window's media player component. It keeps
// the layout's settings of a player control (bounds, visible buttons, tab
// order; the window never shows it) and plays sound files through
// TMediaPlayer (platform/media) on the program's audio device.
//
// Commands are TMediaPlayer's: FileName, Open, Play, Close, the one-shot
// Notify setting, Mode. Completion notifications are handed to the window
// system from whatever thread the device reports on and raise OnNotify on
// the user-interface thread, from the event loop, one per notification in
// queue order; an error escaping OnNotify goes to the application's error
// display like any handler's. Tag (the component's) is the program's.
//
// The audio device is chosen once per program, before the layout is read
// (SetAudioDevice): the desktop program plays through SDL, its headless
// driver on a recording device.
#pragma once

#include "platform/forms/GraphicControl.h"
#include "platform/media/MediaPlayer.h"

#include <memory>
#include <string>

enum TMPBtnType : int { btPlay, btPause, btStop, btNext, btPrev, btStep, btBack, btRecord, btEject };
DECLARE_ENUM_INFO(TMPBtnType);
using TButtonSet = TSet<TMPBtnType>;

class TMediaPlayerControl : public TCustomControl {
  DECLARE_CLASS(TMediaPlayerControl, TCustomControl)

public:
  explicit TMediaPlayerControl(TComponent* owner);
  ~TMediaPlayerControl() override;

  // The device every player made from now on plays on; it must outlive them.
  static void SetAudioDevice(TAudioDevice* device);

  TButtonSet GetVisibleButtons() const { return FVisibleButtons; }
  void SetVisibleButtons(TButtonSet buttons) { FVisibleButtons = buttons; }

  const std::string& FileName() const { return FPlayer->FileName(); }
  void SetFileName(const std::string& fileName) { FPlayer->SetFileName(fileName); }
  void Open() { FPlayer->Open(); }
  void Play() { FPlayer->Play(); }
  void Close() { FPlayer->Close(); }
  void SetNotify(bool notify) { FPlayer->SetNotify(notify); }
  TMPModes Mode() { return FPlayer->Mode(); }
  TMPNotifyValues NotifyValue() const { return FPlayer->NotifyValue(); }

  TNotifyEvent OnNotify;
  const TNotifyEvent& GetOnNotify() const { return OnNotify; }
  void SetOnNotify(TNotifyEvent handler) { OnNotify = std::move(handler); }

private:
  void Notified();

  std::unique_ptr<TMediaPlayer> FPlayer;
  TButtonSet FVisibleButtons = {btPlay, btPause, btStop, btNext, btPrev, btStep, btBack, btRecord, btEject};
};
