// Message boxes: a modal window (centred on the screen, titled with the
// caption) showing a text and an OK button, run in its own message loop until
// dismissed: OK clicked, Enter, Escape or the caption's close button. A
// replaceable presenter lets a driver without a user record the text and go
// on instead of waiting.
#pragma once

#include <functional>
#include <string>

// Shows `text` (GBK) with the application title; returns when it is dismissed.
void ShowMessage(const std::string& text);
void MessageBox(const std::string& text, const std::string& caption);

// When set, message boxes call this instead of showing a window.
extern std::function<void(const std::string& text, const std::string& caption)> MessageBoxPresenter;
