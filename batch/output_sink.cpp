#include "batch/output_sink.h"

#include <cerrno>
#include <system_error>
#include <unistd.h>

#ifdef _WIN32
#include <windows.h>
#endif

namespace batch {
namespace {

// errno of the write that just failed. Windows' C library reports a write to a pipe whose
// reader has gone (ERROR_NO_DATA; ERROR_PIPE_NOT_CONNECTED under Wine) as EINVAL; it is
// POSIX's EPIPE, "Broken pipe".
int WriteError() {
#ifdef _WIN32
    const DWORD cause = GetLastError();
    if (errno == EINVAL && (cause == ERROR_NO_DATA || cause == ERROR_PIPE_NOT_CONNECTED)) {
        return EPIPE;
    }
#endif
    return errno;
}

} // namespace

bool DescriptorSink::Write(std::string_view bytes) {
    while (Failure == 0 && !bytes.empty()) {
        const ssize_t written = ::write(Descriptor, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno != EINTR) {
                Failure = WriteError();
            }
            continue;
        }
        if (written == 0) {
            Failure = EIO; // a device that takes nothing would keep this loop forever
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return Failure == 0;
}

std::string DescriptorSink::FailureReason() const {
    return Failure == 0 ? std::string() : std::generic_category().message(Failure);
}

void ReportWriteFailure(const OutputSink& out, std::ostream& err) {
    const std::string reason = out.FailureReason();
    err << "sjtsk: cannot write the output" << (reason.empty() ? "" : ": " + reason) << '\n';
}

bool StreamSink::Write(std::string_view bytes) {
    return static_cast<bool>(Out.write(bytes.data(), static_cast<std::streamsize>(bytes.size())));
}

bool StreamSink::Flush() {
    return static_cast<bool>(Out.flush());
}

} // namespace batch
