#pragma once
// Where the rows go: a file descriptor (the program) or a stream (tests), with the reason of
// the first failed write.
#include <ostream>
#include <string>
#include <string_view>

namespace batch {

class OutputSink {
public:
    virtual ~OutputSink() = default;
    // Writes all of `bytes`; false when the output failed (then and ever after).
    virtual bool Write(std::string_view bytes) = 0;
    // Makes what was written reach its destination; false when that failed.
    virtual bool Flush() = 0;
    // Why the output failed, e.g. "No space left on device"; empty when it did not or the
    // reason is unknown.
    virtual std::string FailureReason() const = 0;
};

// "sjtsk: cannot write the output" and the reason the sink failed with, when it knows one, as a
// line on `err`.
void ReportWriteFailure(const OutputSink& out, std::ostream& err);

// Writes with write(2), so that a failure carries the operating system's reason.
class DescriptorSink final : public OutputSink {
public:
    explicit DescriptorSink(int descriptor) : Descriptor(descriptor) {}
    bool Write(std::string_view bytes) override;
    bool Flush() override { return Failure == 0; }
    std::string FailureReason() const override;
    // errno of the failed write; 0 when none failed.
    int FailureCode() const { return Failure; }

private:
    int Descriptor;
    int Failure = 0; // errno of the failed write
};

class StreamSink final : public OutputSink {
public:
    explicit StreamSink(std::ostream& out) : Out(out) {}
    bool Write(std::string_view bytes) override;
    bool Flush() override;
    std::string FailureReason() const override { return {}; }

private:
    std::ostream& Out;
};

} // namespace batch
