#pragma once
// ZM 1:10 000 sheets that are printed merged into a neighbouring sheet, and the lookup of a
// sheet's partner.
// Source: this program's own table, checked by tests/mapsheets/tables_test.cpp (the pairs are
// distinct 1:10 000 sheets) and sheet_by_name_test.cpp (24 pairs share an edge).
#include <array>
#include <string_view>

namespace mapsheets {

// A point found on Sheet is reported as "MergedInto + Sheet" and measured on MergedInto's
// frame. Both are designations of the form NN-QQ-LL. No Sheet appears twice and no
// MergedInto is itself a Sheet of another pair.
struct MergedSheetPair {
    std::string_view Sheet;
    std::string_view MergedInto;
};

inline constexpr std::array<MergedSheetPair, 25> MergedSheetPairs = {{
    {"11-11-22", "11-11-23"}, // 1
    {"01-34-20", "01-34-25"}, // 2
    {"01-43-16", "01-43-21"}, // 3
    {"21-12-08", "21-12-09"}, // 4
    {"21-42-16", "21-42-17"}, // 5
    {"02-13-25", "02-31-05"}, // 6
    {"02-22-03", "02-22-02"}, // 7
    {"32-14-07", "32-14-08"}, // 8
    {"03-11-21", "02-22-25"}, // 9
    {"03-13-07", "03-13-06"}, // 10
    {"03-11-10", "03-12-06"}, // 11
    {"03-23-13", "03-23-18"}, // 12
    {"04-32-06", "04-32-11"}, // 13
    {"04-34-07", "04-34-02"}, // 14
    {"14-12-07", "14-12-12"}, // 15
    {"04-33-25", "04-33-24"}, // 16
    {"14-21-09", "14-21-10"}, // 17
    {"04-44-16", "04-44-21"}, // 18
    {"15-14-17", "15-14-16"}, // 19
    {"15-23-22", "15-23-21"}, // 20
    {"15-42-11", "15-42-15"}, // 21
    {"15-42-18", "15-42-23"}, // 22
    {"15-44-05", "15-44-04"}, // 23
    {"15-44-15", "15-44-14"}, // 24
    {"16-33-21", "26-11-01"}, // 25
}};

struct MergedPartner {
    bool Found = false;
    std::string_view Partner; // empty when not found
};

// The partner of `designation` from MergedSheetPairs (exact, case-sensitive match).
constexpr MergedPartner FindMergedPartner(std::string_view designation) {
    MergedPartner result;
    for (const MergedSheetPair& pair : MergedSheetPairs) {
        if (designation == pair.Sheet) {
            result = {true, pair.MergedInto};
        }
    }
    return result;
}

} // namespace mapsheets
