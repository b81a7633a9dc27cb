#pragma once
// The nodes of the ZM 1:200 000 sheet grid (meridians and parallels), projected to S-JTSK.
// Source: this program's own table, checked by tests/mapsheets/zm_sheet_test.cpp and
// tables_test.cpp (its shape) and by the search's results in tests/mapsheets.
#include <array>

namespace mapsheets {

// Rows 0 to 4 run from north to south, columns 1 to 7 from west to east; node (r, c) is the
// point (Y[r][c], X[r][c]) in metres. The arrays hold column c at index c - 1; read them
// through X(r, c) and Y(r, c). Nodes (0, 6), (0, 7) and (4, 1) belong to no sheet and hold 0.
// Along every row X grows towards the east. Rows are wider than the line limit so that each
// reads as one row of the grid.
struct ZmCornerGrid {
    std::array<std::array<long double, 7>, 5> XRows;
    std::array<std::array<long double, 7>, 5> YRows;

    constexpr long double X(int row, int column) const { return XRows[row][column - 1]; }
    constexpr long double Y(int row, int column) const { return YRows[row][column - 1]; }
};

// clang-format off
inline constexpr ZmCornerGrid ZmCornerTable = {
    // X (metres, southward), rows 0 to 4
    {{
        //       c = 1         c = 2         c = 3         c = 4         c = 5         c = 6         c = 7
        {{ 909652.427L,  924005.956L,  936890.983L,  948304.295L,  958243.046L,         0.0L,         0.0L}}, // 0
        {{ 984669.559L,  999206.325L, 1012255.841L, 1023814.855L, 1033880.484L, 1042450.219L, 1049521.600L}}, // 1
        {{1059686.690L, 1074406.693L, 1087620.699L, 1099325.415L, 1109517.922L, 1118195.679L, 1125356.523L}}, // 2
        {{1134703.824L, 1149607.063L, 1162985.559L, 1174835.976L, 1185155.360L, 1193941.139L, 1201191.122L}}, // 3
        {{        0.0L, 1224807.432L, 1238350.417L, 1250346.536L, 1260792.798L, 1269686.599L, 1277025.722L}}, // 4
    }},
    // Y (metres, westward), rows 0 to 4
    {{
        //       c = 1         c = 2         c = 3         c = 4         c = 5         c = 6         c = 7
        {{ 898025.976L,  805128.311L,  712015.605L,  618711.070L,  525237.966L,         0.0L,         0.0L}}, // 0
        {{ 910223.923L,  816140.330L,  721838.951L,  627343.294L,  532676.916L,  437863.417L,  342926.370L}}, // 1
        {{ 922421.867L,  827152.347L,  731662.295L,  635975.516L,  540115.865L,  444107.238L,  347973.569L}}, // 2
        {{ 934619.813L,  838164.365L,  741485.640L,  644607.739L,  547554.814L,  450351.058L,  353020.704L}}, // 3
        {{        0.0L,  849176.383L,  751308.985L,  653239.963L,  554993.764L,  456594.882L,  358067.842L}}, // 4
    }},
};
// clang-format on

} // namespace mapsheets
