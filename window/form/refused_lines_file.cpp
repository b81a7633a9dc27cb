/*
 * Formats each batch of refused lines into one buffer and writes it to a sink created on the first
 * Take. The first failure is kept in Error, so later Take calls return false and Commit reports it
 * without touching the sink.
 */
#include "window/form/refused_lines_file.h"

#include "conversion/windows1250.h"
#include "support/utf8_path.h"

#include <variant>

namespace trmap::form {

bool RefusedLinesFile::Take(std::span<const batch::RefusedLine> lines) {
    if (Error) {
        return false;
    }
    if (!Out) {
        auto created = batch::ReplacingFileSink::Create(support::Utf8Name(Path));
        if (auto* failure = std::get_if<batch::FileError>(&created)) {
            Error = std::move(*failure);
            return false;
        }
        Out = std::move(std::get<0>(created));
    }
    Bytes.clear();
    // The prefix literal is split after \xE1 because a hex escape would otherwise swallow the
    // following "de" as further digits.
    for (const batch::RefusedLine& line : lines) {
        // "řádek" in Windows-1250; the reason and the line may hold any character.
        Bytes += "\xF8\xE1" "dek " + std::to_string(line.Number) + ": ";
        ReplacedCharacters += static_cast<std::int64_t>(AppendWindows1250Replacing(Bytes, line.Reason));
        if (!line.Text.empty()) {
            Bytes += ": ";
            ReplacedCharacters +=
                static_cast<std::int64_t>(AppendWindows1250Replacing(Bytes, line.Text));
        }
        Bytes += "\r\n";
    }
    if (!Out->Write(Bytes)) {
        Error = batch::FileErrorOf(batch::FileError::Step::Write, Out->TargetPath(),
                                   support::Utf8Name(Path), Out->FailureCode(), "write failed");
        return false;
    }
    return true;
}

std::optional<batch::FileError> RefusedLinesFile::Commit() {
    if (Error) {
        return Error;
    }
    // No sink means Take never ran, so there is nothing to put in place.
    if (!Out) {
        return std::nullopt;
    }
    Error = Out->Commit();
    return Error;
}

} // namespace trmap::form
