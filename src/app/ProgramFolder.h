// The program folder: the folder of the running executable, ending with its
// path separator, which is where the main window finds its dictionary, row
// pictures and sounds. A driver that runs the window for another folder sets
// it with SetProgramFolder (an empty text goes back to the executable's).
#pragma once

#include <string>

std::string ProgramFolder();
void SetProgramFolder(const std::string& folder);
