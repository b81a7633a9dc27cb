#include "conversion/export_line.h"

#include "conversion/number_format.h"

#include <algorithm>

namespace trmap {
namespace {

// Only the space character counts as a blank.
void AppendWithoutBlanks(std::string& line, std::string_view text) {
    for (std::size_t blank = text.find(' '); blank != std::string_view::npos;
         blank = text.find(' ')) {
        line.append(text.substr(0, blank));
        text.remove_prefix(blank + 1);
    }
    line.append(text);
}

} // namespace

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

void AppendExportLine(std::string& line, std::string_view edit6, std::string_view edit7,
                      const geodesy::PlanePoint& plane) {
    AppendWithoutBlanks(line, edit6);
    line += ',';
    AppendWithoutBlanks(line, edit7);
    line += ',';
    // FixedText's only blanks are those that pad it to the width: without a width it has none.
    const std::size_t xStart = line.size();
    AppendFixedText(line, plane.X, 0, 3);
    const std::size_t xSize = line.size() - xStart;
    line += ',';
    const std::size_t yStart = line.size();
    AppendFixedText(line, plane.Y, 0, 3);
    const std::size_t ySize = line.size() - yStart;
    line += ",-";
    line.append(line, yStart, ySize);
    line += ",-";
    line.append(line, xStart, xSize);
}

} // namespace trmap
