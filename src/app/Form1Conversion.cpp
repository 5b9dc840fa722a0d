// TForm1: the conversion of Memo1's text into characters with their readings.
#include "app/Form1.h"

#include "platform/db/DatabaseConnection.h"
#include "platform/forms/Screen.h"
#include "platform/framework/ProgramFolder.h"
#include "platform/text/GbkCharacters.h"

#include <filesystem>

// Shows a cursor while it lives and selects the previous one again on every
// way out, errors included.
class TBusyCursor {
public:
  explicit TBusyCursor(TCursor busy) : FSaved(Screen->GetCursor()) { Screen->SetCursor(busy); }
  ~TBusyCursor() { Screen->SetCursor(FSaved); }
  TBusyCursor(const TBusyCursor&) = delete;
  TBusyCursor& operator=(const TBusyCursor&) = delete;

private:
  TCursor FSaved;
};

std::string ReadingSoundFile(const std::string& programFolder, const std::string& reading) {
  return programFolder + "sound" + char(std::filesystem::path::preferred_separator) + reading + ".wav";
}

// The length of the character at `from` that the dictionary may know: a GBK
// pair or a four-byte form (a character GBK lacks); 0 for anything else.
static size_t LookUpLength(std::string_view source, size_t from) {
  if (IsFourByteChar(source, from)) return 4;
  return IsGbkChar(uint8_t(source[from]), uint8_t(source[from + 1])) ? 2 : 0;
}

void TForm1::Button1Click(TObject*) {
  const TBusyCursor busy(crDrum);
  FHoverImage = nullptr;
  FReadingFiles.clear();
  FFirstReadingFiles.clear();
  const std::string folder = ProgramFolder();
  ScrollBox1->Hide();
  Memo2->Clear();
  FreeRows();

  // A byte that does not start a character the dictionary may know is
  // dropped and the scan goes on with the next byte.
  const std::string text = Memo1->GetText();
  const std::string_view source = std::string_view(text).substr(0, text.find('\0'));
  std::string result;
  int row = 0;
  for (size_t from = 0; from + 1 < source.size();) {
    const size_t length = LookUpLength(source, from);
    if (length == 0) {
      ++from;
      continue;
    }
    const std::string_view character = source.substr(from, length);
    from += length;
    result += character;
    AddReadings(character, folder, result, row);
  }

  Memo2->Lines().Add(result);
  ScrollBox1->Show();
}

// Read at start-up; read again when that failed or the connection has been
// closed or pointed elsewhere since, so every conversion that meets a
// character over a broken connection shows the database's error.
const TReadingIndex& TForm1::Readings() {
  TDatabaseConnection& connection = ADOConnection1->Connection();
  if (!FReadingIndex || !FReadingIndex->Reads(connection)) {
    FReadingIndex.reset();
    FReadingIndex = std::make_unique<TReadingIndex>(connection);
  }
  return *FReadingIndex;
}

// Each reading follows its character with a blank, and gets its sound file
// and its row; the first reading of a character is the one play-all plays.
void TForm1::AddReadings(std::string_view character, const std::string& folder, std::string& result, int& row) {
  const std::span<const std::string> readings = Readings().Find(character);
  for (size_t i = 0; i < readings.size(); ++i) {
    const std::string& reading = readings[i];
    result += reading;
    result += ' ';
    FReadingFiles.push_back(ReadingSoundFile(folder, reading));
    AddReadingRow(row++, std::string(character) + reading);
    if (i == 0) FFirstReadingFiles.push_back(FReadingFiles.back());
  }
}
