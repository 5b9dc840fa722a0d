/*
 * Brings the program up and takes it down: the constructor prepares colours, classes and the audio
 * device before the screen and application exist, CreateMainForm reads Form1 through the
 * application, and Run enters its event loop. Both of the last two report failures through the
 * application's exception display rather than letting them escape.
 */
#include "app/KelvaroSession.h"

#include "controls/SkinControls.h"
#include "draw/KColor.h"
#include "frame/SkinForm.h"
#include "skin/manager/Vestrel.h"

#include "platform/controls/PlainControls.h"
#include "platform/forms/Application.h"
#include "platform/forms/Screen.h"
#include "platform/framework/ClassRegistry.h"

void RegisterKelvaroClasses() {
  RegisterPlainControls();
  RegisterSkinControls();
  RegisterSkinManager();
  RegisterSkinForm();
  RegisterClasses({&TForm1::StaticClass(), &TMediaPlayerControl::StaticClass(), &TADOConnection::StaticClass(),
                   &TADOTable::StaticClass(), &TADOQuery::StaticClass(), &TDataSource::StaticClass()});
}

// The audio device is set before any form exists, because a media player constructed without one
// throws.
TKelvaroSession::TKelvaroSession(TAudioDevice& audio) {
  RefreshSystemKColors();
  RegisterKelvaroClasses();
  TMediaPlayerControl::SetAudioDevice(&audio);
  FScreen = std::make_unique<TScreen>(nullptr);
  FApplication = std::make_unique<TApplication>(nullptr);
  Application->Initialize();
  Application->SetTitle("Kelvaro1.0");
}

TKelvaroSession::~TKelvaroSession() {
  FApplication.reset();
  FScreen.reset();
  TMediaPlayerControl::SetAudioDevice(nullptr);
}

bool TKelvaroSession::CreateMainForm() {
  try {
    FForm = Application->CreateForm<TForm1>();
    return true;
  } catch (...) {
    Application->ShowException(std::current_exception());
    return false;
  }
}

void TKelvaroSession::Run() {
  try {
    Application->Run();
  } catch (...) {
    Application->ShowException(std::current_exception());
  }
}
