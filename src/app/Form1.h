// TForm1: the Kelvaro main window. Its controls and components come from the
// stored layout (Form1.layout, embedded in the program); the handlers below
// are bound to them by name.
//
// - FormCreate connects the dictionary cantoneseDictionary.db in the program
//   folder and reads its readings into memory, loads the row pictures play.bmp and mouseover.bmp from there and
//   registers the animated cursor drum.ani (from the current folder) as crDrum.
//   The first failing step raises; the rest is skipped.
// - Ctrl+Enter converts (Button1Click), Ctrl+K or Ctrl+keypad plus clears the
//   memos (Button2Click), Ctrl+P or Ctrl+F1 plays all (Button3Click),
//   Ctrl+PageUp and Ctrl+PageDown step the skin's hue (saved for the next
//   start, see Settings.h); the key still reaches the focused control afterwards.
// - The layout's skin manager LuVestrel1 loads "elegant99.mskn" (current
//   folder, then program folder) while the layout is read: a missing file
//   leaves every control plain, an unreadable one stops the window's creation.
//   The saved hue is applied before the window first shows.
// - Button1Click walks Memo1's 8-bit text, looks every double-byte character
//   (and every character GBK lacks, in its four-byte form) up in the
//   dictionary's in-memory index, writes each one followed by its readings
//   (each with a blank) as the one line of Memo2, builds one row per reading
//   in ScrollBox1 and records the reading's sound file
//   "<program folder>sound/<reading>.wav".
// - A row k is a panel 28 pixels high at 28 * k with a label (the character
//   and the reading) and a play image whose click plays the reading; moving
//   the mouse over an image gives it the hover picture until another image
//   takes it. CreateRowPanel makes a panel without a parent; AddReadingRow
//   puts the finished row into ScrollBox1. The window owns the rows.
// - Button3Click plays the first reading of every character in text order;
//   MediaPlayer1Notify continues the sequence as each playback completes.
//   PlaybackIdle tells whether no such sequence runs; SavedCursor is the
//   cursor to return to when it ends.
// Errors leave the handler and are shown in a message box by the application.
#pragma once

#include "app/DataComponents.h"
#include "app/MediaPlayerControl.h"
#include "controls/SkinButton.h"
#include "controls/SkinLabel.h"
#include "controls/SkinMemo.h"
#include "controls/SkinScrollBox.h"
#include "frame/SkinForm.h"
#include "skin/manager/Vestrel.h"
#include "app/ReadingIndex.h"
#include "platform/controls/Image.h"
#include "platform/controls/Label.h"
#include "platform/controls/Panel.h"
#include "platform/forms/Form.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The animated drum cursor, shown while a conversion runs and while play-all starts.
constexpr TCursor crDrum = 5;

// True while no play-all sequence is in progress (false at program start).
extern bool PlaybackIdle;
// The screen cursor to select again when the play-all sequence ends.
extern TCursor SavedCursor;

class TForm1 : public TForm {
  DECLARE_CLASS(TForm1, TForm)

public:
  explicit TForm1(TComponent* owner);
  ~TForm1() override;

  // The layout's components.
  TLuSkinLabel* LuSkinLabel1 = nullptr;
  TMediaPlayerControl* MediaPlayer1 = nullptr;
  TLuSkinMemo* Memo1 = nullptr;
  TLuSkinMemo* Memo2 = nullptr;
  TLuSkinButton* Button1 = nullptr;
  TLuSkinButton* Button2 = nullptr;
  TLuSkinScrollBox* ScrollBox1 = nullptr;
  TLuSkinButton* Button3 = nullptr;
  TADOConnection* ADOConnection1 = nullptr;
  TADOTable* ADOTable1 = nullptr;
  TDataSource* DataSource1 = nullptr;
  TADOQuery* ADOQuery = nullptr;
  TLuVestrel* LuVestrel1 = nullptr;
  TLuSkinForm* LuSkinForm1 = nullptr;

  // Handlers bound by the layout.
  void FormCreate(TObject* sender);
  void FormDestroy(TObject* sender);
  void FormKeyDown(TObject* sender, WORD& key, unsigned shift);
  void Memo1KeyDown(TObject* sender, WORD& key, unsigned shift);
  void Memo2KeyDown(TObject* sender, WORD& key, unsigned shift);
  void Button1Click(TObject* sender);
  void Button2Click(TObject* sender);
  void Button3Click(TObject* sender);
  void Image1Click(TObject* sender);
  void Image1MouseMove(TObject* sender, unsigned shift, int x, int y);
  void MediaPlayer1Notify(TObject* sender);

  // Building reading rows (row numbers count from 0 in each conversion).
  void AddReadingRow(int row, const std::string& text);
  TPanel* CreateRowPanel(int row);
  TLabel* CreateRowLabel(const std::string& text, TPanel* panel);
  TImage* CreateRowImage(TPanel* panel, int row);

  // The skin's hue moves by `step` (wrapping around) and is saved.
  void StepHue(int step);

  // What the last conversion built, for whoever inspects the window.
  const std::vector<std::unique_ptr<TPanel>>& RowPanels() const { return FRowPanels; }
  const std::vector<std::string>& ReadingFiles() const { return FReadingFiles; }
  const std::vector<std::string>& FirstReadingFiles() const { return FFirstReadingFiles; }
  const TBitmap* PlayBitmap() const { return FPlayBitmap.get(); }
  const TBitmap* HoverBitmap() const { return FHoverBitmap.get(); }
  TImage* HoverImage() const { return FHoverImage; }

private:
  void BindLayoutComponents();
  void ApplySavedHue();
  // Frees the rows, the newest first.
  void FreeRows();
  void HandleShortcut(WORD key, unsigned shift);
  // The dictionary's readings in memory (read when the connection opens).
  const TReadingIndex& Readings();
  // Appends the character's readings to `result`, the rows and the files.
  void AddReadings(std::string_view character, const std::string& folder, std::string& result, int& row);
  // Opens and plays `file` as part of play-all; a failure ends the sequence.
  void PlaySequenceFile(const std::string& file);
  void EndPlaySequence();

  std::vector<std::unique_ptr<TPanel>> FRowPanels;  // each with its label and image
  std::unique_ptr<TBitmap> FPlayBitmap;
  std::unique_ptr<TBitmap> FHoverBitmap;
  std::vector<std::string> FReadingFiles;
  std::vector<std::string> FFirstReadingFiles;
  TImage* FHoverImage = nullptr;
  std::unique_ptr<TReadingIndex> FReadingIndex;
};

// The sound file of a reading: "<folder>sound/<reading>.wav" (folder ends with '/').
std::string ReadingSoundFile(const std::string& programFolder, const std::string& reading);
// The main window's stored layout, in the text form of property streams.
std::string_view Form1Layout();
// The layout the window is built from: Form1Layout with the skin file
// replaced when SetLayoutSkinFile named one.
std::string Form1LayoutText();
// The skin file the layout names.
inline constexpr const char* LayoutSkinFileName = "elegant99.mskn";
// The skin file the layout's manager loads from now on (an empty name: no
// skin file at all); std::nullopt: the layout's own "elegant99.mskn".
void SetLayoutSkinFile(std::optional<std::string> file);

// How far one step of Ctrl+PageUp or Ctrl+PageDown turns the hue.
inline constexpr int HueStep = 16;
