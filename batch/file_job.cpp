#include "batch/file_job.h"

#include "batch/line_reader.h"
#include "batch/point_line.h"
#include "support/utf8_path.h"
#include "support/utf8_text.h"

#include <fstream>

#include <utility>
#include <variant>

namespace batch {
namespace {

// The rows without their header, for a file that has one already: the converter writes the
// header in its first write.
class WithoutHeader final : public OutputSink {
public:
    explicit WithoutHeader(OutputSink& out) : Out(out) {}
    bool Write(std::string_view bytes) override {
        return std::exchange(HeaderToCome, false) || Out.Write(bytes);
    }
    bool Flush() override { return Out.Flush(); }
    std::string FailureReason() const override { return Out.FailureReason(); }

private:
    OutputSink& Out;
    bool HeaderToCome = true;
};

// Whether the first point line of the file at `path` starts with an ID; looks at no more than
// its first lines.
bool FirstPointLineHasId(const std::filesystem::path& path, bool windows1250) {
    constexpr long LinesLookedAt = 1000;
    std::ifstream file(path, std::ios::binary);
    LineReader reader(file, windows1250);
    InputLine line;
    while (reader.Next(line) && line.Number <= LinesLookedAt) {
        if (!line.TooLong && !IsSkippedLine(line.Text)) {
            return StartsWithId(line.Text);
        }
    }
    return false;
}

} // namespace

bool FileJobOutcome::Complete() const {
    return !Cancelled && !Failure && !Lines.InputFailed && !Lines.OutputFailed &&
           !Lines.RefusedFailed;
}

FileJob::FileJob(JobEnds ends, const BatchOptions& options)
    : Ends(std::move(ends)), Options(options) {}

std::optional<FileError> FileJob::Open() {
    if (!Ends.InputName.empty()) {
        auto opened = InputFile::Open(Ends.InputName, &Watch);
        if (auto* failure = std::get_if<FileError>(&opened)) {
            return std::move(*failure);
        }
        Input = std::move(std::get<0>(opened));
        if (Ends.DetectIds && !Options.Id) {
            Options.Id = FirstPointLineHasId(support::PathFromUtf8(Ends.InputName), Options.Windows);
        }
    }
    if (!Ends.OutputName.empty()) {
        auto created = ReplacingFileSink::Create(Ends.OutputName,
                                                 Ends.AddToOutput
                                                     ? ReplacingFileSink::Start::WithOldBytes
                                                     : ReplacingFileSink::Start::Empty);
        if (auto* failure = std::get_if<FileError>(&created)) {
            return std::move(*failure);
        }
        Output = std::move(std::get<0>(created));
    }
    return std::nullopt;
}

FileJobOutcome FileJob::Run(RefusedLineSink& refused, const geodesy::OfficialGrids* grids,
                            const std::function<std::optional<FileError>()>& beforeCommit) {
    std::istream& in = Input ? Input->Stream() : *Ends.InputStream;
    OutputSink& named = Output ? static_cast<OutputSink&>(*Output) : *Ends.OutputStream;
    WithoutHeader rowsOnly(named);
    OutputSink& out = Output && Output->OldBytes() > 0 ? rowsOnly : named;
    FileJobOutcome outcome;
    outcome.Lines = ConvertLines(in, out, refused, Options, grids);
    outcome.Cancelled = Watch.Cancelled.load();
    if (Input) {
        if (Input->ReadError()) {
            outcome.Failure = Input->ReadError();
        }
        // Closed before the output is put in place: Windows replaces no file that is open, and
        // the output may be the input itself ("sjtsk -o points.txt points.txt").
        Input->Close();
    }
    if (Output && !outcome.Failure && outcome.Lines.OutputFailed) {
        outcome.Failure = FileErrorOf(FileError::Step::Write, Output->TargetPath(),
                                      support::ShownText(Ends.OutputName, support::ShownPathLength),
                                      Output->FailureCode(), "write failed");
    }
    if (!outcome.Complete()) {
        Output.reset(); // its new file goes; the target stays as it was
        return outcome;
    }
    if (beforeCommit) {
        outcome.Failure = beforeCommit();
        if (outcome.Failure) {
            Output.reset();
            return outcome;
        }
    }
    if (Output) {
        outcome.Failure = Output->Commit();
    }
    return outcome;
}

} // namespace batch
