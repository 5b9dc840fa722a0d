// TMemo: a multi-line text editor holding GBK text.
//
// Lines and Text give the content (Text joins the lines with CR LF). The
// editor has a caret, selection by mouse (click, drag, double click selects a
// word, Shift+click extends) and keyboard (arrows, Home/End, Ctrl+Home/End,
// PageUp/PageDown, Shift extends, Ctrl+arrows by word), typing, Backspace,
// Delete, Enter (a line break, when WantReturns), Tab (when WantTabs), undo
// (Ctrl+Z, and the context menu), clipboard (Ctrl+C/X/V/A and Shift+Insert,
// Ctrl+Insert, Shift+Delete), input-method composition shown in place at the
// caret, a built-in context menu (Undo, Cut, Copy, Paste, Delete, Select All),
// word wrap, and a native vertical (and horizontal) scroll bar by ScrollBars.
// A double-byte character is never split: the caret moves and deletes whole
// GBK characters.
//
// Painting follows the window system: WM_ERASEBKGND fills the background with
// Color (or lets a subclass paint it), WM_PAINT draws the text; the colour
// notification CN_CTLCOLOREDIT picks the text colour and background brush on
// the paint context before text is drawn; WM_NCPAINT draws the border and the
// native bars. CM_PAINTTOCONTEXT renders the whole face into another context.
// Every change fires OnChange (through Change, which subclasses extend).
#pragma once

#include "platform/forms/WinControl.h"
#include "platform/framework/Strings.h"

#include <memory>
#include <string>

enum TScrollStyle : int { ssNone, ssHorizontal, ssVertical, ssBoth };
DECLARE_ENUM_INFO(TScrollStyle);

class TMemoEditor;  // the text model: lines, caret, selection, undo, wrapping

class TCustomMemo : public TWinControl {
  DECLARE_CLASS(TCustomMemo, TWinControl)

public:
  explicit TCustomMemo(TComponent* owner);
  ~TCustomMemo() override;

  TStrings& Lines();
  TStrings* GetLines() const;
  void SetLines(TStrings* lines);
  std::string GetText() const;  // lines joined with CR LF
  void SetText(const std::string& text);
  void Clear();

  TScrollStyle GetScrollBars() const { return FScrollBars; }
  void SetScrollBars(TScrollStyle style);
  bool GetWordWrap() const { return FWordWrap; }
  void SetWordWrap(bool on);
  bool GetReadOnly() const { return FReadOnly; }
  void SetReadOnly(bool on) { FReadOnly = on; }
  bool GetWantReturns() const { return FWantReturns; }
  void SetWantReturns(bool on) { FWantReturns = on; }
  bool GetWantTabs() const { return FWantTabs; }
  void SetWantTabs(bool on) { FWantTabs = on; }
  TBorderStyle GetBorderStyle() const { return FBorderStyle; }
  void SetBorderStyle(TBorderStyle style);
  const std::string& GetImeName() const { return FImeName; }
  void SetImeName(const std::string& name) { FImeName = name; }
  int GetMaxLength() const { return FMaxLength; }
  void SetMaxLength(int length) { FMaxLength = length; }

  // Selection in bytes of Text (CR LF counts two).
  int GetSelStart() const;
  void SetSelStart(int start);
  int GetSelLength() const;
  void SetSelLength(int length);
  std::string GetSelText() const;
  void SetSelText(const std::string& text);  // replaces the selection, as typing does
  void SelectAll();
  void CutToClipboard();
  void CopyToClipboard();
  void PasteFromClipboard();
  void Undo();
  bool CanUndo() const;

  TNotifyEvent OnChange;
  void Dispatch(TMessage& message) override;

protected:
  void CreateParams(TCreateParams& params) override;
  void PaintWindow(TDC& dc) override;
  void KeyDown(WORD& key, unsigned shift) override;
  void KeyPress(char16_t& key) override;
  virtual void Change();

private:
  std::unique_ptr<TMemoEditor> FEditor;
  std::unique_ptr<TStrings> FLines;  // a view on the editor's lines
  TScrollStyle FScrollBars = ssNone;
  bool FWordWrap = true;
  bool FReadOnly = false;
  bool FWantReturns = true;
  bool FWantTabs = false;
  int FMaxLength = 0;
  std::string FImeName;
};

class TMemo : public TCustomMemo {
  DECLARE_CLASS(TMemo, TCustomMemo)
public:
  using TCustomMemo::TCustomMemo;
};
