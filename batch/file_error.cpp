/*
 * Makes the error value for a failed file operation and words it for the user. The errno decides
 * the reason: a nonzero one gives the system's text, zero gives io_error and the caller's
 * fallback.
 */
#include "batch/file_error.h"

namespace batch {

std::string FileError::Text() const {
    const char* const verb = Failed == Step::Open   ? "cannot open '"
                             : Failed == Step::Read ? "cannot read '"
                                                    : "cannot write '";
    return verb + ShownName + "': " + Reason;
}

FileError FileErrorOf(FileError::Step step, const std::filesystem::path& file,
                      const std::string& shownName, int cause, const std::string& fallback) {
    FileError error{.Failed = step, .File = file, .ShownName = shownName, .Code = {}, .Reason = {}};
    if (cause != 0) {
        // errno values belong to generic_category; on Windows system_category would read them as
        // Win32 codes.
        error.Code = std::error_code(cause, std::generic_category());
        error.Reason = error.Code.message();
    } else {
        error.Code = std::make_error_code(std::errc::io_error);
        error.Reason = fallback;
    }
    return error;
}

} // namespace batch
