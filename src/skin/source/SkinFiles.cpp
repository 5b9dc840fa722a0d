/*
 * Finds a named skin file, as given or else in the program folder, and writes files whole. For
 * writing, the caller's writer fills a temporary sibling, which replaces the target by rename only
 * after the writer returns and is deleted on any failure.
 */
#include "skin/source/SkinFiles.h"

#include "platform/framework/Exceptions.h"
#include "platform/framework/ProgramFolder.h"
#include "platform/framework/Stream.h"

#include <filesystem>
#include <system_error>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

bool IsFile(const fs::path& path) {
  std::error_code error;
  return fs::is_regular_file(path, error);
}

// A program that cannot name its own folder just has no skins there.
std::optional<fs::path> ProgramFolderIfKnown() {
  try {
    return fs::path(ProgramFolder());
  } catch (const Exception&) {
    return std::nullopt;
  }
}

}  // namespace

std::optional<std::string> LocateSkinFile(const std::string& name) {
  if (name.empty()) return std::nullopt;
  if (IsFile(name)) return name;
  // A name with a drive letter in second place is never looked up in the program folder.
  if (name.size() >= 2 && name[1] == ':') return std::nullopt;
  const std::optional<fs::path> folder = ProgramFolderIfKnown();
  if (!folder) return std::nullopt;
  const fs::path beside = *folder / name;
  if (!IsFile(beside)) return std::nullopt;
  return beside.string();
}

void WriteFileWhole(const std::string& path, const std::function<void(TStream&)>& write) {
  const std::string partial = path + ".partial-" + std::to_string(getpid());
  try {
    {
      // The file is closed at the end of this scope, before the rename, so the moved file holds
      // every byte written.
      TFileStream file(partial, fmCreate);
      write(file);
    }
    std::error_code error;
    fs::rename(partial, path, error);
    if (error) throw EFCreateError("Cannot create file \"" + path + "\": " + error.message());
  } catch (...) {
    std::error_code ignored;
    fs::remove(partial, ignored);
    throw;
  }
}
