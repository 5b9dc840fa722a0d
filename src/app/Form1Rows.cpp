// TForm1: the reading rows in the side column and their hover picture.
#include "app/Form1.h"

// Rows are stacked without gaps; each is 20 pixels narrower than the column.
constexpr int RowHeight = 28;
constexpr int RowWidth = 133;
constexpr TColor RowColor = TColor(0xFFEEEE);
constexpr int RowImageLeft = 80;
constexpr int RowImageWidth = 53;

void TForm1::DestroyRows() {
  for (TPanel* panel : FRowPanels) delete panel;
  FRowPanels.clear();
}

void TForm1::AddReadingRow(int row, const std::string& text) {
  TPanel* panel = CreateRowPanel(row);
  CreateRowLabel(text, panel);
  CreateRowImage(panel, row);
  panel->Show();
  FRowPanels.push_back(panel);
}

// Built hidden: the finished row shows at once.
TPanel* TForm1::CreateRowPanel(int row) {
  auto* panel = new TPanel(this);
  panel->SetParent(ScrollBox1);
  panel->SetTop(RowHeight * row);
  panel->SetWidth(RowWidth);
  panel->SetHeight(RowHeight);
  panel->SetColor(RowColor);
  panel->SetBevelWidth(0);
  panel->Hide();
  return panel;
}

TLabel* TForm1::CreateRowLabel(const std::string& text, TPanel* panel) {
  auto* label = new TLabel(this);
  label->SetParent(panel);
  label->SetCaption(text);
  label->Font().SetHeight(24);
  label->Font().SetName("Comic Sans MS");
  label->Font().SetStyle({fsBold});
  return label;
}

TImage* TForm1::CreateRowImage(TPanel* panel, int row) {
  auto* image = new TImage(this);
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
