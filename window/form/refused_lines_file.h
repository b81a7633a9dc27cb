#pragma once
// The list of the lines a file conversion refused, beside its output: one line each, "řádek N:",
// the reason and the line as it was read, in Windows-1250 with CR LF whatever the input's
// encoding. Written beside its name and put in its place only when the conversion succeeds.
#include "batch/batch.h"
#include "batch/file_error.h"
#include "batch/replacing_file_sink.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>

namespace trmap::form {

class RefusedLinesFile final : public batch::RefusedLineSink {
public:
    explicit RefusedLinesFile(std::filesystem::path path) : Path(std::move(path)) {}

    // Makes the new file at the first refused line; false, with Failure() telling why, when it
    // cannot be made or written.
    bool Take(std::span<const batch::RefusedLine> lines) override;

    // Puts the list in its place when any line was refused; nothing when done (or there was
    // nothing to list), else why not. Without it the list's new file goes and whatever had the
    // name stays.
    std::optional<batch::FileError> Commit();

    const std::optional<batch::FileError>& Failure() const { return Error; }
    // Characters of the listed lines that Windows-1250 lacks, written as '?'.
    std::int64_t Replaced() const { return ReplacedCharacters; }
    const std::filesystem::path& ListPath() const { return Path; }

private:
    std::filesystem::path Path;
    std::unique_ptr<batch::ReplacingFileSink> Out;
    std::optional<batch::FileError> Error;
    std::int64_t ReplacedCharacters = 0;
    std::string Bytes;
};

} // namespace trmap::form
