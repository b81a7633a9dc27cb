#include "batch/batch.h"

#include "batch/csv_field.h"
#include "batch/current_sheet_columns.h"
#include "batch/line_reader.h"
#include "batch/output_row.h"
#include "batch/point_line.h"
#include "geodesy/official/official_way_back.h"
#include "mapsheets/sheet_locator.h"

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <exception>
#include <new>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

namespace batch {
namespace {

// Lines read, converted and written as one batch; bounds the memory of a run.
constexpr std::size_t BatchLines = 4096;
// Lines a worker takes at a time from the batch.
constexpr std::size_t ShareLines = 32;

// What one line gives: a row to write, or the reason it holds no convertible point.
struct LineOutcome {
    bool Failed = false;
    std::string Text; // the encoded row, or the reason
};

std::string LineTooLongReason() {
    return "longer than " + std::to_string(MaxLineBytes) + " bytes";
}

// The options of a run and the official grids when it needs them.
struct RunSettings {
    const BatchOptions& Chosen;
    const geodesy::OfficialGrids* Grids;
};

// The row of a converted point appended to `line`; false when the official way back that
// --etrs89 needs finds it off the official grids. --ztm alone writes such a point's ZTM/S-JTSK
// columns and leaves its ZTM/ETRS89 and TM33 columns empty. --ztm takes the ETRS89 position of
// ETRS89 input as it was typed, of any other the way back, which is worked out once for both.
bool AppendRowOf(std::string& line, const ConvertedPoint& point, const RunSettings& run) {
    const BatchOptions& options = run.Chosen;
    AppendRowText(line, point, options.Full, options.Csv);
    const bool needsWayBack = options.Etrs89 || (options.Ztm && !point.Etrs89);
    if (!needsWayBack && !options.Ztm) {
        return true;
    }
    const trmap::InputSystem system = options.System;
    const bool bpvKnown =
        system == trmap::InputSystem::Etrs89 || system == trmap::InputSystem::PlaneYx;
    // --ztm alone needs no more of the way back than its position to well within a
    // millimetre, and that faster, wherever the columns it gives do not depend on the last
    // bits; the exact way back elsewhere.
    if (needsWayBack && !options.Etrs89) {
        const std::optional<geodesy::Etrs89Position> near =
            geodesy::SjtskToEtrs89Near(*run.Grids, WayBackStart(point, bpvKnown));
        if (near && AppendCurrentSheetColumnsNear(line, point.Plane, *near,
                                                  geodesy::NearWayBackDegrees, options.Csv)) {
            return true;
        }
    }
    std::optional<geodesy::WayBack> back;
    if (needsWayBack) {
        back = geodesy::OfficialWayBack(*run.Grids, WayBackStart(point, bpvKnown),
                                        geodesy::OffTheGrids::NoPosition);
        if (!back && options.Ztm && !options.Etrs89) {
            // Off ČÚZK's grids, as the window shows a typed point: the sheets of S-JTSK, and
            // nothing that needs the ETRS89 position.
            AppendSjtskSheetColumnsOnly(line, point.Plane, options.Csv);
            return true;
        }
        if (!back) {
            return false;
        }
    }
    if (options.Etrs89) {
        AppendEtrs89Columns(line, back->Point, bpvKnown);
    }
    if (options.Ztm) {
        const geodesy::Etrs89Position etrs89 =
            point.Etrs89 ? *point.Etrs89
                         : geodesy::Etrs89Position{.Latitude = back->Point.Latitude,
                                                   .Longitude = back->Point.Longitude};
        AppendCurrentSheetColumns(line, point.Plane, etrs89, options.Csv);
    }
    return true;
}

// What a worker keeps from line to line so that a line takes no new memory: the views of the
// line's fields and the point converted from them.
struct WorkerRoom {
    std::vector<std::string_view> Fields;
    ConvertedPoint Point;
};

// With --id the first field is the point's ID, any text, written as it stands if the output's
// encoding can hold it: quoted when it holds the separator or a quote, and always with --csv.
LineOutcome ConvertPointLine(std::string_view line, const RunSettings& run, WorkerRoom& room) {
    std::vector<std::string_view>& fields = room.Fields;
    const BatchOptions& options = run.Chosen;
    const bool decimalComma = TakesDecimalComma(SplitFieldViews(line, fields));
    std::span<const std::string_view> pointFields(fields);
    std::string_view id;
    if (options.Id && !pointFields.empty()) {
        id = pointFields.front();
        pointFields = pointFields.subspan(1);
    }
    std::optional<PointFailure> failure =
        ConvertFieldViewsInto(room.Point, pointFields, options, run.Grids, decimalComma);
    if (failure) {
        return {true, std::move(failure->Message)};
    }
    if (std::optional<std::string> fault =
            options.Id ? IdEncodingFault(id, options.Windows) : std::nullopt) {
        return {true, std::move(*fault)};
    }
    std::string text;
    text.reserve(id.size() + RowBytes);
    if (options.Id) {
        if (options.Csv) {
            AppendQuotedField(text, id);
        } else {
            AppendCsvField(text, id);
        }
        text += ',';
    }
    if (!AppendRowOf(text, room.Point, run)) {
        return {true, std::string(trmap::ComputeMessageText(trmap::ComputeMessage::OutOfRange))};
    }
    if (options.Excel) {
        UseExcelSeparators(text);
    }
    EncodeLine(text, options.Windows);
    return {false, std::move(text)};
}

// Nothing for a blank or comment line. Whatever goes wrong stays on its line.
std::optional<LineOutcome> ConvertInputLine(const InputLine& line, const RunSettings& run,
                                            WorkerRoom& room) {
    if (line.TooLong) {
        return LineOutcome{true, LineTooLongReason()};
    }
    const std::string_view text = line.Text;
    if (IsSkippedLine(text)) {
        return std::nullopt;
    }
    try {
        return ConvertPointLine(text, run, room);
    } catch (const std::bad_alloc&) {
        return LineOutcome{true, "out of memory"};
    } catch (const std::exception& error) {
        return LineOutcome{true, error.what()};
    }
}

struct Batch {
    std::vector<InputLine> Lines;
    std::vector<std::optional<LineOutcome>> Outcomes;
};

// Fills `batch` with up to BatchLines lines; false when the input is at its end.
bool ReadBatch(LineReader& reader, Batch& batch) {
    batch.Lines.resize(BatchLines);
    std::size_t count = 0;
    while (count < BatchLines && reader.Next(batch.Lines[count])) {
        ++count;
    }
    batch.Lines.resize(count);
    return count > 0;
}

// Converts every line of `batch` on `jobs` threads, taking ShareLines lines at a time.
// `meanwhile` runs on the calling thread during the conversion.
template <class Work>
void ConvertBatch(Batch& batch, const RunSettings& run, int jobs, Work meanwhile) {
    batch.Outcomes.assign(batch.Lines.size(), std::nullopt);
    std::atomic<std::size_t> next{0};
    auto convertShares = [&] {
        WorkerRoom room;
        for (;;) {
            const std::size_t first = next.fetch_add(ShareLines);
            if (first >= batch.Lines.size()) {
                return;
            }
            const std::size_t last = std::min(first + ShareLines, batch.Lines.size());
            for (std::size_t i = first; i < last; ++i) {
                batch.Outcomes[i] = ConvertInputLine(batch.Lines[i], run, room);
            }
        }
    };
    std::vector<std::jthread> workers;
    for (int j = 0; j < jobs; ++j) {
        workers.emplace_back(convertShares);
    }
    meanwhile();
}

// What a batch gathers before it is written. Kept from batch to batch: a batch of rows is about
// a megabyte, and memory taken anew for each would be fresh pages each time.
struct WriteBuffers {
    std::string Rows;
    std::vector<RefusedLine> Refused;
};

// The refused lines to `refused`, then the rows to `out` in line order in one write.
void WriteBatch(const Batch& batch, OutputSink& out, RefusedLineSink& refused,
                LinesOutcome& outcome, WriteBuffers& buffers) {
    std::string& rows = buffers.Rows;
    std::vector<RefusedLine>& lines = buffers.Refused;
    rows.clear();
    lines.clear();
    std::int64_t rowCount = 0;
    for (std::size_t i = 0; i < batch.Lines.size(); ++i) {
        const std::optional<LineOutcome>& lineOutcome = batch.Outcomes[i];
        if (!lineOutcome) {
            continue;
        }
        if (lineOutcome->Failed) {
            lines.push_back(RefusedLine{.Number = batch.Lines[i].Number,
                                        .Reason = lineOutcome->Text,
                                        .Text = batch.Lines[i].Text});
        } else {
            rows += lineOutcome->Text;
            ++rowCount;
        }
    }
    if (!lines.empty()) {
        outcome.Refused += static_cast<std::int64_t>(lines.size());
        if (!refused.Take(lines)) {
            outcome.RefusedFailed = true;
            return;
        }
    }
    if (!out.Write(rows)) {
        outcome.OutputFailed = true;
        return;
    }
    outcome.Rows += rowCount;
}

int DefaultJobs() {
    return static_cast<int>(std::max(1U, std::thread::hardware_concurrency()));
}

} // namespace

bool MessageLines::Take(std::span<const RefusedLine> lines) {
    Text.clear();
    for (const RefusedLine& line : lines) {
        Text += "line " + std::to_string(line.Number) + ": " + line.Reason + '\n';
    }
    Err.write(Text.data(), static_cast<std::streamsize>(Text.size()));
    return true;
}

LinesOutcome ConvertLines(std::istream& in, OutputSink& out, RefusedLineSink& refused,
                          const BatchOptions& options, const geodesy::OfficialGrids* grids) {
    const RunSettings run{options,
                          NeedsOfficialGrids(options) ? &geodesy::RequireGrids(grids) : nullptr};
    const int jobs = options.Jobs > 0 ? options.Jobs : DefaultJobs();
    // Every series is searched: their indexes are built on the worker threads' cores while the
    // header is written and the first lines are read, not one after the other by the first
    // point's search.
    std::jthread indexes;
    if (options.Full && jobs > 1) {
        indexes =
            std::jthread([jobs] { mapsheets::BuildSheetIndexes(static_cast<unsigned>(jobs)); });
    }
    LinesOutcome outcome;
    std::string header = HeaderText(options);
    if (options.Excel) {
        UseExcelSeparators(header);
    }
    EncodeLine(header, options.Windows);
    outcome.OutputFailed = !out.Write(header);
    const auto going = [&outcome] { return !outcome.OutputFailed && !outcome.RefusedFailed; };
    LineReader reader(in, options.Windows);
    // While `current` is converted, the batch before it is written and the one after it read.
    Batch done;
    Batch current;
    Batch next;
    WriteBuffers buffers;
    bool more = going() && ReadBatch(reader, current);
    while (more) {
        bool nextRead = false;
        ConvertBatch(current, run, jobs, [&] {
            if (!done.Lines.empty()) {
                WriteBatch(done, out, refused, outcome, buffers);
            }
            nextRead = going() && ReadBatch(reader, next);
        });
        std::swap(done, current);
        std::swap(current, next);
        more = nextRead;
    }
    if (going() && !done.Lines.empty()) {
        WriteBatch(done, out, refused, outcome, buffers);
    }
    outcome.InputFailed = reader.Failed();
    if (!outcome.OutputFailed && !out.Flush()) {
        outcome.OutputFailed = true;
    }
    return outcome;
}

int ConvertStream(std::istream& in, OutputSink& out, std::ostream& err, const BatchOptions& options,
                  const geodesy::OfficialGrids* grids) {
    MessageLines messages(err);
    const LinesOutcome outcome = ConvertLines(in, out, messages, options, grids);
    if (outcome.InputFailed) {
        err << "sjtsk: the input could not be read to its end\n";
    }
    if (outcome.OutputFailed) {
        ReportWriteFailure(out, err);
    }
    const bool anyFailed = outcome.Refused > 0 || outcome.InputFailed || outcome.OutputFailed;
    return anyFailed ? ExitSomeFailed : ExitAllConverted;
}

int ConvertStream(std::istream& in, std::ostream& out, std::ostream& err,
                  const BatchOptions& options, const geodesy::OfficialGrids* grids) {
    StreamSink sink(out);
    return ConvertStream(in, sink, err, options, grids);
}

} // namespace batch
