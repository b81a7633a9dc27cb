#include "window/form/file_conversion.h"

#include "batch/batch.h"
#include "batch/line_reader.h"
#include "batch/output_sink.h"
#include "conversion/windows1250.h"

#include <algorithm>
#include <array>
#include <exception>
#include <fstream>
#include <istream>
#include <streambuf>
#include <string_view>
#include <system_error>

namespace trmap::form {

namespace {

// The input file read in chunks, which counts what it has read and reads nothing more once
// the conversion is cancelled.
class WatchedInput final : public std::streambuf {
public:
    WatchedInput(std::istream& file, std::uintmax_t size, std::atomic<int>& perMille,
                 const std::atomic<bool>& cancel)
        : File(file), Size(size), PerMille(perMille), Cancel(cancel) {}

protected:
    int_type underflow() override {
        if (Cancel.load() || !File) {
            return traits_type::eof();
        }
        File.read(Chunk.data(), static_cast<std::streamsize>(Chunk.size()));
        const std::streamsize got = File.gcount();
        if (got <= 0) {
            return traits_type::eof();
        }
        Read += static_cast<std::uintmax_t>(got);
        PerMille.store(Size == 0
                           ? 1000
                           : static_cast<int>(std::min<std::uintmax_t>(1000, Read * 1000 / Size)));
        setg(Chunk.data(), Chunk.data(), Chunk.data() + got);
        return traits_type::to_int_type(Chunk[0]);
    }

private:
    std::istream& File;
    std::uintmax_t Size;
    std::uintmax_t Read = 0;
    std::atomic<int>& PerMille;
    const std::atomic<bool>& Cancel;
    std::array<char, 1 << 16> Chunk{};
};

// Writes the rows to the output file and counts them by their line ends.
class CountingFileSink final : public batch::OutputSink {
public:
    explicit CountingFileSink(std::ostream& out) : Out(out) {}
    bool Write(std::string_view bytes) override {
        Lines += std::count(bytes.begin(), bytes.end(), '\n');
        return static_cast<bool>(
            Out.write(bytes.data(), static_cast<std::streamsize>(bytes.size())));
    }
    bool Flush() override { return static_cast<bool>(Out.flush()); }
    std::string FailureReason() const override { return {}; }
    std::int64_t Lines = 0;

private:
    std::ostream& Out;
};

// The batch engine's messages, "line N: reason", each with the refused line itself after it,
// in the output's encoding: Windows-1250 with CR LF. Both files are read once, side by side.
std::int64_t WriteRefusedLines(std::istream& messages, std::istream& input, std::ostream& out) {
    batch::LineReader reader(input);
    batch::InputLine line;
    std::string message;
    std::int64_t count = 0;
    while (std::getline(messages, message)) {
        ++count;
        long number = 0;
        if (message.rfind("line ", 0) == 0) {
            number = std::strtol(message.c_str() + 5, nullptr, 10);
        }
        while (line.Number < number && reader.Next(line)) {
        }
        std::string text = Utf8ToWindows1250(message);
        if (line.Number == number && !line.TooLong) {
            text += ": ";
            text += line.Text;
        }
        text += "\r\n";
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
    }
    return count;
}

void RemoveQuietly(const std::filesystem::path& path) {
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
}

} // namespace

batch::BatchOptions FileConversionOptions(trmap::InputSystem system, bool currentSheets) {
    batch::BatchOptions options;
    options.System = system;
    options.FormatByFieldCount = true;
    options.Full = true;
    options.Windows = true;
    options.Ztm = currentSheets;
    options.Etrs89 = system == trmap::InputSystem::Etrs89 || system == trmap::InputSystem::PlaneYx;
    return options;
}

std::filesystem::path RefusedLinesPath(const std::filesystem::path& output) {
    std::filesystem::path path = output;
    path.replace_filename(output.stem().native() + std::filesystem::path("_chyby.txt").native());
    return path;
}

std::filesystem::path SuggestedOutputPath(const std::filesystem::path& input) {
    std::filesystem::path path = input;
    path.replace_filename(input.stem().native() + std::filesystem::path("_sjtsk.csv").native());
    return path;
}

FileConversion::FileConversion(std::filesystem::path input, std::filesystem::path output,
                               const batch::BatchOptions& options,
                               const geodesy::OfficialGrids* grids)
    : Input(std::move(input)), Output(std::move(output)),
      Worker([this, options, grids] { Run(options, grids); }) {}

FileConversion::~FileConversion() {
    Cancel();
}

void FileConversion::Run(const batch::BatchOptions& options, const geodesy::OfficialGrids* grids) {
    const std::filesystem::path refused = RefusedLinesPath(Output);
    std::filesystem::path messages = refused;
    messages += ".part";
    try {
        std::ifstream file(Input, std::ios::binary);
        std::ofstream out(Output, std::ios::binary | std::ios::trunc);
        std::fstream err(messages,
                         std::ios::binary | std::ios::in | std::ios::out | std::ios::trunc);
        if (!file || !out || !err) {
            Result.Failure = "Soubor nelze otevřít";
        } else {
            std::error_code sizeError;
            const std::uintmax_t size = std::filesystem::file_size(Input, sizeError);
            WatchedInput watched(file, sizeError ? 0 : size, PerMille, CancelAsked);
            std::istream in(&watched);
            CountingFileSink sink(out);
            batch::ConvertStream(in, sink, err, options, grids);
            Result.Converted = std::max<std::int64_t>(0, sink.Lines - 1);
            out.close();
            if (!out) {
                Result.Failure = "Výstupní soubor nelze zapsat";
            }
            err.seekg(0);
            file.clear();
            file.seekg(0);
            RemoveQuietly(refused);
            if (err.peek() != std::char_traits<char>::eof()) {
                std::ofstream list(refused, std::ios::binary | std::ios::trunc);
                Result.Refused = WriteRefusedLines(err, file, list);
            }
        }
    } catch (const std::exception& failure) {
        Result.Failure = failure.what();
    }
    RemoveQuietly(messages);
    Result.Cancelled = CancelAsked.load();
    if (Result.Cancelled) {
        RemoveQuietly(Output);
        RemoveQuietly(refused);
    }
    Done.store(true);
}

} // namespace trmap::form
