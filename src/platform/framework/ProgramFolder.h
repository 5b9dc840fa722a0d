// The program folder: the folder of the running executable, ending with its
// path separator, which is where the program finds its dictionary, row
// pictures, sounds and, after the current folder, its skins. A driver that
// runs the program for another folder sets it with SetProgramFolder (an
// empty text goes back to the executable's).
#pragma once

#include <string>

std::string ProgramFolder();
void SetProgramFolder(const std::string& folder);
