#include "cli/input_file.h"

#include "support/utf8_path.h"
#include "support/utf8_text.h"

#include <cerrno>
#include <filesystem>
#include <iterator>
#include <sstream>
#include <system_error>

namespace cli {

std::string OpenInputFile(const std::string& name, std::ifstream& file) {
    const std::filesystem::path path = support::PathFromUtf8(name);
    const std::string shown = support::ShownText(name, support::ShownPathLength);
    std::error_code error;
    if (std::filesystem::is_directory(path, error)) {
        return "cannot read '" + shown + "': it is a directory";
    }
    errno = 0;
    file.open(path, std::ios::binary);
    if (!file) {
        const int cause = errno;
        return "cannot open '" + shown +
               "': " + (cause != 0 ? std::generic_category().message(cause) : "open failed");
    }
    return {};
}

std::string ReadWholeFile(const std::string& name, std::string& text) {
    std::ifstream file;
    if (std::string failure = OpenInputFile(name, file); !failure.empty()) {
        return failure;
    }
    std::ostringstream content;
    content << file.rdbuf();
    if (file.bad()) {
        return "cannot read '" + support::ShownText(name, support::ShownPathLength) + "'";
    }
    text = content.str();
    return {};
}

} // namespace cli
