#include "cli/output_row.h"

#include "conversion/export_line.h"
#include "conversion/number_format.h"
#include "conversion/shown_sheet.h"
#include "conversion/windows1250.h"
#include "geodesy/official_route.h"

#include <array>

namespace sjtsk {
namespace {

struct SeriesColumn {
    mapsheets::MapSeries Series;
    std::string_view Name;
};
constexpr std::array<SeriesColumn, mapsheets::SeriesCount> SeriesColumns = {{
    {mapsheets::Zm200, "ZM200"},
    {mapsheets::Zm100, "ZM100"},
    {mapsheets::Zm50, "ZM50"},
    {mapsheets::Zm25, "ZM25"},
    {mapsheets::Zm10, "ZM10"},
    {mapsheets::Smo5, "SMO5"},
}};

std::string Millimetres(long double value) {
    return trmap::FormatFixed(value, 0, 2);
}

// Name, Z and J of the sheet a series shows, each after a ",".
std::string SheetColumns(const mapsheets::SheetResults& sheets, mapsheets::MapSeries series) {
    const auto shown = trmap::FirstShownSheet(sheets, series);
    if (!shown) {
        return ",,,";
    }
    std::string columns = ",";
    columns += shown->Name;
    columns += "," + Millimetres(shown->Z) + "," + Millimetres(shown->J);
    return columns;
}

} // namespace

std::string HeaderText(bool full) {
    std::string header(trmap::ExportHeader);
    if (full) {
        header += ", H";
        for (const SeriesColumn& column : SeriesColumns) {
            const std::string name(column.Name);
            header += ", " + name + ", " + name + "_Z, " + name + "_J";
        }
    }
    return header;
}

std::string RowText(const ConvertedPoint& point, bool full) {
    std::string row =
        trmap::ExportLine(point.Longitude, point.Latitude, trmap::FormatFixed(point.X, 20, 3),
                          trmap::FormatFixed(point.Y, 20, 3));
    if (full) {
        row += ",";
        if (point.Height) {
            row += trmap::FormatFixed(*point.Height, 0, 3);
        }
        for (const SeriesColumn& column : SeriesColumns) {
            row += SheetColumns(point.Sheets, column.Series);
        }
    }
    return row;
}

std::optional<std::string> Etrs89Columns(const geodesy::OfficialGrids& grids,
                                         const ConvertedPoint& point, bool bpvKnown) {
    const long double bpv = bpvKnown && point.Height ? *point.Height : 0.0L;
    const geodesy::Etrs89Result back = geodesy::SjtskToEtrs89(grids, {point.X, point.Y, bpv});
    if (back.Outcome != geodesy::OfficialOutcome::Converted) {
        return std::nullopt;
    }
    std::string columns = "," + trmap::FormatFixed(back.Point.Longitude, 0, 9) + "," +
                          trmap::FormatFixed(back.Point.Latitude, 0, 9) + ",";
    if (bpvKnown) {
        columns += trmap::FormatFixed(back.Point.Height, 0, 3);
    }
    return columns;
}

std::string WithId(std::string_view id, std::string_view row) {
    std::string line;
    line.reserve(id.size() + 1 + row.size());
    line.append(id).append(",").append(row);
    return line;
}

std::string EncodedLine(std::string_view utf8, bool windows) {
    if (windows) {
        return trmap::Utf8ToWindows1250(utf8) + "\r\n";
    }
    return std::string(utf8) + "\n";
}

} // namespace sjtsk
