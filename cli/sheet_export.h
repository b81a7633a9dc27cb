#pragma once
// sjtsk --sheet NAME [--geojson] and sjtsk --sheets SERIES --geojson.
#include "cli/options.h"
#include "cli/output_sink.h"
#include "geodesy/official_grids.h"

#include <ostream>

namespace sjtsk {

// Writes the sheet of options.Sheet as CSV (or as GeoJSON with options.GeoJson), or every
// sheet of options.Series as GeoJSON, feature by feature. An unknown name or a failed write is
// reported on `err` ("sjtsk: ..."). Returns ExitAllConverted
// or ExitSomeFailed.
int ExportSheets(const Options& options, const geodesy::OfficialGrids& grids, OutputSink& out,
                 std::ostream& err);

} // namespace sjtsk
