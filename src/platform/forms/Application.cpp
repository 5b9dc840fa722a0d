/*
 * The constructor makes this object the global Application. Run shows the main form and pumps
 * messages until WM_QUIT or Terminate sets FTerminated. It catches every exception from a handler
 * and passes it to HandleException. Minimize and Restore defer to their request events when those
 * are set; otherwise they act on the main form's window.
 */
#include "platform/forms/Application.h"

#include "platform/forms/MessageBox.h"
#include "platform/framework/Published.h"
#include "platform/win/WinApi.h"

DEFINE_CLASS(TApplication)

TApplication* Application = nullptr;

std::string ExceptionMessage(const std::exception_ptr& error) {
  try {
    // Only framework Exception types give a message; any other exception yields an empty string.
    std::rethrow_exception(error);
  } catch (const Exception& e) {
    return e.what();
  } catch (...) {
    return {};
  }
}

TApplication::TApplication(TComponent* owner) : TComponent(owner) { Application = this; }

TApplication::~TApplication() {
  // Each form gets BeforeDestruction while every component still exists, before DestroyComponents
  // frees them.
  for (int i = 0; i < ComponentCount(); ++i)
    if (auto form = dynamic_cast<TCustomForm*>(Components(i))) form->BeforeDestruction();
  DestroyComponents();
  if (Application == this) Application = nullptr;
}

void TApplication::SetTitle(const std::string& title) { FTitle = title; }

void TApplication::Notification(TComponent* component, TOperation operation) {
  inherited::Notification(component, operation);
  // Forgetting a removed main form keeps Run, Minimize and Restore from touching a freed object.
  if (operation == opRemove && component == FMainForm) FMainForm = nullptr;
}

void TApplication::Run() {
  if (FMainForm) FMainForm->Show();
  while (!FTerminated) {
    try {
      HandleMessage();
    } catch (...) {
      HandleException(std::current_exception(), this);
    }
  }
}

bool TApplication::ProcessMessage() {
  MSG msg;
  if (!PeekMessage(msg, 0, 0, 0, PM_REMOVE)) return false;
  if (msg.message == WM_QUIT) {
    FTerminated = true;
    return true;
  }
  TranslateMessage(msg);
  DispatchMessage(msg);
  return true;
}

void TApplication::ProcessMessages() {
  while (ProcessMessage()) {}
}

bool TApplication::HandleMessage() {
  // Waits only when the queue was empty, so a busy queue is handled one message per call.
  if (!ProcessMessage()) WaitMessage();
  return !FTerminated;
}

void TApplication::Terminate() {
  // A second Terminate does not post another WM_QUIT.
  if (!FTerminated) PostQuitMessage(0);
  FTerminated = true;
}

void TApplication::HandleException(const std::exception_ptr& error, TObject* sender) {
  if (OnException) return OnException(error, sender);
  ShowException(error);
}

void TApplication::ShowException(const std::exception_ptr& error) { MessageBox(ExceptionMessage(error), FTitle); }

void TApplication::Minimize() {
  if (OnMinimizeRequest) return OnMinimizeRequest();
  if (FMainForm && FMainForm->HandleAllocated()) ShowWindow(FMainForm->HandleIfAllocated(), SW_MINIMIZE);
}

void TApplication::Restore() {
  if (OnRestoreRequest) return OnRestoreRequest();
  if (FMainForm && FMainForm->HandleAllocated()) ShowWindow(FMainForm->HandleIfAllocated(), SW_RESTORE);
}
