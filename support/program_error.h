#pragma once
// The one exception base of the program. What a layer throws to the layers above it derives
// from ProgramError: a grid file that cannot be used, no folder of grids, a number the program
// cannot represent, a state no input should reach. Its what() is the message for the user,
// English, UTF-8, with names from outside the program as the thrower shows them. The programs
// catch it where they report (a line's failure, sjtsk's last message, the window's dialog);
// nothing below decides on its text.
//
// Where the caller must decide (a point off the grids, a line that is no point) the layers
// return an optional or an outcome enum instead, and the compute action's messages to the user
// are an enum class (trmap::ComputeMessage); neither is an exception.
#include <stdexcept>

namespace support {

class ProgramError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace support
