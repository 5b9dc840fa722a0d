/*
 * Runs the kelvaro-skin commands on an argument list that leaves out the program name. RunSkinTool
 * dispatches on the first argument, checks the argument count with Expect, and calls Dump, Unpack
 * or Pack. These load or save through TLuSkinSource and the SkinFolder functions. Every error
 * travels as an exception to RunSkinTool, which writes one line to err: EUsage gets the help hint
 * and exit code 2, and any other std::exception gets code 1.
 */
#include "SkinTool.h"

#include "SkinFolder.h"

#include "skin/source/SkinFilterRegistry.h"
#include "skin/source/SkinSource.h"

#include "draw/LuBitmap.h"
#include "platform/framework/Exceptions.h"

#include <filesystem>

namespace fs = std::filesystem;

namespace {

const char* const HelpText =
    "Usage: kelvaro-skin COMMAND ...\n"
    "Looks into, takes apart and builds Kelvaro skin files (.uskn, .kskn, .xskn, .mskn).\n"
    "\n"
    "Commands:\n"
    "  dump FILE         print the header strings, one line per bitmap (name, width,\n"
    "                    height) and every top-level object in the text form\n"
    "  unpack FILE DIR   write DIR/skin.txt (header, bitmap list and objects in the\n"
    "                    text form) and one PNG per bitmap\n"
    "  pack DIR FILE     build FILE from such a folder; its extension picks the kind:\n"
    "                    uskn (uncompressed), kskn (compressed), xskn (compressed\n"
    "                    harder), mskn (compressed harder, 16-bit pictures)\n"
    "  --help            show this text\n"
    "\n"
    "Errors go to standard error as one line; the exit code is then 1 (2 for a\n"
    "wrong command line). A failed pack leaves no FILE behind.\n";

// A type of its own lets RunSkinTool tell command-line mistakes from other failures.
class EUsage : public Exception {
public:
  using Exception::Exception;
};

// The extension picks the filter; a name with none of the four extensions is refused before any
// file is touched.
const TLuSkinFilterClass& FilterFor(const std::string& file) {
  const TLuSkinFilterClass* filterClass = GetSkinFilterByFileName(file);
  if (!filterClass) throw Exception(file + ": not a skin file name (use .uskn, .kskn, .xskn or .mskn)");
  return *filterClass;
}

void LoadSkin(TLuSkinSource& source, const std::string& file) {
  // Called only to check the name; its result is dropped.
  FilterFor(file);
  if (!fs::is_regular_file(file)) throw Exception(file + ": no such file");
  source.LoadFromFile(file);
}

void Dump(const std::string& file, std::ostream& out) {
  TLuSkinSource source(nullptr);
  LoadSkin(source, file);
  out << "SkinName: " << source.SkinName() << "\n"
      << "SkinVersion: " << source.SkinVersion() << "\n"
      << "Author: " << source.Author() << "\n"
      << "AuthorEMail: " << source.AuthorEMail() << "\n"
      << "AuthorURL: " << source.AuthorURL() << "\n";
  for (int i = 0; i < source.Bitmaps().Count(); ++i) {
    const TLuBitmap& bitmap = *source.Bitmaps().GetBitmap(i);
    // The name comes first and may hold spaces, so width and height are the last two words.
    out << "bitmap " << bitmap.Name() << " " << bitmap.Width() << " " << bitmap.Height() << "\n";
  }
  for (int i = 0; i < source.GetCount(); ++i) out << SkinObjectText(*source.ObjectAt(i));
}

void Unpack(const std::string& file, const std::string& folder) {
  TLuSkinSource source(nullptr);
  LoadSkin(source, file);
  WriteSkinFolder(source, folder);
}

void Pack(const std::string& folder, const std::string& file) {
  // Checks the target name before reading the folder, so a bad extension fails before any work is
  // done.
  FilterFor(file);
  TLuSkinSource source(nullptr);
  ReadSkinFolder(source, folder);
  source.SaveToFile(file);
}

void Expect(const std::vector<std::string>& args, size_t count) {
  // args[0] is the command, so "pack a" has size 2 where 3 is needed and throws "pack takes 2
  // arguments".
  if (args.size() != count + 1)
    throw EUsage(args[0] + " takes " + std::to_string(count) + " argument" + (count == 1 ? "" : "s"));
}

}  // namespace

int RunSkinTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  try {
    // Checked first, since every branch below reads args[0].
    if (args.empty()) throw EUsage("no command");
    const std::string& command = args[0];
    // "-h" is accepted as well as "--help".
    if (command == "--help" || command == "-h") {
      out << HelpText;
    } else if (command == "dump") {
      Expect(args, 1);
      Dump(args[1], out);
    } else if (command == "unpack") {
      Expect(args, 2);
      Unpack(args[1], args[2]);
    } else if (command == "pack") {
      Expect(args, 2);
      Pack(args[1], args[2]);
    } else {
      throw EUsage("unknown command \"" + command + "\"");
    }
    return 0;
  } catch (const EUsage& e) {
    // EUsage is handled before the general handler, so it keeps its hint and code 2.
    err << "kelvaro-skin: " << e.what() << " (see kelvaro-skin --help)\n";
    return 2;
  } catch (const std::exception& e) {
    err << "kelvaro-skin: " << e.what() << "\n";
    return 1;
  }
}
