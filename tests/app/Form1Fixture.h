// The main window in this process: a headless window system, a recording
// sound device, the standard scratch program folder as program folder and
// its scratch current folder as the current one; message boxes are recorded.
#pragma once

#include "ProgramFixture.h"

#include "app/KelvaroSession.h"
#include "app/ProgramFolder.h"
#include "platform/backend/headless/HeadlessDriver.h"
#include "platform/forms/MessageBox.h"
#include "platform/media/RecordingAudioDevice.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

class Form1Test : public ::testing::Test {
protected:
  Form1Test() : FFormerFolder(std::filesystem::current_path()) {
    WriteStandardProgram(Program);
    SetProgramFolder(Program.Folder());
    std::filesystem::current_path(Program.CurrentFolder());
    MessageBoxPresenter = [this](const std::string& text, const std::string&) { Messages.push_back(text); };
  }
  ~Form1Test() override {
    Session.reset();
    MessageBoxPresenter = nullptr;
    SetProgramFolder("");
    std::filesystem::current_path(FFormerFolder);
  }

  // Starts the program; the main window is shown.
  TForm1& Start() {
    Session = std::make_unique<TKelvaroSession>(Audio);
    if (!Session->CreateMainForm()) throw std::runtime_error("the main window could not be created");
    Session->Form()->Show();
    Driver.Process();
    return *Session->Form();
  }

  TProgramFixture Program;
  THeadlessDriver Driver;
  TRecordingAudioDevice Audio;
  std::unique_ptr<TKelvaroSession> Session;
  std::vector<std::string> Messages;

private:
  std::filesystem::path FFormerFolder;
};
