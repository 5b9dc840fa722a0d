/*
 * Turns the state of a driven main window into text lines. MemoReport, RowReport, FileReport and
 * SkinReport each build a list of lines, and PrintBlock writes one list under a header. RowImage
 * finds a row's play image, and the picture matching tells which bitmap an image shows by
 * comparing pixels.
 */
#include "app/drive/DriveReport.h"

#include "skin/source/SkinFiles.h"

#include "platform/text/Encoding.h"

#include <cctype>
#include <cstring>
#include <optional>
#include <ostream>
#include <stdexcept>

// The whole text, so that a final line break shows as a last empty line.
std::vector<std::string> MemoReport(TCustomMemo& memo) {
  const std::string text = GbkToUtf8(memo.GetText());
  std::vector<std::string> lines;
  if (text.empty()) return lines;
  // For the text "a\r\nb\r\n" this gives "a", "b" and ""; once no break follows, the last substr
  // takes the rest.
  for (size_t start = 0;;) {
    const size_t end = text.find("\r\n", start);
    lines.push_back(text.substr(start, end - start));
    if (end == std::string::npos) return lines;
    start = end + 2;
  }
}

// Matches by content, not by object. It is false when the shown graphic is missing or not a
// bitmap, when the sizes differ, or when any pixel row differs.
static bool SamePixels(const TGraphic* shown, const TBitmap* bitmap) {
  const auto* picture = dynamic_cast<const TBitmap*>(shown);
  if (!picture || !bitmap || picture->Width() != bitmap->Width() || picture->Height() != bitmap->Height())
    return false;
  const TSurface& a = picture->Surface();
  const TSurface& b = bitmap->Surface();
  for (int y = 0; y < a.Height(); ++y)
    if (std::memcmp(a.Row(y), b.Row(y), sizeof(TPixel) * size_t(a.Width())) != 0) return false;
  return true;
}

static std::string PictureName(const TForm1& form, TImage& image) {
  const TGraphic* shown = image.Picture().Graphic();
  // Hover is tried first, so if both bitmaps held the same pixels the row would read as hover.
  if (SamePixels(shown, form.HoverBitmap())) return "hover";
  if (SamePixels(shown, form.PlayBitmap())) return "play";
  return "none";
}

template <class C>
static C* ChildOf(const TPanel& panel) {
  for (int i = 0; i < panel.ControlCount(); ++i)
    if (auto* child = dynamic_cast<C*>(panel.Controls(i))) return child;
  return nullptr;
}

TImage& RowImage(const TForm1& form, int row) {
  const auto& panels = form.RowPanels();
  // A row out of range and a panel without an image both throw, and the message gives the number
  // of rows shown.
  TImage* image = row >= 0 && size_t(row) < panels.size() ? ChildOf<TImage>(*panels[row]) : nullptr;
  if (!image)
    throw std::out_of_range("there is no row " + std::to_string(row) + " (the window shows " +
                            std::to_string(panels.size()) + " rows)");
  return *image;
}

std::vector<std::string> RowReport(const TForm1& form) {
  std::vector<std::string> lines;
  const auto& panels = form.RowPanels();
  for (size_t row = 0; row < panels.size(); ++row) {
    const TPanel& panel = *panels[row];
    const TLabel* label = ChildOf<TLabel>(panel);
    TImage* image = ChildOf<TImage>(panel);
    // With rows 28 pixels high, row 2 of a fresh column reads "2 <caption> top=56 width=133
    // picture=play".
    lines.push_back(std::to_string(row) + " " + (label ? GbkToUtf8(label->GetCaption()) : "") +
                    " top=" + std::to_string(panel.GetTop()) + " width=" + std::to_string(panel.GetWidth()) +
                    " picture=" + (image ? PictureName(form, *image) : "none"));
  }
  return lines;
}

static void AddFiles(std::vector<std::string>& lines, const std::string& list, const std::vector<std::string>& files) {
  for (size_t i = 0; i < files.size(); ++i) lines.push_back(list + "[" + std::to_string(i) + "] = " + files[i]);
}

std::vector<std::string> FileReport(const TForm1& form) {
  std::vector<std::string> lines;
  AddFiles(lines, "FReadingFiles", form.ReadingFiles());
  AddFiles(lines, "FFirstReadingFiles", form.FirstReadingFiles());
  return lines;
}

void PrintBlock(std::ostream& out, std::string_view what, const std::vector<std::string>& lines) {
  out << "== " << what << '\n';
  for (const std::string& line : lines) out << line << '\n';
  // Flushing after every block puts each report on the stream before the next step runs.
  out.flush();
}

static std::string LowerExtension(const std::string& path) {
  const size_t dot = path.rfind('.');
  std::string extension = dot == std::string::npos ? "" : path.substr(dot + 1);
  // No dot gives an empty extension; "Skin.MSKN" gives "mskn".
  for (char& c : extension) c = char(std::tolower(static_cast<unsigned char>(c)));
  return extension;
}

std::vector<std::string> SkinReport(const TLuVestrel& manager) {
  // An empty skin file name is not looked up. The file line then shows the name as stored, as it
  // does when the lookup finds nothing.
  const std::optional<std::string> found =
      manager.SkinFile().empty() ? std::nullopt : LocateSkinFile(manager.SkinFile());
  const int objects = manager.Source()->GetCount();
  return {"file " + found.value_or(manager.SkinFile()),
          "kind " + (objects > 0 && found ? LowerExtension(*found) : std::string("none")),
          "hue " + std::to_string(manager.GetDeltaHue()), "objects " + std::to_string(objects)};
}
