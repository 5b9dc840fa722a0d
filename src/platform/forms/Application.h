// TApplication: the program's event loop and its error display.
//
// Run shows the main form and handles messages until the main form closes or
// Terminate is called. An exception escaping an event handler reaches
// HandleException, which shows its text in a message box (ShowException) and
// the loop goes on; exceptions that are not the framework's kind (Exception)
// show with an empty message. OnException replaces that display (tests, the
// headless driver). ProcessMessages handles every pending message and
// returns; it may be called from inside a handler.
//
// The application owns the forms CreateForm makes; the first one becomes the
// main form. Destroying the application runs every owned form's
// BeforeDestruction (OnDestroy) first, then destroys them.
//
// Minimising and restoring the application go through OnMinimizeRequest and
// OnRestoreRequest, which a skinned frame may replace with its own handling;
// without them the main form's window is minimised or restored.
#pragma once

#include "platform/forms/Form.h"

#include <exception>
#include <functional>
#include <string>
#include <vector>

class TApplication : public TComponent {
  DECLARE_CLASS(TApplication, TComponent)

public:
  explicit TApplication(TComponent* owner);
  ~TApplication() override;

  void Initialize() {}
  const std::string& GetTitle() const { return FTitle; }
  void SetTitle(const std::string& title);

  // Creates a form of class F owned by the application, runs its
  // AfterConstruction (OnCreate); the first one becomes the main form.
  template <class F>
  F* CreateForm() {
    auto* form = new F(this);
    if (!FMainForm) FMainForm = form;
    form->AfterConstruction();
    return form;
  }
  TCustomForm* MainForm() const { return FMainForm; }
  void SetMainForm(TCustomForm* form) { FMainForm = form; }

  void Run();
  void ProcessMessages();
  // Handles one message, or waits for one when none is pending; false once the loop should end.
  bool HandleMessage();
  void Terminate();
  bool Terminated() const { return FTerminated; }

  void HandleException(const std::exception_ptr& error, TObject* sender);
  void ShowException(const std::exception_ptr& error);
  // Replaces what HandleException does (tests, the headless driver).
  std::function<void(const std::exception_ptr&, TObject*)> OnException;

  void Minimize();
  void Restore();
  std::function<void()> OnMinimizeRequest;
  std::function<void()> OnRestoreRequest;

  void Notification(TComponent* component, TOperation operation) override;

private:
  bool ProcessMessage();

  std::string FTitle;
  TCustomForm* FMainForm = nullptr;
  bool FTerminated = false;
};

// The application object; exists from its construction to its destruction.
extern TApplication* Application;

// The text an exception shows: its message for the framework's exceptions, empty for others.
std::string ExceptionMessage(const std::exception_ptr& error);
