/*
 * Builds the output text of converted points: a header, and for each point a row that
 * AppendRowText starts, AppendEtrs89Columns may extend and EncodeLine finishes. The functions add
 * to the caller's line without clearing it. Header and rows go through the same SeriesColumns
 * table, which keeps their columns in step.
 */
#include "cli/output_row.h"

#include "conversion/compute_point.h"
#include "conversion/export_line.h"
#include "conversion/number_format.h"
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

// Name, Z and J (millimetres, two decimals) of the sheet a series shows, each after a ",".
void AppendSheetColumns(std::string& row, const mapsheets::SheetResults& sheets,
                        mapsheets::MapSeries series) {
    const auto shown = trmap::FirstShownSheet(sheets, series);
    if (!shown) {
        // Three empty fields, so that the columns of the next series do not shift.
        row += ",,,";
        return;
    }
    row += ',';
    row += shown->Name;
    row += ',';
    trmap::AppendFixedText(row, shown->Z, 0, 2);
    row += ',';
    trmap::AppendFixedText(row, shown->J, 0, 2);
}

} // namespace

std::string HeaderText(bool full) {
    std::string header(trmap::ExportHeader);
    if (full) {
        header += ", H";
        for (const SeriesColumn& column : SeriesColumns) {
            const std::string name(column.Name);
            // ZM200 adds ", ZM200, ZM200_Z, ZM200_J". The header has a blank after each comma, the
            // rows have none.
            header += ", " + name + ", " + name + "_Z, " + name + "_J";
        }
    }
    return header;
}

void AppendRowText(std::string& line, const ConvertedPoint& point, bool full) {
    trmap::AppendExportLine(line, point.Longitude, point.Latitude, point);
    if (full) {
        // Written even without a height, which leaves the field empty but present.
        line += ',';
        if (point.Height) {
            trmap::AppendFixedText(line, *point.Height, 0, 3);
        }
        for (const SeriesColumn& column : SeriesColumns) {
            AppendSheetColumns(line, point.Sheets, column.Series);
        }
    }
}

std::optional<geodesy::Etrs89Point> WayBackOf(const geodesy::OfficialGrids& grids,
                                              const ConvertedPoint& point, bool bpvKnown) {
    const long double bpv = bpvKnown && point.Height ? *point.Height : 0.0L;
    const geodesy::Etrs89Result back = geodesy::SjtskToEtrs89(grids, {point, bpv});
    // Any other outcome gives no position at all, so a caller never sees a partial one.
    if (back.Outcome != geodesy::OfficialOutcome::Converted) {
        return std::nullopt;
    }
    return back.Point;
}

void AppendEtrs89Columns(std::string& line, const geodesy::Etrs89Point& back, bool bpvKnown) {
    line += ',';
    trmap::AppendFixedText(line, back.Longitude, 0, 9);
    line += ',';
    trmap::AppendFixedText(line, back.Latitude, 0, 9);
    line += ',';
    // Without a known Bpv height the way back was computed at 0 m, so its height would mislead.
    if (bpvKnown) {
        trmap::AppendFixedText(line, back.Height, 0, 3);
    }
}

void EncodeLine(std::string& line, bool windows) {
    if (windows) {
        // The whole line is converted at once, so every column has to be appended before this
        // call.
        line = trmap::Utf8ToWindows1250(line);
        line += "\r\n";
        return;
    }
    line += '\n';
}

} // namespace sjtsk
