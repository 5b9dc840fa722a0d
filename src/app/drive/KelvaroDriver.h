// TKelvaroDriver: the real main window on the headless display, with a
// recording audio device, driven step by step as a user would drive it.
// Message boxes the program shows are recorded and dismissed at once, so a
// script never blocks; reports are printed to `out` (see DriveReport.h).
//
// Steps that cannot be carried out (a control or row that does not exist, a
// window that could not be created) throw std::runtime_error saying why.
#pragma once

#include "app/KelvaroSession.h"
#include "app/drive/DriveArguments.h"
#include "app/drive/MediaLog.h"
#include "platform/backend/headless/HeadlessDriver.h"
#include "platform/media/RecordingAudioDevice.h"

#include <iosfwd>
#include <string>
#include <vector>

class TKelvaroDriver {
public:
  explicit TKelvaroDriver(std::ostream& out);
  ~TKelvaroDriver();
  TKelvaroDriver(const TKelvaroDriver&) = delete;
  TKelvaroDriver& operator=(const TKelvaroDriver&) = delete;

  void Perform(const TDriveStep& step);

private:
  TForm1& Form() const;
  TControl& Control(const std::string& name) const;
  TCustomMemo& Memo(const std::string& name) const;
  TPoint RowImageCentre(int row);
  void Focus(const std::string& name);
  void RunFor(int ms);
  void Dump(const std::string& what);
  void SaveWindowPng(const std::string& file);
  void WatchNotifications();

  std::ostream& FOut;
  THeadlessDriver FHeadless;
  TRecordingAudioDevice FAudio;
  TMediaLog FMediaLog{FAudio};
  std::vector<std::string> FMessages;
  TKelvaroSession FSession;
};
