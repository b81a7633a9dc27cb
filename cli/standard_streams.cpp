#include "cli/standard_streams.h"

#ifdef _WIN32
#include <cstdio>
#include <fcntl.h>
#include <io.h>
#include <windows.h>
#else
#include <unistd.h>
#endif

namespace cli {

#ifdef _WIN32

StandardStreams::StandardStreams() {
    // Typed at a console, the input stays text: Ctrl-Z then Enter ends it, as Windows users
    // expect, and the CR LF of each line reads as the LF it reads as anyway.
    if (!_isatty(_fileno(stdin))) {
        _setmode(_fileno(stdin), _O_BINARY);
    }
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
    ConsoleCodePage = GetConsoleOutputCP(); // 0 without a console
    if (ConsoleCodePage != 0 && ConsoleCodePage != CP_UTF8) {
        SetConsoleOutputCP(CP_UTF8);
    } else {
        ConsoleCodePage = 0;
    }
}

StandardStreams::~StandardStreams() {
    if (ConsoleCodePage != 0) {
        SetConsoleOutputCP(ConsoleCodePage);
    }
}

// _isatty is true for the NUL device too; only a console has a console mode.
bool InputIsConsole() {
    DWORD mode = 0;
    return GetConsoleMode(GetStdHandle(STD_INPUT_HANDLE), &mode) != 0;
}

std::string_view ConsoleInputHint() {
    return "sjtsk: type the points, one a line, then Ctrl+Z and Enter to end;\n"
           "       'sjtsk --help' explains the options\n";
}

#else

StandardStreams::StandardStreams() = default;
StandardStreams::~StandardStreams() = default;

bool InputIsConsole() {
    return ::isatty(STDIN_FILENO) != 0;
}

std::string_view ConsoleInputHint() {
    return "sjtsk: type the points, one a line, then Ctrl+D to end;\n"
           "       'sjtsk --help' explains the options\n";
}

#endif

} // namespace cli
