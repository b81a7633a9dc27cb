/*
 * Converts a stream of points in one pass, holding one line at a time: a line is stripped of its
 * carriage return, passed over if blank or a comment, and otherwise written at once as a row or a
 * message.
 */
#include "cli/batch.h"

#include "cli/convert_point.h"
#include "cli/line_fields.h"
#include "cli/output_row.h"

#include <string>

namespace sjtsk {

int ConvertStream(std::istream& in, std::ostream& out, std::ostream& err, const Options& options) {
    out << EncodedLine(HeaderText(options.Full), options.Windows);
    bool anyFailed = false;
    std::string rawLine;
    for (long lineNumber = 1; std::getline(in, rawLine); ++lineNumber) {
        const std::string_view line = WithoutCarriageReturn(rawLine);
        if (IsSkippedLine(line)) {
            continue;
        }
        const PointOutcome outcome = ConvertLine(line, options);
        if (const auto* point = std::get_if<ConvertedPoint>(&outcome)) {
            out << EncodedLine(RowText(*point, options.Full), options.Windows);
        } else {
            err << "line " << lineNumber << ": " << std::get<PointFailure>(outcome).Message << '\n';
            anyFailed = true;
        }
    }
    // getline ends the loop alike at the plain end and on a breakdown; bad() tells them apart.
    if (in.bad()) {
        err << "sjtsk: the input could not be read to its end\n";
        anyFailed = true;
    }
    if (!out.flush()) {
        err << "sjtsk: the output could not be written\n";
        anyFailed = true;
    }
    return anyFailed ? ExitSomeFailed : ExitAllConverted;
}

} // namespace sjtsk
