/*
 * Builds the header and the parts of an output row as UTF-8, then turns a finished line into
 * output bytes. A row grows by appending to one string: AppendRowText first, then
 * AppendEtrs89Columns with the position computed from WayBackStart. The parts must be appended in
 * the order in which HeaderText names their columns. UseExcelSeparators works on a whole CSV line,
 * and EncodeLine comes last, since it adds the line end and may leave bytes that are no longer
 * UTF-8.
 */
#include "batch/output_row.h"

#include "batch/csv_field.h"
#include "batch/current_sheet_columns.h"

#include "conversion/compute_point.h"
#include "conversion/export_line.h"
#include "conversion/number_format.h"
#include "conversion/windows1250.h"
#include "support/utf8_text.h"

#include <algorithm>
#include <array>

namespace batch {
namespace {

struct SeriesColumn {
    mapsheets::MapSeries Series;
    std::string_view Name;
};
// HeaderText and AppendRowText both walk this table, so its order is the column order of header
// and rows alike.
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
                        mapsheets::MapSeries series, bool csv) {
    const auto shown = trmap::FirstShownSheet(sheets, series);
    if (!shown) {
        // One comma before each of three empty fields, so that later columns stay in place.
        row += ",,,";
        return;
    }
    row += ',';
    if (csv) {
        AppendQuotedField(row, shown->Name);
    } else {
        row += shown->Name;
    }
    row += ',';
    trmap::AppendFixedText(row, shown->Z, 0, 2);
    row += ',';
    trmap::AppendFixedText(row, shown->J, 0, 2);
}

// The first `count` fields of `line` from `start` on, which hold no comma, each in quotes.
void QuoteLeadingFields(std::string& line, std::size_t start, int count) {
    std::size_t from = start;
    for (int k = 0; k < count; ++k) {
        // Searching from `from` leaves alone what stands before the row, such as an ID; the + 1
        // steps over the comma after the field just quoted.
        from = QuoteFieldAt(line, from, line.find(',', from)) + 1;
    }
}

} // namespace

std::string HeaderText(const BatchOptions& options) {
    std::string header = options.Id ? "ID, " : "";
    header += trmap::ExportHeader;
    if (options.Full) {
        header += ", H";
        for (const SeriesColumn& column : SeriesColumns) {
            const std::string name(column.Name);
            header += ", " + name + ", " + name + "_Z, " + name + "_J";
        }
    }
    if (options.Etrs89) {
        header += ", ETRS89_LON, ETRS89_LAT, ETRS89_H";
    }
    if (options.Ztm) {
        header += CurrentSheetHeader();
    }
    if (options.Csv) {
        // Takes out every blank, not just those after commas, so a column name cannot hold one in
        // CSV.
        header.erase(std::remove(header.begin(), header.end(), ' '), header.end());
    }
    return header;
}

void AppendRowText(std::string& line, const ConvertedPoint& point, bool full, bool csv) {
    const std::size_t start = line.size();
    trmap::AppendExportLine(line, point.Longitude, point.Latitude, point.Plane);
    if (csv) {
        // The export line's angles, ZD and ZS, hold no comma; their seconds sign is a quote.
        QuoteLeadingFields(line, start, 2);
    }
    if (full) {
        // The comma is written even without a height, which leaves an empty field under H.
        line += ',';
        if (point.Height) {
            trmap::AppendFixedText(line, *point.Height, 0, 3);
        }
        for (const SeriesColumn& column : SeriesColumns) {
            AppendSheetColumns(line, point.Sheets, column.Series, csv);
        }
    }
}

geodesy::SjtskPoint WayBackStart(const ConvertedPoint& point, bool bpvKnown) {
    // A point without a Height starts at 0 even when bpvKnown is true, so the empty optional is
    // not read.
    const long double bpv = bpvKnown && point.Height ? *point.Height : 0.0L;
    return {.Plane = point.Plane, .Height = bpv};
}

void AppendEtrs89Columns(std::string& line, const geodesy::Etrs89Point& back, bool bpvKnown) {
    line += ',';
    trmap::AppendFixedText(line, back.Longitude, 0, 9);
    line += ',';
    trmap::AppendFixedText(line, back.Latitude, 0, 9);
    line += ',';
    // Without a known Bpv height the way back started at 0 m, so its height says nothing about the
    // point; the field stays empty but keeps its comma.
    if (bpvKnown) {
        trmap::AppendFixedText(line, back.Height, 0, 3);
    }
}

std::optional<std::string> IdEncodingFault(std::string_view id, bool windows) {
    // A usual ID is plain ASCII, which both encodings hold.
    if (std::all_of(id.begin(), id.end(), [](char c) { return (c & 0x80) == 0; })) {
        return std::nullopt;
    }
    const auto shown = [id] { return "the ID '" + support::ShownText(id) + "'"; };
    if (!support::IsUtf8(id)) {
        return shown() + " is not UTF-8 text";
    }
    std::string bytes;
    // Without `windows` there is nothing left to check, as the ID has already proved to be UTF-8.
    const std::optional<trmap::Unencodable> stop =
        windows ? trmap::AppendWindows1250(bytes, id) : std::nullopt;
    if (!stop) {
        return std::nullopt;
    }
    // Moved past the whole character, so that a two-byte one at Offset 3 is shown as bytes 3 and
    // 4, not as half of it.
    std::size_t end = stop->Offset;
    support::NextCodePoint(id, end);
    return shown() + " holds '" + support::ShownText(id.substr(stop->Offset, end - stop->Offset)) +
           "' (" + support::CodePointName(stop->CodePoint) + "), which Windows-1250 cannot write";
}

// One pass changes each character once: "a.b",1.5 becomes "a.b";1,5. Replacing the points first
// and the commas afterwards would turn the new decimal commas into semicolons. Text fields with a
// comma or point must already be in quotes.
void UseExcelSeparators(std::string& line) {
    bool quoted = false;
    for (char& c : line) {
        if (c == '"') {
            quoted = !quoted; // a doubled quote inside a field toggles twice
        } else if (!quoted && c == ',') {
            c = ';';
        } else if (!quoted && c == '.') {
            c = ',';
        }
    }
}

void EncodeLine(std::string& line, bool windows) {
    if (windows) {
        // Converted before the line end is added; nothing that expects UTF-8 may handle the line
        // after this.
        line = trmap::Utf8ToWindows1250(line);
        line += "\r\n";
        return;
    }
    line += '\n';
}

} // namespace batch
