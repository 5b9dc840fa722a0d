// The command line of kelvaro-drive: where the program runs, and the steps it
// performs in the order given.
//
//   --program-dir DIR   the program folder (default: the driver's own folder)
//   --cwd DIR           the current folder to run in (default: the current one)
//   --skin FILE         the skin file loaded in place of "elegant99.mskn"
//                       (an empty FILE: no skin file at all)
//   --focus NAME        Memo1, Memo2 or Form1 takes the keyboard focus
//   --type TEXT         UTF-8 text typed into the focused control
//   --key CHORD         a key chord pressed and released (see KeyChord.h)
//   --set NAME TEXT     replaces the text of memo NAME (UTF-8)
//   --set-hex NAME HEX  replaces it with raw bytes, two hexadecimal digits each
//   --click NAME        a left click at the centre of the named control
//   --click-row K       a left click on the play image of row K
//   --hover-row K       the mouse moves onto the play image of row K
//   --run MS            the event loop runs while MS milliseconds pass
//   --hue N             the skin manager's DeltaHue becomes N
//   --dump WHAT         prints Memo1, Memo2, rows, files, sound, cursor, messages or skin
//   --screenshot FILE   writes the window as a PNG file
//
// Malformed command lines throw std::invalid_argument with the reason.
#pragma once

#include "app/drive/KeyChord.h"

#include <optional>
#include <string>
#include <vector>

enum class TDriveAction { Focus, Type, Key, Set, Click, ClickRow, HoverRow, Run, Hue, Dump, Screenshot };

struct TDriveStep {
  TDriveAction Action;
  std::string Name;  // control, memo or what to dump
  std::string Text;  // UTF-8 text to type, GBK bytes to set, screenshot file
  TKeyChord Chord;
  int Number = 0;  // row, milliseconds or hue
};

struct TDriveCommand {
  std::string ProgramDir;  // empty: the driver's own folder
  std::string Cwd;         // empty: stay
  std::optional<std::string> Skin;  // none: the layout's skin file
  std::vector<TDriveStep> Steps;
};

TDriveCommand ParseDriveArguments(const std::vector<std::string>& arguments);

// The usage text printed with an error in the command line.
extern const char* const DriveUsage;
