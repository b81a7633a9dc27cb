#pragma once
// Files that sjtsk reads whole, named on its command line in UTF-8.
#include <string>

namespace cli {

// The whole file into `text`; why it cannot be read as batch::InputFile gives it ("cannot open
// 'x': No such file or directory", "cannot read 'x': it is a directory"), else empty.
std::string ReadWholeFile(const std::string& name, std::string& text);

} // namespace cli
