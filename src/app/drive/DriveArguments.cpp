/*
 * Turns the driver's argument list into a TDriveCommand in one left-to-right pass.
 * ParseDriveArguments handles the three placement options itself and hands every other word to
 * ParseStep, which pulls that step's values through the shared TArgumentCursor and checks them
 * with OneOf, Count, Integer or HexBytes. Every rejection is a std::invalid_argument naming the
 * option.
 */
#include "app/drive/DriveArguments.h"

#include "platform/text/Encoding.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

const char* const DriveUsage =
    "usage: kelvaro-drive [--program-dir DIR] [--cwd DIR] [--skin FILE] STEP...\n"
    "steps: --focus Memo1|Memo2|Form1, --type TEXT, --key CHORD, --set NAME TEXT,\n"
    "       --set-hex NAME HEX, --click NAME, --click-row K, --hover-row K, --run MS,\n"
    "       --hue N, --dump Memo1|Memo2|rows|files|sound|cursor|messages|skin,\n"
    "       --screenshot FILE\n";

// Walks the arguments, handing out the values that follow an option.
class TArgumentCursor {
public:
  // Holds a reference, so the argument vector must outlive the cursor.
  explicit TArgumentCursor(const std::vector<std::string>& arguments) : FArguments(arguments) {}
  bool AtEnd() const { return FNext == FArguments.size(); }
  const std::string& Take() { return FArguments[FNext++]; }
  // The option name only shapes the error: "--type" as the last word throws "--type needs a
  // value".
  const std::string& Value(const std::string& option) {
    if (AtEnd()) throw std::invalid_argument(option + " needs a value");
    return Take();
  }

private:
  const std::vector<std::string>& FArguments;
  size_t FNext = 0;
};

static std::string OneOf(const std::string& option, const std::string& value,
                         std::initializer_list<std::string_view> allowed) {
  if (std::find(allowed.begin(), allowed.end(), value) != allowed.end()) return value;
  throw std::invalid_argument(option + ": unknown name \"" + value + "\"");
}

// Accepts plain decimal digits only, so "12ms", "+5" and "-1" are refused, while zero is allowed.
static int Count(const std::string& option, const std::string& value) {
  int number = 0;
  const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
  if (error != std::errc() || end != value.data() + value.size() || number < 0)
    throw std::invalid_argument(option + ": \"" + value + "\" is no count");
  return number;
}

// Unlike Count it takes negatives, so "--hue -3" parses to -3; no range is checked here.
static int Integer(const std::string& option, const std::string& value) {
  int number = 0;
  const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
  if (error != std::errc() || end != value.data() + value.size())
    throw std::invalid_argument(option + ": \"" + value + "\" is no whole number");
  return number;
}

// Each pair becomes one byte: "e4bd" gives the two bytes 0xE4 and 0xBD, and an odd length such as
// "abc" is refused before any conversion.
static std::string HexBytes(const std::string& option, const std::string& hex) {
  if (hex.size() % 2 != 0 || hex.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos)
    throw std::invalid_argument(option + ": \"" + hex + "\" is not pairs of hexadecimal digits");
  std::string bytes;
  for (size_t i = 0; i < hex.size(); i += 2) bytes += char(std::stoi(hex.substr(i, 2), nullptr, 16));
  return bytes;
}

static const std::initializer_list<std::string_view> Memos = {"Memo1", "Memo2"};

// Each branch consumes exactly the values its option needs, so the next word the caller takes is
// the following option.
static TDriveStep ParseStep(const std::string& option, TArgumentCursor& cursor) {
  TDriveStep step{};
  if (option == "--focus") {
    step.Action = TDriveAction::Focus;
    step.Name = OneOf(option, cursor.Value(option), {"Memo1", "Memo2", "Form1"});
  } else if (option == "--type") {
    step.Action = TDriveAction::Type;
    step.Text = cursor.Value(option);
  } else if (option == "--key") {
    step.Action = TDriveAction::Key;
    step.Chord = ParseKeyChord(cursor.Value(option));
  } else if (option == "--set" || option == "--set-hex") {
    step.Action = TDriveAction::Set;
    step.Name = OneOf(option, cursor.Value(option), Memos);
    const std::string& value = cursor.Value(option);
    // Both forms end as raw 8-bit bytes: --set converts its UTF-8 text to GBK, while --set-hex
    // stores the bytes as given.
    step.Text = option == "--set" ? Utf8ToGbk(value) : HexBytes(option, value);
  } else if (option == "--click") {
    step.Action = TDriveAction::Click;
    // The control name is not checked here, unlike the memo and dump names.
    step.Name = cursor.Value(option);
  } else if (option == "--click-row" || option == "--hover-row") {
    step.Action = option == "--click-row" ? TDriveAction::ClickRow : TDriveAction::HoverRow;
    step.Number = Count(option, cursor.Value(option));
  } else if (option == "--run") {
    step.Action = TDriveAction::Run;
    step.Number = Count(option, cursor.Value(option));
  } else if (option == "--hue") {
    step.Action = TDriveAction::Hue;
    step.Number = Integer(option, cursor.Value(option));
  } else if (option == "--dump") {
    step.Action = TDriveAction::Dump;
    step.Name = OneOf(option, cursor.Value(option),
                      {"Memo1", "Memo2", "rows", "files", "sound", "cursor", "messages", "skin"});
  } else if (option == "--screenshot") {
    step.Action = TDriveAction::Screenshot;
    step.Text = cursor.Value(option);
  } else {
    throw std::invalid_argument("unknown argument \"" + option + "\"");
  }
  return step;
}

TDriveCommand ParseDriveArguments(const std::vector<std::string>& arguments) {
  TDriveCommand command;
  TArgumentCursor cursor(arguments);
  while (!cursor.AtEnd()) {
    const std::string& option = cursor.Take();
    // These may appear anywhere among the steps, and the last one wins. An empty --skin value
    // still sets Skin, to an empty text, which differs from leaving it unset.
    if (option == "--program-dir")
      command.ProgramDir = cursor.Value(option);
    else if (option == "--cwd")
      command.Cwd = cursor.Value(option);
    else if (option == "--skin")
      command.Skin = cursor.Value(option);
    else
      command.Steps.push_back(ParseStep(option, cursor));
  }
  return command;
}
