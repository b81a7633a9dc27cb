// Fuzzes one sjtsk input through the whole batch path (ConvertStream on one thread).
//
// The first two bytes pick the options; the bytes after them are the input. Every line that is not
// skipped must give exactly one row or one "line N: <reason>" message, in input order; the
// lines are counted here with the reader's rules: LF, CR LF and a lone CR end a line, a last
// line needs no line end, a UTF-8 byte-order mark at the very start is no part of the first
// line, lines of blanks and tabs only and comment lines ('#' first after blanks and tabs) are
// skipped, and a line longer than MaxLineBytes is reported as too long. Every row has as many
// fields as the header, and with --id its first field reads back as the line's ID.
#include "batch/batch.h"
#include "batch/line_reader.h"
#include "batch/point_line.h"
#include "cli/options.h"
#include "conversion/input.h"
#include "conversion/windows1250.h"
#include "geodesy/official/official_grids.h"
#include "support/utf8_text.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

[[noreturn]] void Fail(const char* what, long line = 0) {
    std::fprintf(stderr, "batch_fuzz: %s (line %ld)\n", what, line);
    std::abort();
}

// The systems of --system in the order the first byte numbers them.
constexpr trmap::InputSystem Systems[] = {trmap::InputSystem::Wgs84, trmap::InputSystem::Sjtsk,
                                          trmap::InputSystem::S42, trmap::InputSystem::Etrs89,
                                          trmap::InputSystem::PlaneYx};

// The first byte: bits 0-2 the system (modulo 5), bit 3 --dms (not with yx), bit 4 --full, bit
// 5 --windows, bit 6 --id, bit 7 --csv. The second: bit 0 --etrs89, bits 1-2 a long first line
// (below), bit 3 --ztm.
cli::Options OptionsOf(std::uint8_t first, std::uint8_t second) {
    cli::Options options;
    options.System = Systems[(first & 7) % std::size(Systems)];
    options.Format = (first & 8) != 0 && options.System != trmap::InputSystem::PlaneYx
                         ? trmap::AngleFormat::Dms
                         : trmap::AngleFormat::Decimal;
    options.Full = (first & 16) != 0;
    options.Windows = (first & 32) != 0;
    options.Id = (first & 64) != 0;
    options.Csv = (first & 128) != 0;
    options.Etrs89 = (second & 1) != 0;
    options.Ztm = (second & 8) != 0;
    options.Jobs = 1;
    return options;
}

// The official route's grids of the source tree, read once.
const geodesy::OfficialGrids& Grids() {
    static const geodesy::OfficialGrids grids = geodesy::LoadOfficialGrids(DIRU_FUZZ_GRID_DIR);
    return grids;
}

// Bits 1-2 of the second byte, when not 0, put MaxLineBytes - 1, MaxLineBytes or
// MaxLineBytes + 1 digits before the input, so that its first line is near the bound (and the
// reader's buffer ends inside it).
std::string InputOf(std::uint8_t selector, std::string_view rest) {
    const int longLine = (selector >> 1) & 3;
    std::string input;
    if (longLine != 0) {
        input.assign(batch::MaxLineBytes - 2 + static_cast<std::size_t>(longLine), '1');
    }
    input.append(rest);
    return input;
}

struct ExpectedLine {
    long Number;
    bool TooLong;
    std::string_view Text;
};

bool IsSkipped(std::string_view line) {
    const std::size_t first = line.find_first_not_of(" \t");
    return first == std::string_view::npos || line[first] == '#';
}

// The lines that must give a row or a message.
std::vector<ExpectedLine> LinesToConvert(std::string_view input) {
    if (input.starts_with("\xEF\xBB\xBF")) {
        input.remove_prefix(3);
    }
    std::vector<ExpectedLine> lines;
    long number = 0;
    while (!input.empty()) {
        const std::size_t end = input.find_first_of("\r\n");
        const std::string_view line = input.substr(0, end);
        ++number;
        if (end == std::string_view::npos) {
            input = {};
        } else {
            const bool crlf =
                input[end] == '\r' && end + 1 < input.size() && input[end + 1] == '\n';
            input.remove_prefix(end + (crlf ? 2 : 1));
        }
        if (line.size() > batch::MaxLineBytes) {
            lines.push_back({number, true, line});
        } else if (!IsSkipped(line)) {
            lines.push_back({number, false, line});
        }
    }
    return lines;
}

std::vector<std::string_view> LinesOf(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        if (end == std::string_view::npos) {
            Fail("output does not end with a line feed");
        }
        lines.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    return lines;
}

bool KnownPointReason(std::string_view reason, const cli::Options& options) {
    return std::find(trmap::ComputeMessages.begin(), trmap::ComputeMessages.end(), reason) !=
               trmap::ComputeMessages.end() ||
           reason == "Floating point overflow" || (options.Id && reason.starts_with("the ID '"));
}

struct Message {
    long Number;
    std::string_view Reason;
};

Message ParseMessage(std::string_view text) {
    constexpr std::string_view Prefix = "line ";
    if (!text.starts_with(Prefix)) {
        Fail("a message that is no \"line N: \" message");
    }
    text.remove_prefix(Prefix.size());
    long number = 0;
    std::size_t i = 0;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9' && number < 100000000) {
        number = number * 10 + (text[i] - '0');
        ++i;
    }
    if (i == 0 || !text.substr(i).starts_with(": ")) {
        Fail("a message that is no \"line N: \" message");
    }
    return {number, text.substr(i + 2)};
}

// A field of a row from `pos` on, as RFC 4180 reads it, and `pos` after its comma (npos after
// the last field). A field that does not start with a quote ends at the next comma.
std::string NextField(std::string_view row, std::size_t& pos) {
    std::string field;
    if (pos < row.size() && row[pos] == '"') {
        for (++pos;; ++pos) {
            if (pos >= row.size()) {
                Fail("a quoted field without its closing quote");
            }
            if (row[pos] == '"') {
                if (pos + 1 < row.size() && row[pos + 1] == '"') {
                    ++pos;
                } else {
                    ++pos;
                    break;
                }
            }
            field += row[pos];
        }
        if (pos < row.size() && row[pos] != ',') {
            Fail("a quoted field followed by more than a comma");
        }
    } else {
        const std::size_t comma = row.find(',', pos);
        field = row.substr(pos, comma - pos);
        pos = comma;
    }
    if (pos != std::string_view::npos && pos < row.size()) {
        ++pos;
    } else {
        pos = std::string_view::npos;
    }
    return field;
}

// The number of fields of a row: CSV read as CSV; a row of the export line, whose angles
// hold an unquoted seconds sign, with only its ID read as CSV.
std::size_t FieldCount(std::string_view row, const cli::Options& options) {
    std::size_t pos = 0;
    std::size_t count = 0;
    if (!options.Csv && options.Id) {
        NextField(row, pos);
        ++count;
        if (pos == std::string_view::npos) {
            return count;
        }
        row.remove_prefix(pos);
        return count + 1 + static_cast<std::size_t>(std::count(row.begin(), row.end(), ','));
    }
    if (!options.Csv) {
        return 1 + static_cast<std::size_t>(std::count(row.begin(), row.end(), ','));
    }
    while (pos != std::string_view::npos) {
        NextField(row, pos);
        ++count;
    }
    return count;
}

void CheckRowEnds(const std::vector<std::string_view>& lines, bool windows) {
    for (const std::string_view line : lines) {
        if (windows != line.ends_with('\r') ||
            line.substr(0, line.size() - windows).find('\r') != std::string_view::npos) {
            Fail("an output line with the wrong line end");
        }
    }
}

// Every row has the header's fields, and with --id its first field is the line's ID as the
// line gave it (in Windows-1250 with --windows).
// With --windows the rows are in Windows-1250, and a line of a file without a UTF-8 mark that is
// not UTF-8 is read as Windows-1250.
std::string IdAsWritten(std::string_view id, std::string_view line, bool windows, bool utf8Marked) {
    if (!windows) {
        return std::string(id);
    }
    if (utf8Marked || support::IsUtf8(line)) {
        return trmap::Utf8ToWindows1250(id);
    }
    std::string utf8;
    trmap::AppendUtf8OfWindows1250(utf8, id);
    return trmap::Utf8ToWindows1250(utf8);
}

void CheckRows(const std::vector<std::string_view>& rows, const std::vector<ExpectedLine>& lines,
               const std::vector<bool>& failed, const cli::Options& options, bool utf8Marked) {
    const auto withoutCr = [&](std::string_view row) {
        return options.Windows ? row.substr(0, row.size() - 1) : row;
    };
    const std::size_t columns = FieldCount(withoutCr(rows.front()), options);
    std::size_t row = 1;
    std::vector<std::string_view> fields;
    for (std::size_t k = 0; k < lines.size(); ++k) {
        if (failed[k]) {
            continue;
        }
        const std::string_view text = withoutCr(rows.at(row++));
        if (FieldCount(text, options) != columns) {
            Fail("a row without the header's fields", lines[k].Number);
        }
        if (!options.Id) {
            continue;
        }
        batch::SplitFieldViews(lines[k].Text, fields);
        const std::string id =
            IdAsWritten(fields.front(), lines[k].Text, options.Windows, utf8Marked);
        std::size_t pos = 0;
        if (NextField(text, pos) != id) {
            Fail("an ID that does not read back as it was typed", lines[k].Number);
        }
    }
}

// A UTF-16 byte-order mark, little- or big-endian, at the start of the input.
bool StartsWithUtf16Mark(std::string_view input) {
    return input.starts_with("\xFF\xFE") || input.starts_with("\xFE\xFF");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) {
        return 0;
    }
    const cli::Options options = OptionsOf(data[0], data[1]);
    const std::string input =
        InputOf(data[1], std::string_view(reinterpret_cast<const char*>(data + 2), size - 2));

    std::istringstream in(input);
    std::ostringstream out;
    std::ostringstream err;
    const int status = batch::ConvertStream(in, out, err, options,
                                            cli::NeedsOfficialGrids(options) ? &Grids() : nullptr);

    const std::string outText = out.str();
    const std::string errText = err.str();
    const std::vector<std::string_view> rows = LinesOf(outText);
    const std::vector<std::string_view> messages = LinesOf(errText);
    if (rows.empty()) {
        Fail("no header");
    }
    CheckRowEnds(rows, options.Windows);
    // Behind a UTF-16 byte-order mark the lines are those of the decoded text, which the model
    // of lines below does not know (the line reader's tests hold the decoding to tables): the
    // run must only end, with a header and rows ended alike.
    if (StartsWithUtf16Mark(input)) {
        return 0;
    }
    const std::vector<ExpectedLine> expected = LinesToConvert(input);

    // Every message names the next failed line in order; the rest of the lines gave rows.
    std::vector<bool> failed(expected.size(), false);
    std::size_t next = 0;
    for (const std::string_view text : messages) {
        const Message message = ParseMessage(text);
        while (next < expected.size() && expected[next].Number < message.Number) {
            if (expected[next].TooLong) {
                Fail("a long line not reported", expected[next].Number);
            }
            ++next;
        }
        if (next == expected.size() || expected[next].Number != message.Number) {
            Fail("a message for a line that holds no point, or out of order", message.Number);
        }
        const bool tooLongReason =
            message.Reason == "longer than " + std::to_string(batch::MaxLineBytes) + " bytes";
        if (expected[next].TooLong ? !tooLongReason : !KnownPointReason(message.Reason, options)) {
            Fail("an unexpected reason", message.Number);
        }
        failed[next] = true;
        ++next;
    }
    for (; next < expected.size(); ++next) {
        if (expected[next].TooLong) {
            Fail("a long line not reported", expected[next].Number);
        }
    }
    if (rows.size() - 1 + messages.size() != expected.size()) {
        Fail("rows and messages do not add up to the lines");
    }
    if (status != (messages.empty() ? batch::ExitAllConverted : batch::ExitSomeFailed)) {
        Fail("wrong exit status");
    }
    CheckRows(rows, expected, failed, options, input.starts_with("\xEF\xBB\xBF"));
    return 0;
}
