#include "cli/input_file.h"

#include "batch/input_file.h"

#include <memory>
#include <sstream>
#include <variant>

namespace cli {

std::string ReadWholeFile(const std::string& name, std::string& text) {
    auto opened = batch::InputFile::Open(name);
    if (const auto* failure = std::get_if<batch::FileError>(&opened)) {
        return failure->Text();
    }
    batch::InputFile& file = *std::get<std::unique_ptr<batch::InputFile>>(opened);
    std::ostringstream content;
    content << file.Stream().rdbuf();
    if (const auto& failure = file.ReadError()) {
        return failure->Text();
    }
    text = content.str();
    return {};
}

} // namespace cli
