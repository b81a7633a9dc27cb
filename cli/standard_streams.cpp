#include "cli/standard_streams.h"

#ifdef _WIN32
#include <cstdio>
#include <fcntl.h>
#include <io.h>
#include <windows.h>
#endif

namespace sjtsk {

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

#else

StandardStreams::StandardStreams() = default;
StandardStreams::~StandardStreams() = default;

#endif

} // namespace sjtsk
