// TForm1: the reading rows in the side column and their hover picture.
//
// The window owns its rows through FRowPanels rather than through its
// component list: a long text makes tens of thousands of row parts, and a
// component joining or leaving a list notifies every other one in it. A row
// is put together before it joins the column, so the column lays itself out
// once per row and never shows a row half built.
#include "app/Form1.h"

// Rows are stacked without gaps; each is 20 pixels narrower than the column.
constexpr int RowHeight = 28;
constexpr int RowWidth = 133;
constexpr TColor RowColor = TColor(0xFFEEEE);
constexpr int RowImageLeft = 80;
constexpr int RowImageWidth = 53;

void TForm1::AddReadingRow(int row, const std::string& text) {
  std::unique_ptr<TPanel> panel(CreateRowPanel(row));
  CreateRowLabel(text, panel.get());
  CreateRowImage(panel.get(), row);
  FRowPanels.push_back(std::move(panel));
  FRowPanels.back()->SetParent(ScrollBox1);
}

TPanel* TForm1::CreateRowPanel(int row) {
  auto* panel = new TPanel(nullptr);
  panel->SetBounds(0, RowHeight * row, RowWidth, RowHeight);
  panel->SetColor(RowColor);
  panel->SetBevelWidth(0);
  return panel;
}

// The label and the image go with their panel.
TLabel* TForm1::CreateRowLabel(const std::string& text, TPanel* panel) {
  auto* label = new TLabel(nullptr);
  label->SetParent(panel);
  label->SetCaption(text);
  label->Font().SetHeight(24);
  label->Font().SetName("Comic Sans MS");
  label->Font().SetStyle({fsBold});
  return label;
}

TImage* TForm1::CreateRowImage(TPanel* panel, int row) {
  auto* image = new TImage(nullptr);
  image->SetParent(panel);
  image->SetBounds(RowImageLeft, 0, RowImageWidth, RowHeight);
  image->Picture().SetGraphic(FPlayBitmap.get());
  image->OnClick = TNotifyEvent(this, &TForm1::Image1Click, "Image1Click");
  image->OnMouseMove = TMouseMoveEvent(this, &TForm1::Image1MouseMove, "Image1MouseMove");
  image->SetTag(row);
  return image;
}

// The image last moved over keeps the hover picture until another row image
// takes it or the rows are rebuilt.
void TForm1::Image1MouseMove(TObject* sender, unsigned, int, int) {
  auto* image = dynamic_cast<TImage*>(sender);
  if (!image) return;
  if (FHoverImage) FHoverImage->Picture().SetGraphic(FPlayBitmap.get());
  image->Picture().SetGraphic(FHoverBitmap.get());
  FHoverImage = image;
}
