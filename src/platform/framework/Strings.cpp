/*
 * Text joining, searching, copying and streaming for TStrings are built only on the abstract
 * Count, Get, Insert and Clear, so any subclass gets them. TStringList stores the lines in a
 * vector, checks every index, and calls Changed (firing OnChange) after each put, insert, delete
 * or non-empty clear. Add, SetText and Assign therefore raise one change per line they add.
 */
#include "platform/framework/Strings.h"

#include "platform/framework/Published.h"
#include "platform/framework/streams/Reader.h"
#include "platform/framework/streams/Writer.h"

DEFINE_CLASS(TStrings)
DEFINE_CLASS(TStringList)

namespace {

// Valid indices are 0 to count-1; Insert passes Count()+1 so that index Count appends at the end.
void CheckIndex(int index, int count) {
  if (index < 0 || index >= count) throw EListError("List index out of bounds (" + std::to_string(index) + ")");
}

}  // namespace

std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find_first_of("\r\n", start);
    if (end == std::string::npos) {
      lines.push_back(text.substr(start));
      break;
    }
    lines.push_back(text.substr(start, end - start));
    // A CR LF pair is one break, so "a\r\nb" gives "a","b", while "a\n\rb" gives "a","","b". Text
    // ending in a break stops the loop at its end, so no empty last line is added.
    start = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
  }
  return lines;
}

std::string TStrings::GetText() const {
  std::string text;
  // Because every line gets its own CR LF, SetText(GetText()) gives back the same lines; a single
  // empty line becomes "\r\n" and splits back into one empty line.
  for (int i = 0; i < Count(); ++i) text += Get(i) + "\r\n";
  return text;
}

void TStrings::SetText(const std::string& text) {
  Clear();
  for (const std::string& line : SplitLines(text)) Add(line);
}

int TStrings::Add(const std::string& s) {
  int index = Count();
  Insert(index, s);
  return index;
}

int TStrings::IndexOf(const std::string& s) const {
  for (int i = 0; i < Count(); ++i)
    if (Get(i) == s) return i;
  return -1;
}

void TStrings::Assign(const TPersistent* source) {
  auto strings = dynamic_cast<const TStrings*>(source);
  // Anything that is not a string list goes to TPersistent's Assign. Self-assignment must return
  // here, because Clear would empty the source before it is copied.
  if (!strings) return inherited::Assign(source);
  if (strings == this) return;
  Clear();
  for (int i = 0; i < strings->Count(); ++i) Add(strings->Get(i));
}

void TStrings::DefineProperties(TFiler& filer) {
  filer.DefineProperty(
      "Strings",
      [this](TReader& reader) {
        // The read lambda clears first, so the streamed lines replace the current ones instead of
        // being appended.
        Clear();
        reader.ReadListBegin();
        while (!reader.EndOfList()) Add(reader.ReadString());
        reader.ReadListEnd();
      },
      [this](TWriter& writer) {
        writer.WriteListBegin();
        for (int i = 0; i < Count(); ++i) writer.WriteString(Get(i));
        writer.WriteListEnd();
      },
      Count() > 0);
}

std::string TStringList::Get(int index) const {
  CheckIndex(index, Count());
  return FItems[size_t(index)];
}

void TStringList::Put(int index, const std::string& s) {
  CheckIndex(index, Count());
  FItems[size_t(index)] = s;
  Changed();
}

void TStringList::Insert(int index, const std::string& s) {
  CheckIndex(index, Count() + 1);
  FItems.insert(FItems.begin() + index, s);
  Changed();
}

void TStringList::Delete(int index) {
  CheckIndex(index, Count());
  FItems.erase(FItems.begin() + index);
  Changed();
}

void TStringList::Clear() {
  // An already empty list returns without firing OnChange.
  if (FItems.empty()) return;
  FItems.clear();
  Changed();
}
