/*
 * Hands out a grid file's bytes on condition that their SHA-256 digest is the known one. The
 * string returned is the very one that was hashed, so a caller can decode it without going back to
 * the disk. For a missing file the directory is searched for another version, which changes just
 * the message.
 */
#include "geodesy/official/known_grid.h"

#include "geodesy/official/geotiff_grid.h"
#include "support/sha256.h"
#include "support/utf8_path.h"

#include <optional>
#include <string>
#include <system_error>

namespace geodesy {

using support::Sha256Hex;
using support::Utf8Name;

namespace {

[[noreturn]] void Refuse(const std::filesystem::path& file, const std::string& what) {
    throw GridFileError("grid file " + Utf8Name(file) + ": " + what);
}

std::string NewerVersionAdvice(const KnownGrid& known) {
    return "this program converts only with ČÚZK's " + std::string(known.Version) +
           "; a newer ČÚZK version needs a newer release of the program";
}

// A file in the directory whose name starts as every version's does, other than the known one.
std::optional<std::filesystem::path> OtherVersionBeside(const std::filesystem::path& file,
                                                        const KnownGrid& known) {
    std::error_code error;
    // A directory that cannot be opened gives an empty loop through the error code, and the caller
    // falls back to the plain "not found".
    for (const auto& entry : std::filesystem::directory_iterator(file.parent_path(), error)) {
        const std::string name = Utf8Name(entry.path().filename());
        if (name.starts_with(known.VersionsStem) && name != known.FileName) {
            return entry.path();
        }
    }
    return std::nullopt;
}

} // namespace

std::string RequireKnownGrid(const std::filesystem::path& file, const KnownGrid& known) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) {
        if (const auto other = OtherVersionBeside(file, known)) {
            Refuse(file, "not found, and " + Utf8Name(other->filename()) +
                             " beside it is another version: " + NewerVersionAdvice(known));
        }
        Refuse(file, "not found");
    }
    std::string content = ReadGridFile(file);
    const std::string digest = Sha256Hex(content);
    // Compared as text, so the known digest has to be in the same form and letter case as
    // Sha256Hex writes.
    if (digest != known.Sha256) {
        Refuse(file, "damaged or another version (SHA-256 " + digest + ", not " +
                         std::string(known.Sha256) + "): " + NewerVersionAdvice(known));
    }
    return content;
}

} // namespace geodesy
