/*
 * Feeds a named file to a std::istream through descriptor reads of up to 64 KiB. Open rejects
 * directories, opens the descriptor and notes the size; the stream then calls underflow whenever
 * Chunk is used up. A failed read, or an end before the noted size, is stored in Failure and
 * thrown, which leaves the stream bad. A cancel looks like a plain end, so callers must check the
 * watch as well as ReadError after reading.
 */
#include "batch/input_file.h"

#include "support/utf8_path.h"
#include "support/utf8_text.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <stdexcept>
#include <system_error>
#include <utility>

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

namespace batch {
namespace {

int OpenForReading(const std::filesystem::path& path) {
#ifdef _WIN32
    // Binary mode, or the C runtime would turn CR LF into LF and take a Ctrl-Z byte for the end.
    return _wopen(path.c_str(), _O_RDONLY | _O_BINARY);
#else
    return ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
#endif
}

// Bytes read into `buffer`, 0 at the end, -1 and errno on failure.
long ReadSome(int descriptor, char* buffer, std::size_t size) {
    for (;;) {
#ifdef _WIN32
        const long got = _read(descriptor, buffer, static_cast<unsigned>(size));
#else
        const long got = static_cast<long>(::read(descriptor, buffer, size));
#endif
        // A read that a signal interrupts before any byte came is tried again, not reported.
        if (got >= 0 || errno != EINTR) {
            return got;
        }
    }
}

void CloseFile(int descriptor) {
#ifdef _WIN32
    _close(descriptor);
#else
    ::close(descriptor);
#endif
}

// Thrown from underflow to set the stream's badbit: the stream catches it.
struct ReadFailed : std::runtime_error {
    ReadFailed() : std::runtime_error("read failed") {}
};

} // namespace

std::variant<std::unique_ptr<InputFile>, FileError> InputFile::Open(std::string_view name,
                                                                    ReadWatch* watch) {
    const std::string shown = support::ShownText(name, support::ShownPathLength);
    const std::filesystem::path path = support::PathFromUtf8(name);
    std::error_code error;
    // POSIX opens a directory for reading without complaint and fails at the first read, so it is
    // caught before the open.
    if (std::filesystem::is_directory(path, error)) {
        return FileError{.Failed = FileError::Step::Read,
                         .File = path,
                         .ShownName = shown,
                         .Code = std::make_error_code(std::errc::is_a_directory),
                         .Reason = "it is a directory"};
    }
    // Cleared so that an old errno cannot pass for this failure's reason; 0 leads FileErrorOf to
    // the fallback text.
    errno = 0;
    const int descriptor = OpenForReading(path);
    if (descriptor < 0) {
        return FileErrorOf(FileError::Step::Open, path, shown, errno, "open failed");
    }
    // A size that cannot be had becomes 0, which turns off the cut-short check in underflow and
    // puts the progress at 1000 from the first chunk.
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    return std::unique_ptr<InputFile>(
        new InputFile(path, shown, descriptor, error ? 0 : size, watch));
}

InputFile::InputFile(std::filesystem::path path, std::string shownName, int descriptor,
                     std::uintmax_t size, ReadWatch* watch)
    : Path(std::move(path)), ShownName(std::move(shownName)), Descriptor(descriptor), Size(size),
      Watch(watch) {}

InputFile::~InputFile() {
    Close();
}

void InputFile::Close() {
    if (Descriptor >= 0) {
        CloseFile(std::exchange(Descriptor, -1));
    }
}

InputFile::int_type InputFile::underflow() {
    if (Descriptor < 0 || Failure || (Watch != nullptr && Watch->Cancelled.load())) {
        return traits_type::eof();
    }
    errno = 0;
    const long got = ReadSome(Descriptor, Chunk.data(), Chunk.size());
    if (got < 0) {
        Failure = FileErrorOf(FileError::Step::Read, Path, ShownName, errno, "read failed");
        throw ReadFailed();
    }
    if (got == 0) {
        if (Size > 0 && BytesRead < Size) {
            // The file is shorter than it was when opened: what the run has read is not all of it.
            Failure = FileError{.Failed = FileError::Step::Read,
                                .File = Path,
                                .ShownName = ShownName,
                                .Code = std::make_error_code(std::errc::io_error),
                                .Reason = std::string(CutShortReason)};
            throw ReadFailed();
        }
        if (Watch != nullptr) {
            Watch->PerMille.store(1000);
        }
        return traits_type::eof();
    }
    BytesRead += static_cast<std::uintmax_t>(got);
    if (Watch != nullptr) {
        // With Size 200000 a first chunk of 65536 bytes gives 65536 * 1000 / 200000 = 327; min
        // holds a file that grew since it was opened at 1000.
        Watch->PerMille.store(
            Size == 0 ? 1000
                      : static_cast<int>(std::min<std::uintmax_t>(1000, BytesRead * 1000 / Size)));
    }
    setg(Chunk.data(), Chunk.data(), Chunk.data() + got);
    // to_int_type keeps a byte 0xFF apart from eof().
    return traits_type::to_int_type(Chunk[0]);
}

} // namespace batch
