/*
 * Puts a file error together from three parts: a sentence for the failed step, the file's name and
 * a reason. Both public functions that name a file go through ErrorText, and the reason comes from
 * CzechReason, which looks the code up in a table and falls back to the system's text. A full disk
 * during a write gives "Do souboru nelze zapsat:", the file, a blank line and "Na disku není dost
 * místa."
 */
#include "window/form/file_error_text.h"

#include "batch/input_file.h"
#include "support/utf8_path.h"

#include <array>
#include <string_view>

namespace trmap::form {
namespace {

struct CzechText {
    std::errc Condition;
    std::string_view Text;
};

// Searched from the top, the first match wins; a condition needs no entry, since its system text
// is then shown.
constexpr std::array CzechTexts{
    CzechText{std::errc::no_such_file_or_directory, "Soubor nebo složka neexistuje."},
    CzechText{std::errc::permission_denied, "Přístup byl odepřen."},
    CzechText{std::errc::operation_not_permitted, "Operace není povolena."},
    CzechText{std::errc::no_space_on_device, "Na disku není dost místa."},
    CzechText{std::errc::io_error, "Chyba při čtení nebo zápisu na zařízení."},
    CzechText{std::errc::is_a_directory, "Je to složka, ne soubor."},
    CzechText{std::errc::not_a_directory, "Část cesty není složka."},
    CzechText{std::errc::read_only_file_system, "Disk je jen pro čtení."},
    CzechText{std::errc::file_too_large, "Soubor je příliš velký."},
    CzechText{std::errc::filename_too_long, "Název souboru je příliš dlouhý."},
    CzechText{std::errc::too_many_files_open, "Je otevřeno příliš mnoho souborů."},
    CzechText{std::errc::device_or_resource_busy, "Soubor používá jiný program."},
    CzechText{std::errc::not_enough_memory, "Nedostatek paměti."},
};

std::string_view FailedStepText(batch::FileError::Step step) {
    switch (step) {
    case batch::FileError::Step::Open:
        return "Soubor nelze otevřít:\n";
    case batch::FileError::Step::Read:
        return "Soubor nelze přečíst:\n";
    // Write leaves the switch for the return below, so the function returns a text on every path.
    case batch::FileError::Step::Write:
        break;
    }
    return "Do souboru nelze zapsat:\n";
}

// The file on a line of its own: a message box breaks its lines at blanks, and a long path would
// be cut rather than broken.
std::string ErrorText(batch::FileError::Step step, std::string_view utf8File,
                      const std::error_code& code, const std::string& systemText) {
    return std::string(FailedStepText(step)) + std::string(utf8File) + "\n\n" +
           CzechReason(code, systemText);
}

} // namespace

std::string CzechReason(const std::error_code& code, const std::string& systemText) {
    // Known by its text, not its code, and tested first so that no table entry for the code can
    // hide it.
    if (systemText == batch::CutShortReason) {
        return "Soubor se během čtení zkrátil.";
    }
    for (const CzechText& known : CzechTexts) {
        // Comparing with std::errc goes by the portable condition, so a system's own code matches
        // when its category maps it to that condition.
        if (code == known.Condition) {
            return std::string(known.Text);
        }
    }
    return systemText;
}

std::string FileErrorText(const batch::FileError& error) {
    return ErrorText(error.Failed, support::Utf8Name(error.File), error.Code, error.Reason);
}

std::string WriteErrorText(std::string_view utf8File, const std::error_code& code,
                           const std::string& systemText) {
    return ErrorText(batch::FileError::Step::Write, utf8File, code, systemText);
}

} // namespace trmap::form
