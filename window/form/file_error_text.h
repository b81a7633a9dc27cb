#pragma once
// A file error as the window tells it: what could not be done, the file on a line of its own
// and the system's reason, in Czech.
#include "batch/file_error.h"

#include <string>
#include <string_view>
#include <system_error>

namespace trmap::form {

// The system's reason in Czech for the errors a file meets most; for another, the system's own
// text.
std::string CzechReason(const std::error_code& code, const std::string& systemText);

// "Soubor nelze otevřít:\n<file>\n\n<reason>", "… přečíst …", "Do souboru nelze zapsat: …".
std::string FileErrorText(const batch::FileError& error);

// "Do souboru nelze zapsat:\n<file>\n\n<reason>" for a file the window writes itself; `utf8File`
// as the window names it, `code` and `systemText` the system's error.
std::string WriteErrorText(std::string_view utf8File, const std::error_code& code,
                           const std::string& systemText);

} // namespace trmap::form
