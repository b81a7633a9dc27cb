/*
 * Scans the whole pair table without stopping early; as no sheet appears twice there, at most one
 * entry matches.
 */
#include "mapsheets/merged_partner.h"

#include "mapsheets/merged_sheet_pairs.h"

namespace mapsheets {

MergedPartner FindMergedPartner(std::string_view designation) {
    MergedPartner result;
    for (const MergedSheetPair& pair : MergedSheetPairs) {
        if (designation == pair.Sheet) {
            result = {true, pair.MergedInto};
        }
    }
    return result;
}

} // namespace mapsheets
