#pragma once
// The output written to a named file that it replaces only when the run is complete.
#include "batch/output_sink.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

namespace cli {

// Writes into a new file beside FILE (in the same folder, so that the replacing is a rename on
// one volume), which Commit puts in FILE's place: FILE then holds every byte written, and until
// then what it held before. Destroyed without a Commit (a failed write, an unreadable input, an
// error that stops the run), it removes the new file and FILE stays as it was. A FILE that
// is a device or a pipe is written to directly; a symbolic link's file is replaced, not the link;
// a FILE that cannot be opened for writing (read-only) is not replaced.
class ReplacingFileSink final : public batch::OutputSink {
public:
    // The sink for FILE named by UTF-8 `name`, or why its new file cannot be made, e.g.
    // "cannot write 'out/points.csv': No such file or directory".
    static std::variant<std::unique_ptr<ReplacingFileSink>, std::string>
    Create(std::string_view name);

    ~ReplacingFileSink() override;
    ReplacingFileSink(const ReplacingFileSink&) = delete;
    ReplacingFileSink& operator=(const ReplacingFileSink&) = delete;

    bool Write(std::string_view bytes) override { return Out.Write(bytes); }
    bool Flush() override { return Out.Flush(); }
    std::string FailureReason() const override { return Out.FailureReason(); }

    // Closes the new file and renames it over FILE; empty when done, else why not ("cannot
    // write 'points.csv': Permission denied"), and FILE is as it was.
    std::string Commit();

private:
    ReplacingFileSink(std::string shownName, std::filesystem::path target,
                      std::filesystem::path temporary, int descriptor);
    void Discard();

    std::string ShownName; // FILE as messages name it
    std::filesystem::path Target;
    std::filesystem::path Temporary; // empty when FILE is written to directly
    int Descriptor;                  // of the new file; -1 once closed
    batch::DescriptorSink Out;
};

} // namespace cli
