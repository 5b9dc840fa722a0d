/*
 * Wraps a platform media player as a layout component. One file-wide device pointer, set by the
 * session, feeds every control's player, and the player's completion callbacks are posted to the
 * window system's task queue so that OnNotify runs from the event loop.
 */
#include "app/MediaPlayerControl.h"

#include "platform/forms/Application.h"
#include "platform/framework/Published.h"
#include "platform/media/MediaError.h"
#include "platform/win/WindowSystem.h"

DEFINE_ENUM_INFO(TMPBtnType, btPlay, btPause, btStop, btNext, btPrev, btStep, btBack, btRecord, btEject)

DEFINE_CLASS(TMediaPlayerControl,
  PUBLISHED(TMediaPlayerControl, VisibleButtons, GetVisibleButtons, SetVisibleButtons),
  PUBLISHED(TMediaPlayerControl, OnNotify, GetOnNotify, SetOnNotify))

static TAudioDevice* GAudioDevice = nullptr;

void TMediaPlayerControl::SetAudioDevice(TAudioDevice* device) { GAudioDevice = device; }

TMediaPlayerControl::TMediaPlayerControl(TComponent* owner) : TCustomControl(owner) {
  // Without a device, construction fails outright rather than leaving a control whose player has
  // nothing to play on.
  if (!GAudioDevice) throw EMediaError("The media player has no audio device to play on");
  TWindowSystem* system = &TWindowSystem::Current();
  FPlayer = std::make_unique<TMediaPlayer>(*GAudioDevice, [system](std::function<void()> notification) {
    system->PostTask(std::move(notification));
  });
  FPlayer->SetOnNotify([this](TMediaPlayer&) { Notified(); });
  SetBounds(0, 0, 253, 30);
}

TMediaPlayerControl::~TMediaPlayerControl() = default;

void TMediaPlayerControl::Notified() {
  try {
    OnNotify(this);
  } catch (...) {
    Application->HandleException(std::current_exception(), this);
  }
}
