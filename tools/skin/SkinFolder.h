// A skin as a folder people can edit: skin.txt and one PNG per bitmap.
//
// skin.txt holds, in this order: the header as a TLuSkinSource object in the
// text form of property streams; one line per bitmap, in skin order,
// "bitmap <file> <name>" (the file is "-" for an empty bitmap; the name runs
// to the end of the line); then every top-level skin object in the text form.
// Lines end with LF; blank lines are ignored. PNG files keep every pixel
// exactly, alpha included.
#pragma once

#include <filesystem>
#include <string>

class TLuSkinObject;
class TLuSkinSource;

// Writes the folder (created when missing); files already there are replaced.
void WriteSkinFolder(const TLuSkinSource& source, const std::filesystem::path& folder);
// Fills an empty source from a folder; errors name the file and line.
void ReadSkinFolder(TLuSkinSource& source, const std::filesystem::path& folder);
// One object in the text form (LF line ends).
std::string SkinObjectText(TLuSkinObject& object);
