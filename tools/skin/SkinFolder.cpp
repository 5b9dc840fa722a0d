/*
 * Converts a skin source to and from an editable folder. WriteSkinFolder turns the header, each
 * bitmap's name and every top-level object into text through the property-stream writer, and saves
 * each non-empty bitmap as a PNG beside skin.txt. ReadSkinFolder hands the folder to
 * TManifestReader. The reader loads all of skin.txt into numbered lines, then walks them with one
 * cursor: the header object first, then bitmap lines and objects in any mix. Each object's text is
 * turned back into a binary record for LoadSkinObject, and every read error is rethrown with the
 * manifest path and the line number it came from.
 */
#include "SkinFolder.h"

#include "skin/SkinStrings.h"
#include "skin/objects/SkinObjectStreaming.h"
#include "skin/source/SkinSource.h"

#include "draw/LuBitmap.h"
#include "platform/framework/Exceptions.h"
#include "platform/framework/Stream.h"
#include "platform/framework/streams/PropertyStream.h"
#include "platform/image/PngFile.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <vector>

namespace fs = std::filesystem;

namespace {

const char* const ManifestName = "skin.txt";

// Drops every CR, not only those before an LF, so the text comes out with LF line ends alone.
std::string WithoutCarriageReturns(const std::string& text) {
  std::string result;
  result.reserve(text.size());
  for (char c : text)
    if (c != '\r') result += c;
  return result;
}

// Rewinding the binary stream lets the converter read it from the start.
std::string ComponentText(TComponent& component) {
  TMemoryStream binary;
  WriteComponent(binary, component);
  binary.SetPosition(0);
  TStringStream text;
  PropertyStreamToText(binary, text);
  return WithoutCarriageReturns(text.DataString());
}

// A file name that says which bitmap it holds and is safe on any file system.
std::string PictureFileName(int index, const std::string& name) {
  char number[16];
  // Index 7 with name "a b" gives "007-a_b.png"; the index prefix keeps files apart when two
  // bitmaps share a name.
  std::snprintf(number, sizeof number, "%03d-", index);
  std::string file = number;
  for (char c : name) file += std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' ? c : '_';
  return file + ".png";
}

// ---- reading skin.txt

struct TManifestLine {
  int Number;
  std::string Text;
};

// FNext is the index of the next unread line; every Read method shares it and leaves it just past
// what it consumed.
class TManifestReader {
public:
  TManifestReader(TLuSkinSource& source, const fs::path& folder) : FSource(source), FFolder(folder) {}

  void Read() {
    std::ifstream file(FFolder / ManifestName, std::ios::binary);
    if (!file) throw Exception((FFolder / ManifestName).string() + ": cannot be read");
    std::string line;
    for (int number = 1; std::getline(file, line); ++number) {
      // The file is opened in binary mode, so a CRLF file keeps its CR here and one is trimmed by
      // hand.
      if (!line.empty() && line.back() == '\r') line.pop_back();
      FLines.push_back({number, line});
    }
    ReadHeader();
    // Bitmap lines and objects may interleave, so an object's AfterLoad runs when only the bitmaps
    // above it are in the list.
    while (FNext < FLines.size()) {
      const TManifestLine& next = FLines[FNext];
      if (next.Text.empty())
        ++FNext;
      else if (next.Text.starts_with("bitmap "))
        ReadBitmap();
      else if (next.Text.starts_with("object "))
        ReadObject();
      else
        Fail(next, "expected a bitmap line or an object");
    }
  }

private:
  [[noreturn]] void Fail(const TManifestLine& line, const std::string& problem) const {
    throw Exception((FFolder / ManifestName).string() + " line " + std::to_string(line.Number) + ": " + problem);
  }

  // The lines from an "object" line to its "end", as one text.
  std::string TakeObject() {
    // first is kept so that a missing "end" is reported at the object's opening line.
    const TManifestLine& first = FLines[FNext];
    std::string text;
    while (FNext < FLines.size()) {
      const std::string& line = FLines[FNext++].Text;
      text += line + "\n";
      // Only an unindented line of exactly "end" closes the object, so indented inner "end" lines
      // stay in its text.
      if (line == "end") return text;
    }
    Fail(first, "the object has no \"end\"");
  }

  // The class of "object Name: Class" or "object Class".
  static std::string ClassOf(const std::string& header) {
    // "object Btn: TLuButton" gives "TLuButton" from after the colon; without a colon the reader
    // skips the 7 characters of "object ".
    std::istringstream words(header.substr(header.find(':') == std::string::npos ? 7 : header.find(':') + 1));
    std::string className;
    words >> className;
    // Anything from '[' on is cut, so "Class[2]" compares as "Class".
    return className.substr(0, className.find('['));
  }

  void ReadHeader() {
    while (FNext < FLines.size() && FLines[FNext].Text.empty()) ++FNext;
    if (FNext == FLines.size()) throw Exception((FFolder / ManifestName).string() + ": no header");
    if (!FLines[FNext].Text.starts_with("object ") || ClassOf(FLines[FNext].Text) != "TLuSkinSource")
      Fail(FLines[FNext], "expected the header, an object of class TLuSkinSource");
    const TManifestLine& first = FLines[FNext];
    TStringStream text(TakeObject());
    TMemoryStream binary;
    try {
      TextToPropertyStream(text, binary);
      binary.SetPosition(0);
      // Blanks the five header strings before reading, so a string the text does not set ends up
      // empty.
      for (auto setter : {&TLuSkinSource::SetSkinName, &TLuSkinSource::SetSkinVersion, &TLuSkinSource::SetAuthor,
                          &TLuSkinSource::SetAuthorEMail, &TLuSkinSource::SetAuthorURL})
        (FSource.*setter)("");
      ReadComponent(binary, &FSource);
    } catch (const Exception& e) {
      Fail(first, e.what());
    }
  }

  void ReadBitmap() {
    const TManifestLine& line = FLines[FNext++];
    // The file name starts at index 7 and runs to the next space; the name is everything after it,
    // spaces included, and fileEnd 7 means an empty file name.
    const size_t fileEnd = line.Text.find(' ', 7);
    if (fileEnd == std::string::npos || fileEnd == 7) Fail(line, "expected \"bitmap <file> <name>\"");
    const std::string file = line.Text.substr(7, fileEnd - 7);
    auto bitmap = std::make_unique<TLuBitmap>();
    bitmap->SetName(line.Text.substr(fileEnd + 1));
    if (file != "-") {
      try {
        const TSurface picture = LoadPngFile(FFolder / file);
        bitmap->SetSize(picture.Width(), picture.Height());
        // Copies the bitmap's full byte count straight from the decoded surface, so the two must
        // share pixel layout and size.
        std::memcpy(bitmap->Pixels().data(), picture.Pixels(), bitmap->Pixels().size_bytes());
      } catch (const Exception& e) {
        Fail(line, e.what());
      }
    }
    FSource.Bitmaps().Add(std::move(bitmap));
  }

  void ReadObject() {
    const TManifestLine& first = FLines[FNext];
    const std::string className = ClassOf(first.Text);
    const std::string text = TakeObject();
    // The record holds the class name, then the object's text, and is rewound before
    // LoadSkinObject reads it.
    TMemoryStream record;
    WriteString(record, className);
    WriteString(record, text);
    record.SetPosition(0);
    std::unique_ptr<TLuSkinObject> object;
    try {
      object.reset(LoadSkinObject(record, nullptr));
    } catch (const Exception& e) {
      Fail(first, e.what());
    }
    // Unknown classes come back as null, not as an exception.
    if (!object) Fail(first, "unknown skin object class \"" + className + "\"");
    object->SetBitmaps(&FSource.Bitmaps());
    object->AfterLoad();
    FSource.Add(std::move(object));
  }

  TLuSkinSource& FSource;
  fs::path FFolder;
  std::vector<TManifestLine> FLines;
  size_t FNext = 0;
};

}  // namespace

std::string SkinObjectText(TLuSkinObject& object) { return ComponentText(object); }

void WriteSkinFolder(const TLuSkinSource& source, const fs::path& folder) {
  fs::create_directories(folder);
  // A fresh source that holds only the five strings, so the header text is built from them alone.
  TLuSkinSource header(nullptr);
  header.SetSkinName(source.SkinName());
  header.SetSkinVersion(source.SkinVersion());
  header.SetAuthor(source.Author());
  header.SetAuthorEMail(source.AuthorEMail());
  header.SetAuthorURL(source.AuthorURL());
  std::string manifest = ComponentText(header);
  for (int i = 0; i < source.Bitmaps().Count(); ++i) {
    const TLuBitmap& bitmap = *source.Bitmaps().GetBitmap(i);
    // A line break would split the bitmap line into lines the reader rejects.
    if (bitmap.Name().find_first_of("\r\n") != std::string::npos)
      throw Exception("bitmap " + std::to_string(i) + ": its name holds a line break");
    std::string file = "-";
    if (!bitmap.Empty()) {
      file = PictureFileName(i, bitmap.Name());
      SavePngFile(folder / file, bitmap.Store());
    }
    manifest += "bitmap " + file + " " + bitmap.Name() + "\n";
  }
  for (int i = 0; i < source.GetCount(); ++i) manifest += ComponentText(*source.ObjectAt(i));
  // The manifest is written last, after every PNG, in binary mode so its LF ends are kept.
  std::ofstream file(folder / ManifestName, std::ios::binary);
  file << manifest;
  if (!file.flush()) throw Exception((folder / ManifestName).string() + ": cannot be written");
}

void ReadSkinFolder(TLuSkinSource& source, const fs::path& folder) { TManifestReader(source, folder).Read(); }
