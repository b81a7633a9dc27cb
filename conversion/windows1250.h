#pragma once
// UTF-8 text to the bytes of the Windows-1250 code page.
#include <string>
#include <string_view>

namespace trmap {

// Characters that the code page lacks become '?'.
std::string Utf8ToWindows1250(std::string_view utf8);

} // namespace trmap
