// The registry of skin filter classes, in registration order: the four
// standard kinds (uskn, kskn, xskn, mskn) are there from the start.
// DefaultFilter serves stream loading and saving and saving under an
// extension no filter claims; it starts as the Compressed filter (kskn).
#pragma once

#include "skin/source/SkinFilter.h"

#include <string>
#include <string_view>

void RegisterSkinFilter(const TLuSkinFilterClass& filterClass);
void UnregisterSkinFilter(const TLuSkinFilterClass& filterClass);
// The first class whose extension equals the file name's (after its last dot)
// ignoring ASCII letter case; null when none does.
const TLuSkinFilterClass* GetSkinFilterByFileName(std::string_view fileName);
// A file-dialog filter: "All (*.uskn;...)|*.uskn;...|Uncompressed Skin (*.uskn)|*.uskn|..."
std::string GetDialogFilter();
const TLuSkinFilterClass& DefaultFilter();
void SetDefaultFilter(const TLuSkinFilterClass& filterClass);
