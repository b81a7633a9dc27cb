#pragma once
// The system's own text for an error code of GetLastError, in the user's language.
#include <string>

namespace trmap::win32 {

// UTF-8, without the line end Windows puts after it.
std::string SystemErrorText(unsigned long error);

} // namespace trmap::win32
