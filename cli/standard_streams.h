#pragma once
// Standard input, output and error as sjtsk uses them: bytes, passed on unchanged.
#include <string_view>

namespace cli {

// For the life of the object. On Windows the three streams are switched from text to binary
// mode, so that an LF is not written as CR LF (--windows writes CR LF itself) and a Ctrl-Z in
// an input file or pipe is a byte like any other (input typed at a console stays text); and a
// console window, if any, shows the UTF-8 text (its code page is set to UTF-8 and put back
// at the end). On Linux streams are bytes already.
class StandardStreams {
public:
    StandardStreams();
    ~StandardStreams();
    StandardStreams(const StandardStreams&) = delete;
    StandardStreams& operator=(const StandardStreams&) = delete;

private:
    [[maybe_unused]] unsigned ConsoleCodePage = 0; // the console's code page before, or 0
};

// True when standard input is a console or terminal that someone types into.
bool InputIsConsole();

// What to tell someone who started sjtsk without a file at a console: how to end the input
// (Ctrl+Z then Enter on Windows, Ctrl+D elsewhere) and where the options are explained.
std::string_view ConsoleInputHint();

} // namespace cli
