#include "support/utf8_path.h"

namespace support {

// std::filesystem converts char8_t text to a Windows path's UTF-16 and copies it as it is into
// a POSIX path, whose native text is UTF-8 bytes; neither is true of plain char.
std::filesystem::path PathFromUtf8(std::string_view text) {
    return std::filesystem::path(
        std::u8string(reinterpret_cast<const char8_t*>(text.data()), text.size()));
}

std::string Utf8Name(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    return std::string(reinterpret_cast<const char*>(text.data()), text.size());
}

} // namespace support
