// Fuzzes one sjtsk input through the whole batch path (ConvertStream on one thread).
//
// The first byte picks the options; the bytes after it are the input. Every line that is not
// skipped must give exactly one row or one "line N: <reason>" message, in input order; the
// lines are counted here with the reader's rules: LF, CR LF and a lone CR end a line, a last
// line needs no line end, a UTF-8 byte-order mark at the very start is no part of the first
// line, lines of blanks and tabs only and comment lines ('#' first after blanks and tabs) are
// skipped, and a line longer than MaxLineBytes is reported as too long.
#include "cli/batch.h"
#include "cli/line_reader.h"
#include "cli/options.h"
#include "conversion/input.h"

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

// The first byte: bits 0-1 the system (3 reads as wgs84), bit 2 --dms, bit 3 --full, bit 4
// --windows, bit 5 --id, bits 6-7 a long first line (below).
sjtsk::Options OptionsOf(std::uint8_t selector) {
    sjtsk::Options options;
    options.System = static_cast<trmap::InputSystem>((selector & 3) % 3);
    options.Format = (selector & 4) != 0 ? trmap::AngleFormat::Dms : trmap::AngleFormat::Decimal;
    options.Full = (selector & 8) != 0;
    options.Windows = (selector & 16) != 0;
    options.Id = (selector & 32) != 0;
    options.Jobs = 1;
    return options;
}

// Bits 6-7 of the first byte, when not 0, put MaxLineBytes - 1, MaxLineBytes or
// MaxLineBytes + 1 digits before the input, so that its first line is near the bound (and the
// reader's buffer ends inside it).
std::string InputOf(std::uint8_t selector, std::string_view rest) {
    const int longLine = selector >> 6;
    std::string input;
    if (longLine != 0) {
        input.assign(sjtsk::MaxLineBytes - 2 + static_cast<std::size_t>(longLine), '1');
    }
    input.append(rest);
    return input;
}

struct ExpectedLine {
    long Number;
    bool TooLong;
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
        if (line.size() > sjtsk::MaxLineBytes) {
            lines.push_back({number, true});
        } else if (!IsSkipped(line)) {
            lines.push_back({number, false});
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

bool KnownPointReason(std::string_view reason) {
    return std::find(trmap::ComputeMessages.begin(), trmap::ComputeMessages.end(), reason) !=
               trmap::ComputeMessages.end() ||
           reason == "Floating point overflow";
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

void CheckRowEnds(const std::vector<std::string_view>& lines, bool windows) {
    for (const std::string_view line : lines) {
        if (windows != line.ends_with('\r') ||
            line.substr(0, line.size() - windows).find('\r') != std::string_view::npos) {
            Fail("an output line with the wrong line end");
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const sjtsk::Options options = OptionsOf(data[0]);
    const std::string input =
        InputOf(data[0], std::string_view(reinterpret_cast<const char*>(data + 1), size - 1));

    std::istringstream in(input);
    std::ostringstream out;
    std::ostringstream err;
    const int status = sjtsk::ConvertStream(in, out, err, options);

    const std::string outText = out.str();
    const std::string errText = err.str();
    const std::vector<std::string_view> rows = LinesOf(outText);
    const std::vector<std::string_view> messages = LinesOf(errText);
    const std::vector<ExpectedLine> expected = LinesToConvert(input);
    if (rows.empty()) {
        Fail("no header");
    }
    CheckRowEnds(rows, options.Windows);

    // Every message names the next failed line in order; the rest of the lines gave rows.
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
            message.Reason == "longer than " + std::to_string(sjtsk::MaxLineBytes) + " bytes";
        if (expected[next].TooLong ? !tooLongReason : !KnownPointReason(message.Reason)) {
            Fail("an unexpected reason", message.Number);
        }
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
    if (status != (messages.empty() ? sjtsk::ExitAllConverted : sjtsk::ExitSomeFailed)) {
        Fail("wrong exit status");
    }
    // Without IDs, which may hold commas, every row has the header's columns.
    if (!options.Id) {
        const auto commas = [](std::string_view line) {
            return std::count(line.begin(), line.end(), ',');
        };
        for (const std::string_view row : rows) {
            if (commas(row) != commas(rows.front())) {
                Fail("a row without the header's columns");
            }
        }
    }
    return 0;
}
