#pragma once
// A file of points read as a stream through the system's own calls, so that a failed read keeps
// the system's reason and reads as a broken stream, never as the file's end.
#include "batch/file_error.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <istream>
#include <memory>
#include <optional>
#include <streambuf>
#include <string_view>
#include <variant>

namespace batch {

// The reason of a read that met the end of a file before the size the file had when opened.
inline constexpr std::string_view CutShortReason = "the file was cut short while it was read";

// What a reader of the file may watch and stop: the share read and the wish to stop.
struct ReadWatch {
    std::atomic<int> PerMille{0};      // share of the file read, 0 to 1000
    std::atomic<bool> Cancelled{false}; // the reading stops at the next chunk
};

class InputFile final : private std::streambuf {
public:
    // The file named by UTF-8 `name` opened for reading, or why it cannot be: "cannot open
    // 'body.txt': No such file or directory", "cannot read 'body': it is a directory".
    // `watch`, when given, must outlive the file.
    static std::variant<std::unique_ptr<InputFile>, FileError> Open(std::string_view name,
                                                                   ReadWatch* watch = nullptr);
    ~InputFile() override;
    InputFile(const InputFile&) = delete;
    InputFile& operator=(const InputFile&) = delete;

    // The file's bytes. A failed read sets the stream's badbit.
    std::istream& Stream() { return In; }
    // Why a read failed ("cannot read 'body.txt': Input/output error"); nothing while none did.
    const std::optional<FileError>& ReadError() const { return Failure; }
    // Closes the file (Windows replaces no file that is open); also done by the destructor.
    void Close();

private:
    InputFile(std::filesystem::path path, std::string shownName, int descriptor,
              std::uintmax_t size, ReadWatch* watch);
    int_type underflow() override;

    std::filesystem::path Path;
    std::string ShownName;
    int Descriptor; // -1 once closed
    std::uintmax_t Size;
    std::uintmax_t BytesRead = 0;
    ReadWatch* Watch;
    std::optional<FileError> Failure;
    std::array<char, 1 << 16> Chunk{};
    std::istream In{this};
};

} // namespace batch
