// TMemo: a multi-line text editor holding 8-bit text: GBK, with the
// characters GBK lacks in their GB18030 form (platform/text/Encoding.h), so
// whatever is typed or pasted stays as it was.
//
// Lines and Text give the content (Text joins the lines with CR LF). The
// editor has a caret, selection by mouse (click, drag - scrolling while the
// pointer is beyond the text -, double click selects a word, Shift+click
// extends) and keyboard (arrows, Home/End, Ctrl+Home/End, PageUp/PageDown,
// Shift extends, Ctrl+arrows by word), typing (WM_CHAR UTF-16 units, a
// surrogate pair making one character), Backspace, Delete, Enter (a line
// break when WantReturns, Ctrl+Enter always), Tab (when WantTabs), undo
// (Ctrl+Z, and the context menu), clipboard (Ctrl+C/X/V/A and Shift+Insert,
// Ctrl+Insert, Shift+Delete), input-method composition shown in place at the
// caret, a built-in context menu (Undo, Cut, Copy, Paste, Delete, Select All),
// word wrap, and native scroll bars by ScrollBars (a bar hides while the text
// fits). A character is never split: the caret moves and deletes whole
// characters of two or four bytes. The standard edit messages WM_CUT, WM_COPY, WM_PASTE,
// WM_CLEAR and WM_UNDO do what the commands of the same names do.
//
// Painting follows the window system: WM_ERASEBKGND fills the background with
// Color (or lets a subclass paint it), WM_PAINT draws the text; the colour
// notification CN_CTLCOLOREDIT (CN_CTLCOLORSTATIC when read-only or disabled)
// is performed with the paint context in WParam before text is drawn and picks
// its text colour, background colour and mode; WM_NCPAINT draws the border and
// the native bars. CM_PAINTTOCONTEXT renders the whole face into another
// context. WM_VSCROLL/WM_HSCROLL take the standard codes, SB_THUMBTRACK and
// SB_THUMBPOSITION with the position in the high word. Every change of the
// text fires OnChange (through Change, which subclasses extend).
#pragma once

#include "platform/controls/MemoCharWidths.h"
#include "platform/controls/MemoPainter.h"
#include "platform/forms/WinControl.h"
#include "platform/framework/Strings.h"

#include <memory>
#include <string>

// Which native scroll bars the memo has. Its "none" value is ssNone, the 0 that
// TShiftState already declares: a name cannot be declared twice.
enum TScrollStyle : int { ssHorizontal = 1, ssVertical = 2, ssBoth = 3 };
DECLARE_ENUM_INFO(TScrollStyle);

class TMemoContextMenu;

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
  void SetReadOnly(bool on);
  bool GetWantReturns() const { return FWantReturns; }
  void SetWantReturns(bool on) { FWantReturns = on; }
  bool GetWantTabs() const { return FWantTabs; }
  void SetWantTabs(bool on) { FWantTabs = on; }
  TBorderStyle GetBorderStyle() const { return FBorderStyle; }
  void SetBorderStyle(TBorderStyle style);
  const std::string& GetImeName() const { return FImeName; }
  void SetImeName(const std::string& name) { FImeName = name; }
  int GetMaxLength() const;
  void SetMaxLength(int length);

  // Selection in bytes of Text (CR LF counts two).
  int GetSelStart() const;
  void SetSelStart(int start);  // also empties the selection
  int GetSelLength() const;
  void SetSelLength(int length);
  std::string GetSelText() const;
  void SetSelText(const std::string& text);  // replaces the selection, as typing does
  void SelectAll();
  void ClearSelection();
  void CutToClipboard();
  void CopyToClipboard();
  void PasteFromClipboard();
  void Undo();
  bool CanUndo() const;

  // --- the view, for tests and for code that lays things over the memo
  int TopRow() const { return FTopRow; }
  int VisibleRows() const;
  // The client point of the caret's top (the composition cursor while composing).
  TPoint CaretPoint() const;
  const TMemoEditor& Editor() const { return *FEditor; }
  const TMemoContextMenu& ContextMenu() const { return *FMenu; }

  TNotifyEvent OnChange;
  void Dispatch(TMessage& message) override;

protected:
  void CreateParams(TCreateParams& params) override;
  void CreateWnd() override;
  void PaintWindow(TDC& dc) override;
  void KeyDown(WORD& key, unsigned shift) override;
  void KeyPress(char16_t& key) override;
  void MouseDown(TMouseButton button, unsigned shift, int x, int y) override;
  void MouseMove(unsigned shift, int x, int y) override;
  void MouseUp(TMouseButton button, unsigned shift, int x, int y) override;
  void Resize() override;
  virtual void Change();

private:
  // --- after changes
  void TextChanged();       // the text changed: lay out, scroll, repaint, notify
  void SelectionChanged();  // the caret or selection moved: scroll, repaint
  void FontChanged();
  void UpdateWrapWidth();
  void UpdateScrollBars();
  void SyncScrollBar(int bar);  // the native bar's range, page and position from the view
  void ScrollCaretIntoView();
  void SetTopRow(int row);
  void SetScrollX(int x);
  void UpdateCaret();

  // --- input
  TMemoView View() const;
  TMemoLayout::THit HitTest(int x, int y) const;
  bool HandleNavigationKey(WORD key, unsigned shift);
  bool HandleEditingKey(WORD key, unsigned shift);
  void Type(const std::string& gbk);
  void AutoScroll();
  void EndDragSelection();
  void Scroll(int bar, WORD code, int thumb);
  void Wheel(int delta);
  void ShowContextMenu(TPoint screen);
  void Compose(LPARAM parts);
  void EndComposition();

  // --- message handlers
  void WMEraseBkgnd(TMessage& message);
  void WMSetFocus(TMessage& message);
  void WMKillFocus(TMessage& message);
  void CNCtlColor(TMessage& message);

  std::unique_ptr<TMemoEditor> FEditor;
  std::unique_ptr<TStrings> FLines;  // a view on the editor's lines
  std::unique_ptr<TMemoContextMenu> FMenu;
  TMemoCharWidths FWidths;
  TScrollStyle FScrollBars{};  // ssNone
  bool FWordWrap = true;
  bool FReadOnly = false;
  bool FWantReturns = true;
  bool FWantTabs = false;
  std::string FImeName;

  int FTopRow = 0;       // the first visible row
  int FScrollX = 0;      // pixels scrolled off to the left (without word wrap)
  int FWheelDelta = 0;   // wheel movement not yet worth a row
  bool FSelecting = false;     // the left button is held after a press in the text
  TPoint FDragPoint;           // where the pointer was last seen while selecting
  bool FSuppressChar = false;  // the key's character was meant for the context menu
  char16_t FHighSurrogate = 0;
  std::u16string FComposition;  // the input method's text being composed
  int FCompositionCursor = 0;
  bool FUpdatingScrollBars = false;
};

class TMemo : public TCustomMemo {
  DECLARE_CLASS(TMemo, TCustomMemo)
public:
  using TCustomMemo::TCustomMemo;
};
