#pragma once
// File names as UTF-8 text. The programs hold every name they are given or print as UTF-8;
// on Linux a path's bytes are that text unchanged, on Windows a path holds UTF-16 and a narrow
// std::string would go through the ANSI code page, which has no room for most letters.
#include <filesystem>
#include <string>
#include <string_view>

namespace support {

// The path named by UTF-8 text.
std::filesystem::path PathFromUtf8(std::string_view text);

// A path's name as UTF-8 text, for messages.
std::string Utf8Name(const std::filesystem::path& path);

} // namespace support
