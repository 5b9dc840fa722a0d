// kelvaro-skin, the command-line tool for skin authors:
//   dump FILE         the header, one line per bitmap, every object as text
//   unpack FILE DIR   skin.txt and one PNG per bitmap (see SkinFolder.h)
//   pack DIR FILE     a skin of the kind FILE's extension names
//   --help            what it does
// Errors are one line on the error stream and a non-zero exit code (1 for a
// failure, 2 for a wrong command line); a failed pack writes no FILE.
#pragma once

#include <ostream>
#include <string>
#include <vector>

// `args` leaves out the program name. Answers the exit code.
int RunSkinTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
