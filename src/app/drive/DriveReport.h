// What kelvaro-drive prints about the main window: blocks that start with the
// line "== WHAT" followed by WHAT's lines, all text in UTF-8.
//   Memo1, Memo2  the memo's text, a line per line (none for an empty text;
//                 a text ending with a line break ends with an empty line)
//   rows          per row: "K TEXT top=T width=W picture=P", TEXT the label's
//                 caption, T and W the panel's top and width, P "play" or
//                 "hover" by the image's pixels ("none" for anything else)
//   files         "FReadingFiles[i] = PATH", then "FFirstReadingFiles[i] = PATH"
//   skin          "file PATH" (where the skin was found, else the name the
//                 manager was given), "kind uskn|kskn|xskn|mskn|none" (none:
//                 no skin objects loaded), "hue N" (DeltaHue), "objects N"
//                 (top-level objects)
#pragma once

#include "app/Form1.h"

#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

std::vector<std::string> MemoReport(TCustomMemo& memo);
std::vector<std::string> RowReport(const TForm1& form);
std::vector<std::string> FileReport(const TForm1& form);
std::vector<std::string> SkinReport(const TLuVestrel& manager);
// The row's play image; throws std::out_of_range naming the row when there is none.
TImage& RowImage(const TForm1& form, int row);

void PrintBlock(std::ostream& out, std::string_view what, const std::vector<std::string>& lines);
