#pragma once
// What a run of the batch converter writes for its points, and its outcome: the options of
// sjtsk that shape the rows, which the window's conversion of a file sets as well.
#include "conversion/input.h"

namespace batch {

// Outcomes of a run, which sjtsk exits with.
inline constexpr int ExitAllConverted = 0;
inline constexpr int ExitSomeFailed = 1; // a line failed, or the input or output broke down

struct BatchOptions {
    trmap::InputSystem System = trmap::InputSystem::Wgs84;
    trmap::AngleFormat Format = trmap::AngleFormat::Decimal;
    bool Full = false;    // append the height and the map sheet columns
    bool Windows = false; // Windows-1250 with CR LF instead of UTF-8 with LF
    bool Id = false;      // the first field of every line is a point ID
    bool Etrs89 = false;  // append the ETRS89 position by the official way back
    bool Csv = false;     // RFC 4180 CSV instead of the window's export line
    bool Ztm = false;     // append the sheets of the current map series and TM33
    bool Excel = false;   // with Csv and Windows: ';' between fields, decimal commas
    int Jobs = 0;         // threads that convert points; 0 means one per processor core
    // Each line in decimal degrees or in degrees, minutes and seconds by its count of fields
    // (two or three, six or seven), whatever Format says: the window's conversion of a file.
    bool FormatByFieldCount = false;
};

// CSV as Czech Excel opens it in columns (sjtsk --excel): RFC 4180 CSV in Windows-1250 with ';'
// between the fields and decimal commas.
inline void UseExcelCsv(BatchOptions& options) {
    options.Excel = true;
    options.Csv = true;
    options.Windows = true;
}

// True when converting the points needs the official route's grids.
inline bool NeedsOfficialGrids(const BatchOptions& options) {
    return options.Etrs89 || options.Ztm || options.System == trmap::InputSystem::Etrs89;
}

} // namespace batch
