#pragma once
// The output written to a named file that it replaces only when the run is complete.
#include "batch/file_error.h"
#include "batch/output_sink.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace batch {

// Writes into a new file beside FILE (in the same folder, so that the replacing is a rename on
// one volume), which Commit puts in FILE's place: FILE then holds every byte written, and until
// then what it held before. Destroyed without a Commit (a failed write, an unreadable input, an
// error that stops the run), it removes the new file and FILE stays as it was. A FILE that
// is a device or a pipe is written to directly; a symbolic link's file is replaced, not the link;
// a FILE that cannot be opened for writing (read-only) is not replaced.
class ReplacingFileSink final : public OutputSink {
public:
    // What the new file starts with: nothing, or a copy of what FILE holds, so that the commit
    // puts FILE's old bytes with the new ones after them in its place.
    enum class Start { Empty, WithOldBytes };

    // The sink for FILE named by UTF-8 `name`, or why its new file cannot be made, e.g.
    // "cannot write 'out/points.csv': No such file or directory".
    static std::variant<std::unique_ptr<ReplacingFileSink>, FileError>
    Create(std::string_view name, Start start = Start::Empty);

    ~ReplacingFileSink() override;
    ReplacingFileSink(const ReplacingFileSink&) = delete;
    ReplacingFileSink& operator=(const ReplacingFileSink&) = delete;

    bool Write(std::string_view bytes) override { return Out.Write(bytes); }
    bool Flush() override { return Out.Flush(); }
    std::string FailureReason() const override { return Out.FailureReason(); }
    int FailureCode() const { return Out.FailureCode(); }

    // Closes the new file and renames it over FILE; nothing when done, else why not ("cannot
    // write 'points.csv': Permission denied"), and FILE is as it was.
    std::optional<FileError> Commit();

    // Bytes of FILE copied at the start (Start::WithOldBytes).
    std::uintmax_t OldBytes() const { return Kept; }

    // FILE: the file that the commit replaces (the one a symbolic link names).
    const std::filesystem::path& TargetPath() const { return Target; }

private:
    ReplacingFileSink(std::string shownName, std::filesystem::path target,
                      std::filesystem::path temporary, int descriptor);
    void Discard();
    std::optional<FileError> CopyOldBytes();

    std::string ShownName; // FILE as messages name it
    std::filesystem::path Target;
    std::filesystem::path Temporary; // empty when FILE is written to directly
    int Descriptor;                  // of the new file; -1 once closed
    std::uintmax_t Kept = 0;
    DescriptorSink Out;
};

} // namespace batch
