/*
 * Pushes bytes to a descriptor or a standard stream. The first descriptor error stays in failure_,
 * so later writes send nothing and return false, and FailureReason turns it into text.
 */
#include "cli/output_sink.h"

#include <cerrno>
#include <system_error>
#include <unistd.h>

namespace sjtsk {

bool DescriptorSink::Write(std::string_view bytes) {
    // A partial write leaves the rest for the next pass: if 60 of 100 bytes are taken, 40 are
    // tried again.
    while (failure_ == 0 && !bytes.empty()) {
        const ssize_t written = ::write(descriptor_, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno != EINTR) {
                failure_ = errno;
            }
            continue;
        }
        if (written == 0) {
            failure_ = EIO; // a device that takes nothing would keep this loop forever
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return failure_ == 0;
}

std::string DescriptorSink::FailureReason() const {
    return failure_ == 0 ? std::string() : std::generic_category().message(failure_);
}

bool StreamSink::Write(std::string_view bytes) {
    return static_cast<bool>(out_.write(bytes.data(), static_cast<std::streamsize>(bytes.size())));
}

bool StreamSink::Flush() {
    return static_cast<bool>(out_.flush());
}

} // namespace sjtsk
