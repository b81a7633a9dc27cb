#pragma once
// Map sheets by their names, and every sheet of a series.
#include "mapsheets/named_sheet.h"

#include <functional>
#include <optional>
#include <string_view>

namespace mapsheets {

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

// Every sheet of `series` in the search's order, each merged 1:10 000 sheet once under its
// merged name (its partner keeps its own entry); 20, 80, 320, 1 280, 8 000 and 20 300 sheets.
void ForEachSheet(MapSeries series, const std::function<void(const NamedSheet&)>& visit);

} // namespace mapsheets
