#pragma once
// Map sheets by their names, and every sheet of a series: the sheet index that sjtsk writes.
#include "mapsheets/reclist.h"
#include "mapsheets/sheet_frame.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mapsheets {

// A map sheet as the lists name it, with the outline the sheet search tests.
// Name as the search lists it ("12-24-17", "PRAHA 3-7" in UTF-8, a merged 1:10 000 sheet as
// "11-11-23 + 11-11-22"). Corners Sw, Nw, Ne, Se of the sheet (midpoints set, centre 0).
// Outline: the vertices of the area the sheet covers, clockwise with north up from Sw: the
// four corners, or for a merged sheet whose frame shares an edge with its partner's the six
// vertices of the two joined; Corners then holds the four outer corners of the pair.
struct NamedSheet {
    MapSeries Series;
    std::string Name;
    Frame Corners;
    std::vector<PlanePoint> Outline;
};

// The sheet named `name` as the lists write it: "12" (1:200 000), "12-2" (1:100 000), "12-24"
// (1:50 000), "12-243" (1:25 000), "12-24-17" (1:10 000), "PRAHA 3-7" (SMO-5); letters in any
// case, town names with or without accents, blanks at the ends and doubled blanks ignored.
// A merged 1:10 000 sheet is found as "11-11-23 + 11-11-22" and by its own number "11-11-22";
// either gives the merged sheet. Nothing for a name that designates no sheet.
//
// Each outline holds the area the search accepts for that name (up to its edge tolerance): the
// sheet's frame, and for a merged sheet its own frame joined to the partner's frame on which
// the search measures its positions, when the two share an edge (24 of the 25 pairs); else
// its own frame alone.
std::optional<NamedSheet> FindSheetByName(std::string_view name);

// The name under which the index (FindSheetByName, ForEachSheet) holds the area the search lists
// as `listedName`: for the 1:10 000 sheet a merged sheet is printed on, when the merged sheet's
// outline holds its frame, the merged sheet's name ("11-11-23" gives "11-11-23 + 11-11-22");
// any other name as it is. Each printed sheet then has one name.
std::string IndexSheetName(std::string_view listedName);

// Every sheet of `series` in the search's order, so that away from the edges each point of the
// layout lies in one of them: each merged 1:10 000 sheet once under its merged name, whose
// outline holds its partner's frame too, and the partner not on its own; 15-42-15 keeps its
// own entry, as its frame and that of 15-42-11 printed on it lie apart. 20, 80, 320, 1 280,
// 7 976 and 20 300 sheets.
void ForEachSheet(MapSeries series, const std::function<void(const NamedSheet&)>& visit);

// Sheet names as users type them: any case, Czech letters with or without their accents.
// `text` with ASCII letters in upper case, the accented letters of the SMO-5 town names (and
// the other Czech and Slovak ones) in either case replaced by their upper-case base letter,
// blanks and tabs at either end dropped and every inner run of them made one blank. Bytes it
// does not know pass unchanged. "Český  brod 9-7" and "CESKY BROD 9-7" give the same text.
std::string FoldedSheetName(std::string_view text);

} // namespace mapsheets
