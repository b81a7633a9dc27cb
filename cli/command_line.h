#pragma once
// The program's arguments as UTF-8 text, whatever the platform hands over.
#include <string>
#include <vector>

namespace cli {

// The arguments after the program's name. On Linux they are argv's bytes as they are; on
// Windows they are read from the UTF-16 command line (argv holds them in the ANSI code page,
// which loses most Czech letters) and converted to UTF-8, and argc and argv go unused.
std::vector<std::string> CommandLineArguments(int argc, char** argv);

} // namespace cli
