#pragma once
// Looking up the sheet into which a ZM 1:10 000 sheet is merged.
#include <string_view>

namespace mapsheets {

struct MergedPartner {
    bool Found = false;
    std::string_view Partner; // empty when not found
};

// The partner of `designation` from MergedSheetPairs (exact, case-sensitive match).
MergedPartner FindMergedPartner(std::string_view designation);

} // namespace mapsheets
