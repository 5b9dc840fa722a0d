// TForm1: the conversion of Memo1's text into characters with their readings.
#include "app/Form1.h"

#include "app/ProgramFolder.h"
#include "platform/forms/Screen.h"
#include "platform/text/GbkCharacters.h"

#include <algorithm>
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

void TForm1::Button1Click(TObject*) {
  const TBusyCursor busy(crDrum);
  FHoverImage = nullptr;
  FReadingFiles.clear();
  FFirstReadingFiles.clear();
  const std::string folder = ProgramFolder();
  ScrollBox1->Hide();
  Memo2->Clear();
  FRowPanels.clear();

  // Bytes are scanned in pairs; a byte that does not start a double-byte
  // character is dropped and the scan goes on with the next byte.
  const std::string source = Memo1->GetText();
  const size_t length = std::min(source.size(), source.find('\0'));
  std::string result;
  int row = 0;
  for (size_t from = 0; from + 1 < length;) {
    if (!IsGbkChar(uint8_t(source[from]), uint8_t(source[from + 1]))) {
      ++from;
      continue;
    }
    const std::string pair = source.substr(from, 2);
    from += 2;
    std::string entry = pair;
    LookUpCharacter(pair, folder, entry, row);
    result += entry;
  }

  Memo2->Lines().Add(result);
  ScrollBox1->Show();
}

// The character reaches the database only as a bound parameter, compared
// byte for byte: no byte of the input can act as a wildcard or as SQL.
void TForm1::LookUpCharacter(const std::string& pair, const std::string& folder, std::string& entry, int& row) {
  ADOQuery->Close();
  ADOQuery->SQL().SetText("SELECT * FROM cantonesePhonetic WHERE Charactor = ?");
  ADOQuery->SetParameter(0, pair);
  ADOQuery->Open();
  for (int i = 0; i < ADOQuery->RecordCount(); ++i) {
    const std::string reading = ADOQuery->FieldByName("cantonesePhonetic");
    entry += reading + " ";
    const std::string file = ReadingSoundFile(folder, reading);
    FReadingFiles.push_back(file);
    AddReadingRow(row, pair + reading);
    ADOQuery->Next();
    ++row;
    if (i == 0) FFirstReadingFiles.push_back(file);
  }
}
