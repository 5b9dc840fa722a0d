// The main window in this process: a headless window system, a recording
// sound device, the standard scratch program folder as program folder and
// its scratch current folder as the current one; message boxes are recorded;
// the user's settings (the skin's hue) are kept in the scratch current folder.
#pragma once

#include "ProgramFixture.h"

#include "app/KelvaroSession.h"
#include "platform/backend/headless/HeadlessDriver.h"
#include "platform/forms/MessageBox.h"
#include "platform/framework/ProgramFolder.h"
#include "platform/media/RecordingAudioDevice.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

class Form1Test : public ::testing::Test {
protected:
  Form1Test() : FFormerFolder(std::filesystem::current_path()) {
    WriteStandardProgram(Program);
    SetProgramFolder(Program.Folder());
    std::filesystem::current_path(Program.CurrentFolder());
    if (const char* config = std::getenv("XDG_CONFIG_HOME")) FFormerConfig = config;
    setenv("XDG_CONFIG_HOME", (Program.CurrentFolder() + "/config").c_str(), 1);
    MessageBoxPresenter = [this](const std::string& text, const std::string&) { Messages.push_back(text); };
  }
  ~Form1Test() override {
    Session.reset();
    MessageBoxPresenter = nullptr;
    SetProgramFolder("");
    std::filesystem::current_path(FFormerFolder);
    if (FFormerConfig)
      setenv("XDG_CONFIG_HOME", FFormerConfig->c_str(), 1);
    else
      unsetenv("XDG_CONFIG_HOME");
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
  std::optional<std::string> FFormerConfig;
};
