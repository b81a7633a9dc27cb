#include "window/win32/system_error_text.h"

#include "window/win32/wide_text.h"

#include <windows.h>

#include <string_view>

namespace trmap::win32 {

namespace {

// The system's text in `language`; length 0 when the system has none in it.
DWORD FormatIn(DWORD error, DWORD language, wchar_t*& buffer) {
    return ::FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                                FORMAT_MESSAGE_IGNORE_INSERTS,
                            nullptr, error, language, reinterpret_cast<wchar_t*>(&buffer), 0,
                            nullptr);
}

} // namespace

std::string SystemErrorText(unsigned long error) {
    wchar_t* buffer = nullptr;
    // Czech, as the window is; else the language Windows chooses for the user.
    DWORD length = FormatIn(error, MAKELANGID(LANG_CZECH, SUBLANG_CZECH_CZECH_REPUBLIC), buffer);
    if (length == 0 || buffer == nullptr) {
        length = FormatIn(error, 0, buffer);
    }
    if (length == 0 || buffer == nullptr) {
        return "Chyba systému " + std::to_string(error);
    }
    std::wstring_view text(buffer, length);
    while (!text.empty() && (text.back() == L'\r' || text.back() == L'\n' || text.back() == L' ')) {
        text.remove_suffix(1);
    }
    std::string utf8 = Utf8(text);
    ::LocalFree(buffer);
    return utf8;
}

} // namespace trmap::win32
