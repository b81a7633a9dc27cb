#pragma once
// Files that sjtsk reads, named on its command line in UTF-8.
#include <fstream>
#include <string>

namespace cli {

// Opens the file for reading into `file`; why it cannot be read ("cannot open 'x': No such
// file or directory", "cannot read 'x': it is a directory"), or empty when it can.
std::string OpenInputFile(const std::string& name, std::ifstream& file);

// The whole file into `text`; the reason as OpenInputFile gives it, or "cannot read 'x'",
// else empty.
std::string ReadWholeFile(const std::string& name, std::string& text);

} // namespace cli
