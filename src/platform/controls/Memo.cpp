/*
 * A multi-line edit control: TMemoEditor holds the GBK text, the selection and undo and lays the
 * text out in rows, while this class turns keys, mouse, scroll bars, the wheel, the clipboard and
 * input-method messages into editor calls and keeps the view in step. Edits funnel into
 * TextChanged (scroll bars, then view and caret, then OnChange) and caret moves into
 * SelectionChanged (caret scrolled into view, repaint, system caret and composition window
 * placed). The view is FTopRow and FScrollX, clamped by SetTopRow and SetScrollX against the
 * layout's row count and content width, which depend on the wrap width taken from the client
 * width. Clipboard text and typed characters arrive as UTF-16 and are converted to GBK.
 */
#include "platform/controls/Memo.h"

#include "platform/controls/MemoContextMenu.h"
#include "platform/controls/MemoEditor.h"
#include "platform/controls/MemoStrings.h"
#include "platform/forms/PublishedEvent.h"
#include "platform/framework/Published.h"
#include "platform/text/Encoding.h"
#include "platform/text/Utf16.h"
#include "platform/win/WinApi.h"

#include <algorithm>

// Written out rather than with DEFINE_ENUM_INFO: the first member is the ssNone
// of another enumeration (see Memo.h).
const TEnumInfo& EnumTypeInfo(TScrollStyle) {
  // Names and values are given in the same order.
  static const TEnumInfo info = CheckedEnumInfo("TScrollStyle", "ssNone, ssHorizontal, ssVertical, ssBoth",
                                                std::vector<int64_t>{ssNone, ssHorizontal, ssVertical, ssBoth});
  return info;
}

DEFINE_CLASS(TCustomMemo)

DEFINE_CLASS(TMemo,
  PUBLISHED(TMemo, BorderStyle, GetBorderStyle, SetBorderStyle).Default(bsSingle),
  PUBLISHED(TMemo, ImeName, GetImeName, SetImeName),
  PUBLISHED(TMemo, Lines, GetLines, SetLines),
  PUBLISHED(TMemo, MaxLength, GetMaxLength, SetMaxLength).Default(0),
  PUBLISHED(TMemo, ReadOnly, GetReadOnly, SetReadOnly).Default(false),
  PUBLISHED(TMemo, ScrollBars, GetScrollBars, SetScrollBars).Default(TScrollStyle{}),
  PUBLISHED(TMemo, WantReturns, GetWantReturns, SetWantReturns).Default(true),
  PUBLISHED(TMemo, WantTabs, GetWantTabs, SetWantTabs).Default(false),
  PUBLISHED(TMemo, WordWrap, GetWordWrap, SetWordWrap).Default(true),
  PUBLISHED_EVENT(TMemo, OnChange))

namespace {

constexpr int TextMargin = 2;           // blank pixels left and right of the text
constexpr UINT_PTR AutoScrollTimer = 1;  // scrolls while a drag selection is beyond the text
constexpr UINT AutoScrollInterval = 50;

// True only when every bit of `bar` is set in `style`.
bool Has(TScrollStyle style, TScrollStyle bar) { return (style & bar) == bar; }

// Rounds toward negative infinity for a positive b; FloorDiv(-1, 16) is -1 where -1 / 16 would be
// 0, so a point just above the text area maps to the row above.
int FloorDiv(int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

}  // namespace

TCustomMemo::TCustomMemo(TComponent* owner)
    : TWinControl(owner), FEditor(std::make_unique<TMemoEditor>()), FMenu(std::make_unique<TMemoContextMenu>()) {
  // The lines object works on the same editor and gets two callbacks: one runs TextChanged after
  // line edits, the other replaces the whole text through SetText.
  FLines = std::make_unique<TMemoStrings>(
      *FEditor, [this] { TextChanged(); }, [this](const std::string& text) { SetText(text); });
  FBorderStyle = bsSingle;
  SetBounds(0, 0, 185, 89);
  SetParentColor(false);
  SetColor(clWindow);
  SetTabStop(true);
  SetCursor(crIBeam);
  // Loads the font metrics into the layout before anything lays out text.
  FontChanged();
}

TCustomMemo::~TCustomMemo() = default;

// --- text

TStrings& TCustomMemo::Lines() { return *FLines; }
TStrings* TCustomMemo::GetLines() const { return FLines.get(); }
void TCustomMemo::SetLines(TStrings* lines) { FLines->Assign(lines); }
std::string TCustomMemo::GetText() const { return FEditor->Text(); }

void TCustomMemo::SetText(const std::string& text) {
  // Setting the same text returns early, so OnChange does not fire and the view stays put.
  if (text == FEditor->Text()) return;
  FEditor->SetText(text);
  // New text starts at the top-left; the reset comes before TextChanged so clamping and caret
  // scrolling start from the origin.
  FTopRow = 0;
  FScrollX = 0;
  TextChanged();
}

void TCustomMemo::Clear() { SetText({}); }

// --- properties

void TCustomMemo::SetScrollBars(TScrollStyle style) {
  if (style == FScrollBars) return;
  FScrollBars = style;
  // Scroll bars are window styles chosen in CreateParams, so an existing window is recreated to
  // change them.
  if (HandleAllocated()) RecreateWnd();
}

void TCustomMemo::SetWordWrap(bool on) {
  if (on == FWordWrap) return;
  FWordWrap = on;
  // Wrapped text has no horizontal scrolling, so the offset goes back to zero.
  FScrollX = 0;
  UpdateScrollBars();
  SelectionChanged();
}

void TCustomMemo::SetReadOnly(bool on) {
  if (on == FReadOnly) return;
  FReadOnly = on;
  // Switching ReadOnly drops any input-method composition in progress.
  EndComposition();
  Invalidate();
}

void TCustomMemo::SetBorderStyle(TBorderStyle style) {
  if (style == FBorderStyle) return;
  FBorderStyle = style;
  if (HandleAllocated()) RecreateWnd();
}

int TCustomMemo::GetMaxLength() const { return FEditor->MaxLength(); }
void TCustomMemo::SetMaxLength(int length) { FEditor->SetMaxLength(length); }

// --- selection and commands

int TCustomMemo::GetSelStart() const { return FEditor->SelStart(); }
int TCustomMemo::GetSelLength() const { return FEditor->SelLength(); }
std::string TCustomMemo::GetSelText() const { return FEditor->SelText(); }

void TCustomMemo::SetSelStart(int start) {
  FEditor->Select(start, start);
  SelectionChanged();
}

void TCustomMemo::SetSelLength(int length) {
  const int start = FEditor->SelStart();
  // A negative length counts as zero, collapsing the selection at its start.
  FEditor->Select(start, start + std::max(length, 0));
  SelectionChanged();
}

void TCustomMemo::SetSelText(const std::string& text) {
  // ReplaceSelection's result tells whether the text changed; only then do the after-change steps
  // and OnChange run.
  if (FEditor->ReplaceSelection(text, TMemoEditKind::Other)) TextChanged();
}

void TCustomMemo::SelectAll() {
  FEditor->SelectAll();
  SelectionChanged();
}

void TCustomMemo::ClearSelection() {
  if (!FReadOnly && FEditor->DeleteSelection()) TextChanged();
}

void TCustomMemo::CopyToClipboard() {
  // The editor's GBK selection is converted to UTF-16 for the clipboard; with nothing selected the
  // clipboard is left alone.
  if (FEditor->HasSelection()) SetClipboardText(GbkToUtf16(FEditor->SelText()));
}

void TCustomMemo::CutToClipboard() {
  if (FReadOnly) return;
  CopyToClipboard();
  ClearSelection();
}

void TCustomMemo::PasteFromClipboard() {
  if (FReadOnly) return;
  // Clipboard UTF-16 is converted to GBK; with no text on the clipboard nothing happens.
  if (std::optional<std::u16string> text = GetClipboardText())
    if (FEditor->ReplaceSelection(Utf16ToGbk(*text), TMemoEditKind::Other)) TextChanged();
}

void TCustomMemo::Undo() {
  if (!FReadOnly && FEditor->Undo()) TextChanged();
}

bool TCustomMemo::CanUndo() const { return !FReadOnly && FEditor->CanUndo(); }

void TCustomMemo::Change() { OnChange(this); }

// --- after changes

void TCustomMemo::TextChanged() {
  // Scroll bars come first because a new wrap width can change the rows and so the caret's row.
  UpdateScrollBars();
  SelectionChanged();
  Change();
}

void TCustomMemo::SelectionChanged() {
  // The view scrolls first, so the repaint and the caret placement use the new view.
  ScrollCaretIntoView();
  Invalidate();
  UpdateCaret();
}

void TCustomMemo::FontChanged() {
  FWidths.SetFont(Font().Handle());
  FEditor->Layout().SetMetrics(FWidths.Metrics());
  // A focused memo gets a new caret sized to the new line height.
  if (HandleAllocated() && Focused()) {
    CreateCaret(Handle(), 0, View().LineHeight);
    ShowCaret(Handle());
  }
  UpdateScrollBars();
  SelectionChanged();
}

void TCustomMemo::Resize() {
  UpdateScrollBars();
  SelectionChanged();
}

TMemoView TCustomMemo::View() const {
  TMemoView view;
  view.TextArea = ClientRect();
  view.LeftMargin = TextMargin;
  view.ScrollX = FScrollX;
  view.TopRow = FTopRow;
  // At least 1, so row arithmetic that divides by it, as in HitTest, never divides by zero.
  view.LineHeight = std::max(1, FWidths.LineHeight());
  return view;
}

int TCustomMemo::VisibleRows() const { return std::max(1, View().VisibleRows()); }

void TCustomMemo::UpdateWrapWidth() {
  // 0 is passed when WordWrap is off; otherwise the width inside both margins, at least 1, so a
  // client width of 100 wraps at 96.
  FEditor->Layout().SetWrapWidth(FWordWrap ? std::max(1, ClientWidth() - 2 * TextMargin) : 0);
  // The editor's page size follows the visible rows, so PageUp and PageDown move the caret by what
  // fits.
  FEditor->SetPageRows(VisibleRows());
}

void TCustomMemo::UpdateScrollBars() {
  UpdateWrapWidth();
  // The flag stops re-entry: a scroll bar that appears resizes the client area, and the WM_SIZE
  // that follows calls back in here.
  if (HandleAllocated() && !FUpdatingScrollBars) {
    FUpdatingScrollBars = true;
    // A bar that appears or goes changes the width the text wraps to, and so
    // the number of rows; a wider text never has more rows, so this settles.
    for (int pass = 0; pass < 2; ++pass) {
      const int width = ClientWidth();
      if (Has(FScrollBars, ssVertical)) SyncScrollBar(SB_VERT);
      if (Has(FScrollBars, ssHorizontal)) SyncScrollBar(SB_HORZ);
      UpdateWrapWidth();
      // An unchanged client width means the bars settled; at most two passes run.
      if (ClientWidth() == width) break;
    }
    FUpdatingScrollBars = false;
  }
  // The text may have shrunk below the view.
  SetTopRow(FTopRow);
  SetScrollX(FScrollX);
}

void TCustomMemo::SyncScrollBar(int bar) {
  SCROLLINFO info;
  info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
  if (bar == SB_VERT) {
    // The range covers row indices 0 to RowCount - 1, with one page being the visible rows.
    info.nMax = FEditor->Layout().RowCount() - 1;
    info.nPage = UINT(VisibleRows());
    info.nPos = FTopRow;
  } else {
    // While wrapping the range is 0, so the bar has nothing to scroll; otherwise it spans the
    // content width plus both margins in pixels.
    info.nMax = FWordWrap ? 0 : FEditor->Layout().ContentWidth() + 2 * TextMargin - 1;
    info.nPage = UINT(std::max(1, ClientWidth()));
    info.nPos = FScrollX;
  }
  SetScrollInfo(Handle(), bar, info, true);
}

void TCustomMemo::ScrollCaretIntoView() {
  const int row = FEditor->CaretRow();
  if (row < FTopRow) SetTopRow(row);
  else if (row >= FTopRow + VisibleRows()) SetTopRow(row - VisibleRows() + 1);
  if (FWordWrap) return;
  const int x = FEditor->CaretX() + TextMargin;
  const int width = std::max(1, ClientWidth());
  // Horizontally the view jumps a quarter width past the caret; with width 200, FScrollX 100 and
  // the caret at 350, x is 352, beyond 298, so FScrollX becomes 202 and the caret sits three
  // quarters across.
  if (x < FScrollX + TextMargin) SetScrollX(x - TextMargin - width / 4);
  else if (x >= FScrollX + width - TextMargin) SetScrollX(x - width * 3 / 4);
}

void TCustomMemo::SetTopRow(int row) {
  // The last row may sit at the bottom but no further; 30 rows with 10 visible allow a top row of
  // at most 20, and fewer rows than fit give 0.
  row = std::clamp(row, 0, std::max(0, FEditor->Layout().RowCount() - VisibleRows()));
  if (row == FTopRow) return;
  FTopRow = row;
  // The bar's thumb moves only when that bar exists.
  if (HandleAllocated() && Has(FScrollBars, ssVertical)) SetScrollPos(Handle(), SB_VERT, row, true);
  Invalidate();
  UpdateCaret();
}

void TCustomMemo::SetScrollX(int x) {
  // The limit is content width plus margins less the client width; wrapping forces it to 0, and
  // shorter content than the client gives 0 after the max below.
  const int limit = FWordWrap ? 0 : FEditor->Layout().ContentWidth() + 2 * TextMargin - ClientWidth();
  x = std::clamp(x, 0, std::max(0, limit));
  if (x == FScrollX) return;
  FScrollX = x;
  if (HandleAllocated() && Has(FScrollBars, ssHorizontal)) SetScrollPos(Handle(), SB_HORZ, x, true);
  Invalidate();
  UpdateCaret();
}

TPoint TCustomMemo::CaretPoint() const {
  const TMemoView view = View();
  int x = view.RowLeft() + FEditor->CaretX();
  // Uncommitted composition text before the composition cursor moves the caret right, so it sits
  // inside that text.
  if (!FComposition.empty()) x += FWidths.WideWidth(std::u16string_view(FComposition).substr(0, size_t(FCompositionCursor)));
  return {x, view.RowTop(FEditor->CaretRow())};
}

void TCustomMemo::UpdateCaret() {
  if (!HandleAllocated() || !Focused()) return;
  const TPoint point = CaretPoint();
  SetCaretPos(point.X, point.Y);
  COMPOSITIONFORM form;
  form.dwStyle = CFS_POINT;
  form.ptCurrentPos = point;
  // The input method's composition window is placed at the caret so it follows the typing
  // position.
  ImmSetCompositionWindow(Handle(), form);
}

// --- painting

void TCustomMemo::PaintWindow(TDC& dc) {
  TDCStateSaver saver(dc);
  dc.SelectFont(FWidths.Font());
  const bool plain = FReadOnly || !GetEnabled();
  // The colour message reaches CNCtlColor through Dispatch, which sets the text and background
  // colours the painter then uses.
  Perform(plain ? CN_CTLCOLORSTATIC : CN_CTLCOLOREDIT, WPARAM(&dc), LPARAM(HandleIfAllocated()));
  const TMemoView view = View();
  TMemoPainter painter(dc, *FEditor, FWidths, view);
  // The selection is shown only while focused.
  if (Focused()) painter.ShowSelection(clHighlight, clHighlightText);
  if (!FComposition.empty()) painter.ShowComposition(FComposition);
  painter.Paint();
}

void TCustomMemo::WMEraseBkgnd(TMessage& message) {
  // The whole client is filled with Color; Result 1 marks the background as erased even when no DC
  // came with the message.
  if (auto dc = reinterpret_cast<TDC*>(message.WParam)) dc->FillRect(ClientRect(), GetColor());
  message.Result = 1;
}

void TCustomMemo::CNCtlColor(TMessage& message) {
  auto dc = reinterpret_cast<TDC*>(message.WParam);
  // Disabled text uses the grey text colour instead of the font colour.
  dc->SetTextColor(GetEnabled() ? COLORREF(Font().GetColor()) : COLORREF(clGrayText));
  dc->SetBkColor(GetColor());
  dc->SetBkMode(OPAQUE);
  // The background colour goes back as the message result.
  message.Result = LRESULT(COLORREF(GetColor()));
}

// --- creation and focus

void TCustomMemo::CreateParams(TCreateParams& params) {
  inherited::CreateParams(params);
  if (Has(FScrollBars, ssVertical)) params.Style |= WS_VSCROLL;
  if (Has(FScrollBars, ssHorizontal)) params.Style |= WS_HSCROLL;
  if (FBorderStyle == bsSingle) params.ExStyle |= WS_EX_CLIENTEDGE;
  // Double-click messages are needed for the ssDouble word selection in MouseDown.
  params.ClassStyle |= CS_DBLCLKS;
}

void TCustomMemo::CreateWnd() {
  inherited::CreateWnd();
  // Once the window exists, the bars are synced with the real client size.
  UpdateScrollBars();
}

void TCustomMemo::WMSetFocus(TMessage& message) {
  inherited::Dispatch(message);
  // The base class runs first; the caret is created at the line height and placed before it is
  // shown.
  CreateCaret(Handle(), 0, View().LineHeight);
  UpdateCaret();
  ShowCaret(Handle());
  Invalidate();  // the selection shows only while focused
}

void TCustomMemo::WMKillFocus(TMessage& message) {
  inherited::Dispatch(message);
  // Losing the focus closes the menu, ends any drag selection and destroys the caret; the repaint
  // hides the selection.
  FMenu->Close();
  EndDragSelection();
  DestroyCaret();
  Invalidate();
}

// --- keyboard

void TCustomMemo::KeyDown(WORD& key, unsigned shift) {
  inherited::KeyDown(key, shift);
  // When the menu takes the key, FSuppressChar makes KeyPress drop the character the same key
  // would otherwise type.
  FSuppressChar = FMenu->HandleKey(key);
  // Zeroing the key marks it handled for the base class and the form.
  if (FSuppressChar || HandleNavigationKey(key, shift) || HandleEditingKey(key, shift)) key = 0;
}

bool TCustomMemo::HandleNavigationKey(WORD key, unsigned shift) {
  // Shift extends the selection from its anchor; otherwise the move collapses it.
  const TMemoSelect select = (shift & ssShift) ? TMemoSelect::Extend : TMemoSelect::Collapse;
  const bool ctrl = shift & ssCtrl;
  TMemoMove move;
  switch (key) {
    case VK_LEFT: move = ctrl ? TMemoMove::WordLeft : TMemoMove::CharLeft; break;
    case VK_RIGHT: move = ctrl ? TMemoMove::WordRight : TMemoMove::CharRight; break;
    case VK_UP: move = TMemoMove::RowUp; break;
    case VK_DOWN: move = TMemoMove::RowDown; break;
    case VK_HOME: move = ctrl ? TMemoMove::TextHome : TMemoMove::RowHome; break;
    case VK_END: move = ctrl ? TMemoMove::TextEnd : TMemoMove::RowEnd; break;
    case VK_PRIOR: move = TMemoMove::PageUp; break;
    case VK_NEXT: move = TMemoMove::PageDown; break;
    default: return false;
  }
  // Paging moves the view by a page as well as the caret.
  if (move == TMemoMove::PageUp) SetTopRow(FTopRow - VisibleRows());
  if (move == TMemoMove::PageDown) SetTopRow(FTopRow + VisibleRows());
  // The view moves first; SelectionChanged afterwards scrolls only if the moved caret left that
  // view.
  FEditor->Move(move, select);
  SelectionChanged();
  return true;
}

bool TCustomMemo::HandleEditingKey(WORD key, unsigned shift) {
  const bool ctrl = shift & ssCtrl, shifted = shift & ssShift;
  bool changed = false;
  switch (key) {
    case VK_BACK:
      // Ctrl+Backspace deletes a word; a read-only memo changes nothing but the key still counts
      // as handled.
      changed = !FReadOnly && (ctrl ? FEditor->DeleteWordBackward() : FEditor->DeleteBackward());
      break;
    case VK_DELETE:
      // Shift+Delete cuts, Ctrl+Insert copies and Shift+Insert pastes.
      if (shifted) CutToClipboard();
      else changed = !FReadOnly && FEditor->DeleteForward();
      break;
    case VK_INSERT:
      if (ctrl) CopyToClipboard();
      else if (shifted) PasteFromClipboard();
      break;
    case VK_RETURN:
      // Ctrl+Enter reaches the memo after the form's shortcuts and breaks the line too.
      if (FWantReturns || ctrl) Type("\r\n");
      break;
    case VK_APPS:
      // The point (-1, -1) asks ShowContextMenu to place the menu at the caret.
      ShowContextMenu({-1, -1});
      break;
    case VK_F10:
      // Only Shift+F10 opens the menu; plain F10 is left unhandled.
      if (!shifted) return false;
      ShowContextMenu({-1, -1});
      break;
    case 'A': case 'C': case 'V': case 'X': case 'Z':
      // These letters act only with Ctrl; without it they are left for KeyPress to type.
      if (!ctrl) return false;
      if (key == 'A') SelectAll();
      else if (key == 'C') CopyToClipboard();
      else if (key == 'V') PasteFromClipboard();
      else if (key == 'X') CutToClipboard();
      else Undo();
      break;
    default:
      return false;
  }
  // Only the deletions set `changed`; the clipboard and undo methods run TextChanged themselves.
  if (changed) TextChanged();
  return true;
}

void TCustomMemo::KeyPress(char16_t& key) {
  inherited::KeyPress(key);
  if (FSuppressChar) {
    FSuppressChar = false;
    key = 0;
    return;
  }
  const char16_t unit = key;
  // Control characters come from keys handled in KeyDown (Enter, Backspace, Ctrl+letter).
  if (unit == 0 || (unit < 0x20 && unit != u'\t') || unit == 0x7F) return;
  // A tab types only with WantTabs; otherwise the key is passed on unhandled.
  if (unit == u'\t' && !FWantTabs) return;
  // From here the character is consumed by the memo.
  key = 0;
  if (IsHighSurrogate(unit)) {
    // A high surrogate is held until its low half arrives, so the pair converts to GBK as one
    // character.
    FHighSurrogate = unit;
    return;
  }
  std::u16string text;
  // A low surrogate with no held high half converts alone, and the held half is cleared after
  // every character.
  if (IsLowSurrogate(unit) && FHighSurrogate) text += FHighSurrogate;
  text += unit;
  FHighSurrogate = 0;
  Type(Utf16ToGbk(text));
}

void TCustomMemo::Type(const std::string& gbk) {
  // ReadOnly blocks typing here, which also covers Enter from KeyDown.
  if (FReadOnly) return;
  if (FEditor->ReplaceSelection(gbk, TMemoEditKind::Typing)) TextChanged();
}

// --- mouse

TMemoLayout::THit TCustomMemo::HitTest(int x, int y) const {
  const TMemoView view = View();
  // The row comes from y by floor division, and x is taken relative to the row's left edge; with
  // LineHeight 16, TextArea.Top 0 and FTopRow 5, y 40 lands on row 7.
  return FEditor->Layout().HitTest(FTopRow + FloorDiv(y - view.TextArea.Top, view.LineHeight), x - view.RowLeft());
}

void TCustomMemo::MouseDown(TMouseButton button, unsigned shift, int x, int y) {
  inherited::MouseDown(button, shift, x, y);
  if (button != TMouseButton::Left) return;
  if (CanFocus() && !Focused()) SetFocus();
  const TMemoLayout::THit hit = HitTest(x, y);
  if (shift & ssDouble) {
    // A double click selects the word under the pointer and starts no drag.
    FEditor->SelectWordAt(hit.Pos);
  } else {
    FEditor->MoveCaretTo(hit, (shift & ssShift) ? TMemoSelect::Extend : TMemoSelect::Collapse);
    FSelecting = true;
    FDragPoint = {x, y};
    // The timer keeps extending the selection while the pointer is held outside the text.
    SetTimer(Handle(), AutoScrollTimer, AutoScrollInterval);
  }
  SelectionChanged();
}

void TCustomMemo::MouseMove(unsigned shift, int x, int y) {
  inherited::MouseMove(shift, x, y);
  if (!FSelecting) return;
  FDragPoint = {x, y};
  // Extend keeps the selection's anchor where the press put it.
  FEditor->MoveCaretTo(HitTest(x, y), TMemoSelect::Extend);
  SelectionChanged();
}

void TCustomMemo::MouseUp(TMouseButton button, unsigned shift, int x, int y) {
  inherited::MouseUp(button, shift, x, y);
  if (button == TMouseButton::Left) EndDragSelection();
}

void TCustomMemo::EndDragSelection() {
  if (!FSelecting) return;
  FSelecting = false;
  // The timer stops with the drag.
  KillTimer(Handle(), AutoScrollTimer);
}

void TCustomMemo::AutoScroll() {
  const TRect area = ClientRect();
  // Inside the client area mouse moves do the work, so the timer does nothing.
  if (!FSelecting || area.Contains(FDragPoint)) return;
  // Selecting towards a row beyond the view scrolls it by one row per tick.
  const TMemoView view = View();
  int y = std::clamp(FDragPoint.Y, area.Top, area.Bottom - 1);
  // Above the view the target is one row above the top row, and below it the row just past the
  // last visible one; ScrollCaretIntoView then scrolls by that one row.
  if (FDragPoint.Y < area.Top) y -= view.LineHeight;
  if (FDragPoint.Y >= area.Bottom) y = view.RowTop(FTopRow + VisibleRows());
  FEditor->MoveCaretTo(HitTest(FDragPoint.X, y), TMemoSelect::Extend);
  SelectionChanged();
}

void TCustomMemo::Scroll(int bar, WORD code, int thumb) {
  const bool vertical = bar == SB_VERT;
  const int current = vertical ? FTopRow : FScrollX;
  // A horizontal line step is the font's average character width, at least 1 pixel.
  const int line = vertical ? 1 : std::max(1, FWidths.Font()->Metrics().AveCharWidth);
  const int page = vertical ? VisibleRows() : std::max(1, ClientWidth());
  int target = current;
  switch (code) {
    case SB_LINEUP: target -= line; break;
    case SB_LINEDOWN: target += line; break;
    case SB_PAGEUP: target -= page; break;
    case SB_PAGEDOWN: target += page; break;
    case SB_THUMBTRACK:
    // The thumb position comes from the high word of WPARAM, so it is limited to 16 bits.
    case SB_THUMBPOSITION: target = thumb; break;
    case SB_TOP: target = 0; break;
    // A very large target is clamped by SetTopRow or SetScrollX to the last position.
    case SB_BOTTOM: target = INT32_MAX / 2; break;
    // Other codes, such as the end of a scroll, change nothing.
    default: return;
  }
  if (vertical) SetTopRow(target);
  else SetScrollX(target);
}

void TCustomMemo::Wheel(int delta) {
  UINT linesPerNotch = 3;
  // 3 stays if the query leaves the value unwritten.
  SystemParametersInfo(SPI_GETWHEELSCROLLLINES, 0, &linesPerNotch, 0);
  FWheelDelta += delta;
  const int notches = FWheelDelta / WHEEL_DELTA;
  // The remainder is kept so small deltas add up; two deltas of 60 with WHEEL_DELTA 120 make one
  // notch, which at 3 lines moves the top row up by 3.
  FWheelDelta -= notches * WHEEL_DELTA;
  SetTopRow(FTopRow - notches * int(linesPerNotch));
}

// --- context menu

void TCustomMemo::ShowContextMenu(TPoint screen) {
  if (screen.X == -1 && screen.Y == -1) {  // from the keyboard: at the caret
    const TPoint caret = CaretPoint();
    // The menu opens just below the caret's row, in screen coordinates.
    screen = ClientToScreen({caret.X, caret.Y + View().LineHeight});
  }
  const bool selected = FEditor->HasSelection();
  const bool canPaste = !FReadOnly && GetClipboardText().has_value();
  // Select All is enabled unless the whole text is already selected.
  const bool canSelectAll = FEditor->SelLength() < FEditor->TextLength();
  // Each item's flag enables it, and its action calls the same method as the matching key or
  // message.
  FMenu->Popup(Handle(), screen,
               {{u"&Undo", CanUndo(), [this] { Undo(); }},
                {},
                {u"Cu&t", selected && !FReadOnly, [this] { CutToClipboard(); }},
                {u"&Copy", selected, [this] { CopyToClipboard(); }},
                {u"&Paste", canPaste, [this] { PasteFromClipboard(); }},
                {u"&Delete", selected && !FReadOnly, [this] { ClearSelection(); }},
                {},
                {u"Select &All", canSelectAll, [this] { SelectAll(); }}});
}

// --- input method

void TCustomMemo::Compose(LPARAM parts) {
  // A read-only memo ignores composition updates.
  if (FReadOnly) return;
  if (parts & GCS_COMPSTR) {
    FComposition = ImmGetCompositionString(Handle(), GCS_COMPSTR);
    // The composition string is replaced only when the update carries one, and its cursor is
    // clamped to its length.
    FCompositionCursor = std::clamp(ImmGetCompositionCursor(Handle()), 0, int(FComposition.size()));
  }
  Invalidate();
  UpdateCaret();
}

void TCustomMemo::EndComposition() {
  if (FComposition.empty()) return;
  FComposition.clear();
  FCompositionCursor = 0;
  Invalidate();
  UpdateCaret();
}

// --- messages

void TCustomMemo::Dispatch(TMessage& message) {
  switch (message.Msg) {
    case WM_ERASEBKGND: return WMEraseBkgnd(message);
    case WM_SETFOCUS: return WMSetFocus(message);
    case WM_KILLFOCUS: return WMKillFocus(message);
    case CN_CTLCOLOREDIT:
    case CN_CTLCOLORSTATIC: return CNCtlColor(message);
    case WM_GETDLGCODE:
      message.Result = DLGC_WANTARROWS | DLGC_WANTCHARS | DLGC_HASSETSEL | (FWantTabs ? LRESULT(DLGC_WANTTAB) : 0) |
                       (FWantReturns ? LRESULT(DLGC_WANTALLKEYS) : 0);
      return;
    case WM_VSCROLL:
    case WM_HSCROLL:
      Scroll(message.Msg == WM_VSCROLL ? SB_VERT : SB_HORZ, LOWORD(message.WParam), HIWORD(message.WParam));
      return;
    case WM_MOUSEWHEEL: return Wheel(GET_WHEEL_DELTA_WPARAM(message.WParam));
    case WM_TIMER:
      // Timers other than the auto-scroll one go to the base class.
      if (message.WParam != AutoScrollTimer) break;
      return AutoScroll();
    case WM_CAPTURECHANGED:
      EndDragSelection();
      break;
    case WM_SIZE:  // also when a scroll bar comes or goes
      UpdateScrollBars();
      SelectionChanged();
      break;
    case WM_CONTEXTMENU:
      return ShowContextMenu({GET_X_LPARAM(message.LParam), GET_Y_LPARAM(message.LParam)});
    // Composition start returns without base handling; Compose shows the composition inside the
    // memo.
    case WM_IME_STARTCOMPOSITION: return;
    case WM_IME_COMPOSITION:
      Compose(message.LParam);
      // An update without a result string stops here.
      if (!(message.LParam & GCS_RESULTSTR)) return;
      break;  // the default handling turns the result into characters
    case WM_IME_ENDCOMPOSITION: return EndComposition();
    case WM_CUT: return CutToClipboard();
    case WM_COPY: return CopyToClipboard();
    case WM_PASTE: return PasteFromClipboard();
    case WM_CLEAR: return ClearSelection();
    case WM_UNDO: return Undo();
    case CM_FONTCHANGED:
      FontChanged();
      break;
    case CM_TEXTCHANGED: return SetText(TControl::GetText());  // Text set through the base class
    default: break;
  }
  inherited::Dispatch(message);
}
