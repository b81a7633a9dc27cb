#include "cli/sheet_export.h"

#include "cli/batch.h"
#include "cli/sheet_csv.h"
#include "cli/sheet_geojson.h"
#include "mapsheets/sheet_by_name.h"

#include <string>

namespace sjtsk {

namespace {

int WriteFailure(OutputSink& out, std::ostream& err) {
    const std::string reason = out.FailureReason();
    err << "sjtsk: cannot write the output" << (reason.empty() ? "" : ": " + reason) << '\n';
    return ExitSomeFailed;
}

int WriteCsv(const mapsheets::NamedSheet& sheet, const geodesy::OfficialGrids& grids,
             OutputSink& out, std::ostream& err) {
    if (!out.Write(SheetCsv(sheet, grids)) || !out.Flush()) {
        return WriteFailure(out, err);
    }
    return ExitAllConverted;
}

// The collection of the sheets `forEach` visits: each feature is written when it is made.
template <typename ForEach>
int WriteCollection(ForEach forEach, const geodesy::OfficialGrids& grids, OutputSink& out,
                    std::ostream& err) {
    bool written = out.Write(GeoJsonOpening);
    bool first = true;
    forEach([&](const mapsheets::NamedSheet& sheet) {
        if (!written) {
            return;
        }
        const SheetFeature feature = SheetFeatureJson(sheet, grids);
        if (feature.Outcome == FeatureOutcome::Written) {
            written = out.Write(first ? feature.Json : ",\n" + feature.Json);
            first = false;
        }
    });
    if (!written || !out.Write(GeoJsonClosing) || !out.Flush()) {
        return WriteFailure(out, err);
    }
    return ExitAllConverted;
}

} // namespace

int ExportSheets(const Options& options, const geodesy::OfficialGrids& grids, OutputSink& out,
                 std::ostream& err) {
    if (options.Series) {
        const mapsheets::MapSeries series = *options.Series;
        return WriteCollection(
            [series](const auto& visit) { mapsheets::ForEachSheet(series, visit); }, grids, out,
            err);
    }
    const std::optional<mapsheets::NamedSheet> sheet =
        mapsheets::FindSheetByName(options.Sheet.value_or(""));
    if (!sheet) {
        err << "sjtsk: no map sheet is named '" << options.Sheet.value_or("") << "'\n";
        return ExitSomeFailed;
    }
    if (!options.GeoJson) {
        return WriteCsv(*sheet, grids, out, err);
    }
    return WriteCollection([&sheet](const auto& visit) { visit(*sheet); }, grids, out, err);
}

} // namespace sjtsk
