#include "conversion/export_line.h"

#include <algorithm>

namespace trmap {

std::string ExportLine(std::string_view edit6, std::string_view edit7, std::string_view edit5,
                       std::string_view edit4) {
    std::string line;
    line.append(edit6).append(",");
    line.append(edit7).append(",");
    line.append(edit5).append(",");
    line.append(edit4).append(",-");
    line.append(edit4).append(",-");
    line.append(edit5);
    // Only the space character counts as a blank.
    line.erase(std::remove(line.begin(), line.end(), ' '), line.end());
    return line;
}

} // namespace trmap
