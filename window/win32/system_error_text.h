#pragma once
// The system's own text for an error code of GetLastError: in Czech where Windows has it, else
// in the language Windows chooses for the user.
#include <string>

namespace trmap::win32 {

// UTF-8, without the line end Windows puts after it.
std::string SystemErrorText(unsigned long error);

} // namespace trmap::win32
