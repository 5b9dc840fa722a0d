// TKelvaroSession: the program's start-up on a running window system, shared
// by the desktop program and its headless driver, so that both run the same
// main window: it takes the drawing toolkit's system colours from the window
// system, makes the classes of the main window's layout known, gives
// media players their audio device, initialises the application object
// titled "Kelvaro1.0" and the screen object, and then creates the main form
// Form1 (TForm1). Run handles events until the main form closes.
//
// Errors that escape the form's creation or the event loop are shown through
// the application's exception display (Run returns afterwards).
#pragma once

#include "app/Form1.h"

#include <memory>

class TApplication;
class TScreen;
class TAudioDevice;

class TKelvaroSession {
public:
  explicit TKelvaroSession(TAudioDevice& audio);
  ~TKelvaroSession();
  TKelvaroSession(const TKelvaroSession&) = delete;
  TKelvaroSession& operator=(const TKelvaroSession&) = delete;

  // Creates Form1; an error is shown and leaves no form (false).
  bool CreateMainForm();
  // The main form; null before CreateMainForm or after it failed.
  TForm1* Form() const { return FForm; }
  void Run();

private:
  // The application goes first: its forms leave the screen as they go.
  std::unique_ptr<TScreen> FScreen;
  std::unique_ptr<TApplication> FApplication;
  TForm1* FForm = nullptr;
};

// Makes the classes that the main window's layout names known to the reader.
void RegisterKelvaroClasses();
