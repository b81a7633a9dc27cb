#pragma once
// The form's UTF-8 texts as the UTF-16 of the Windows API, and back.
#include <string>
#include <string_view>

namespace trmap::win32 {

std::wstring Wide(std::string_view utf8);
std::string Utf8(std::wstring_view utf16);

} // namespace trmap::win32
