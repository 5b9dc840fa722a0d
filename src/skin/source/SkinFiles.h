// Skin files on disk: where a named skin is found, and writing a file so that
// it appears only when whole.
#pragma once

#include <functional>
#include <optional>
#include <string>

class TStream;

// The file as named when it exists (relative names from the current folder);
// else, unless the name starts with a drive letter ("C:..."), the name in
// the program folder (see ProgramFolder.h); none when neither exists.
std::optional<std::string> LocateSkinFile(const std::string& name);

// Runs `write` on a new file beside `path` and, when it returns, puts that file
// in the place of `path`; when it throws, the new file is removed and `path`
// is left as it was.
void WriteFileWhole(const std::string& path, const std::function<void(TStream&)>& write);
