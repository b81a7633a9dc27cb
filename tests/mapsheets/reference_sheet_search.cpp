/*
 * Finds the sheets a point lies on by exhaustive search, and describes the first place where two
 * search results differ. A lookup runs the series in order: the ZM series descend through nested
 * loops that fill SheetNumber one part at a time, SMO-5 walks blocks, columns and rows, and the
 * frame of each sheet reached is tested against the point. Hits collect in FoundSheets, which all
 * series share, so they are copied to SeriesResults before the next series starts. The comparison
 * goes slot by slot, which makes the order of enumeration part of the result.
 */
#include "reference_sheet_search.h"

#include "geodesy/angles.h"
#include "mapsheets/merged_sheet_pairs.h"
#include "mapsheets/smo5_block_table.h"
#include "mapsheets/smo5_sheet.h"
#include "mapsheets/zm_series_search.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <sstream>
#include <string>

namespace mapsheets::reference {

namespace {

// A point closer than tolerance = scale denominator * this (metres) to a ZM edge passes it on
// either side: 0.05 mm on the map, e.g. 0.5 m at 1:10 000.
constexpr long double ZmEdgeTolerancePerScale = 5e-05L;

// SMO-5 sheets accept a point up to (not including) 0.25 m outside any of their edges.
constexpr long double Smo5LowMargin = -0.25L;     // metres
// The accepted ranges of neighbouring sheets overlap by 0.5 m. A point 0.1 m north of a shared
// edge has dX = 0.1 in the northern sheet and 2000.1 in the southern one, so both take it; where
// four sheets meet, all four can, which just fills a reclist.
constexpr long double Smo5HighMarginX = 2000.25L; // metres: sheet height 2 000 m + 0.25 m
constexpr long double Smo5HighMarginY = 2500.25L; // metres: sheet width 2 500 m + 0.25 m
constexpr std::int32_t Smo5SheetsPerSide = 10;    // columns and rows of a block

bool IsFinitePoint(long double X, long double Y) {
    return std::isfinite(X) && std::isfinite(Y);
}

// West, south, north and east edge lines, in the order of EdgeSideSigns.
std::array<Line, 4> EdgeLines(const Frame& f) {
    return {LineThrough(f.Sw, f.Nw), LineThrough(f.Sw, f.Se), LineThrough(f.Nw, f.Ne),
            LineThrough(f.Ne, f.Se)};
}

} // namespace

// Results is assigned after the last series, so a SheetOverflow thrown on the way leaves the
// caller's record as it was.
void ReferenceSheetLocator::FindMapSheets(SheetResults& Results, const PlanePoint& point) {
    SearchAllSeries(point.X, point.Y);
    Results = SeriesResults;
}

void ReferenceSheetLocator::SearchAllSeries(long double X, long double Y) {
    for (std::int32_t s = Zm200; s <= Smo5; ++s) {
        CurrentSeries = static_cast<MapSeries>(s);
        if (CurrentSeries == Smo5) {
            FindSmo5Sheets(X, Y);
        } else {
            SearchZmSeries(X, Y);
        }
        reclist& result = ResultOf(SeriesResults, CurrentSeries);
        // The names are joined in this copy, which is replaced whole on each lookup, so a repeated
        // lookup does not join twice. The partner comes first: 11-11-22 with partner 11-11-23
        // becomes "11-11-23 + 11-11-22".
        result = FoundSheets;
        for (std::int32_t k = 0; k < result.Count; ++k) {
            if (!result.MergedInto[k].empty()) {
                result.Names[k] = result.MergedInto[k] + " + " + result.Names[k];
            }
        }
    }
}

void ReferenceSheetLocator::SearchZmSeries(long double X, long double Y) {
    ZmLastBound = CurrentSeries == Zm10 ? Zm10LastBound : BoundOf(SheetNumberPart::Last).Last;
    // Must come before the finiteness check: after an early return SearchAllSeries copies
    // FoundSheets all the same, and would copy the hits of the series searched before.
    FoundSheets.Count = 0;
    // Every distance from a NaN or infinite point fails the side test in the same way and would
    // put the point on every sheet: such a point lies on none.
    if (!IsFinitePoint(X, Y)) {
        return;
    }
    const LoopBound bound = BoundOf(SheetNumberPart::N200);
    for (std::int32_t n200 = bound.First; n200 <= bound.Last; ++n200) {
        // The range of N200 has gaps; skipping a number here also skips all the sheets that would
        // be cut from it.
        if (!IsZm200Sheet(n200)) {
            continue;
        }
        SheetNumber.N200 = static_cast<std::uint8_t>(n200);
        if (CurrentSeries == Zm200) {
            TestZmSheet(X, Y);
        } else {
            SearchQ100Sheets(X, Y);
        }
    }
}

// Needs SheetNumber.N200 set by the caller, since each level writes just its own part. The descent
// stops at the level of the current series: 1:100 000 is tested here, finer series go one level
// down.
void ReferenceSheetLocator::SearchQ100Sheets(long double X, long double Y) {
    const LoopBound bound = BoundOf(SheetNumberPart::Q100);
    for (std::int32_t q = bound.First; q <= bound.Last; ++q) {
        SheetNumber.Q100 = static_cast<std::uint8_t>(q);
        if (CurrentSeries == Zm100) {
            TestZmSheet(X, Y);
        } else {
            SearchQ50Sheets(X, Y);
        }
    }
}

void ReferenceSheetLocator::SearchQ50Sheets(long double X, long double Y) {
    const LoopBound bound = BoundOf(SheetNumberPart::Q50);
    for (std::int32_t q = bound.First; q <= bound.Last; ++q) {
        SheetNumber.Q50 = static_cast<std::uint8_t>(q);
        if (CurrentSeries == Zm50) {
            TestZmSheet(X, Y);
        } else {
            SearchLastSheets(X, Y);
        }
    }
}

// Reached for 1:25 000 and 1:10 000. With 20 sheets at 1:200 000, the loops visit 20 * 4 * 4 * 25
// = 8 000 sheets at 1:10 000.
void ReferenceSheetLocator::SearchLastSheets(long double X, long double Y) {
    for (std::int32_t last = BoundOf(SheetNumberPart::Last).First; last <= ZmLastBound; ++last) {
        SheetNumber.Last = static_cast<std::uint8_t>(last);
        TestZmSheet(X, Y);
    }
}

void ReferenceSheetLocator::TestZmSheet(long double X, long double Y) {
    SheetFrame = ComputeZmFrame(SheetNumber, CurrentSeries);
    const std::array<Line, 4> edges = EdgeLines(SheetFrame);
    const long double tolerance = ScaleOf(CurrentSeries) * ZmEdgeTolerancePerScale;
    bool outside = false;
    for (std::size_t k = 0; k < edges.size(); ++k) {
        const long double d = SignedDistance(edges[k], {.X = X, .Y = Y});
        // The side matters only at or beyond the tolerance. At 1:10 000 a point 0.4 m beyond an
        // edge still passes it, one 0.6 m beyond does not. Each edge is judged alone, so past a
        // corner an accepted point may be further from the sheet than the tolerance.
        if (fabsl(d) >= tolerance && geodesy::Sign(d) != EdgeSideSigns[k]) {
            outside = true;
        }
    }
    if (!outside) {
        RecordZmHit(X, Y);
    }
}

// A merged 1:10 000 sheet keeps its own name but is measured on its partner's frame.
void ReferenceSheetLocator::RecordZmHit(long double X, long double Y) {
    // Throws SheetOverflow on a fifth hit, before anything is written to the record.
    const std::size_t n = ClaimNextSlot(FoundSheets);
    const ZmSheetNumber saved = SheetNumber;
    FoundSheets.Names[n] = ZmDesignation(SheetNumber, CurrentSeries);
    const MergedPartner merged = FindMergedPartner(FoundSheets.Names[n]);
    // Written for every hit, because the slot may still hold the partner of an earlier series or
    // point.
    FoundSheets.MergedInto[n] = std::string(merged.Partner);
    if (merged.Found) {
        SheetNumber = ParseZm10Designation(merged.Partner);
        SheetFrame = ComputeZmFrame(SheetNumber, CurrentSeries);
    }
    RecordZmPosition(FoundSheets, n, SheetFrame, CurrentSeries, {.X = X, .Y = Y});
    // The loops above set N200, Q100 and Q50 only when they advance. If the partner's number
    // stayed here, the remaining Last values would be tested under the partner's prefix.
    // SheetFrame needs no restoring, as each test computes it anew.
    SheetNumber = saved;
}

// A NaN or infinite point fails the strict comparisons below and lies on no sheet.
void ReferenceSheetLocator::FindSmo5Sheets(long double X, long double Y) {
    FoundSheets.Count = 0;
    // Hits take slots in the order block, column, row; a search compared with this one has to list
    // them in the same order.
    for (std::int32_t block = 1; block <= Smo5BlockCount; ++block) {
        for (std::int32_t column = 0; column < Smo5SheetsPerSide; ++column) {
            Smo5Column = column;
            for (std::int32_t row = 0; row < Smo5SheetsPerSide; ++row) {
                Smo5Row = row;
                SheetFrame = Smo5SheetFrame({block, Smo5Column, Smo5Row});
                // X grows southwards and Y westwards, so subtracting from the south-west corner
                // gives distances that are positive inside the sheet.
                const long double dX = SheetFrame.Sw.X - X; // north of the south edge
                const long double dY = SheetFrame.Sw.Y - Y; // east of the west edge
                if (dX > Smo5LowMargin && dX < Smo5HighMarginX && dY > Smo5LowMargin &&
                    dY < Smo5HighMarginY) {
                    RecordSmo5Hit(X, Y, block);
                }
            }
        }
    }
}

void ReferenceSheetLocator::RecordSmo5Hit(long double X, long double Y, std::int32_t block) {
    const std::size_t k = ClaimNextSlot(FoundSheets);
    // Without this, a partner left in the slot by the 1:10 000 search would be joined to the SMO-5
    // name in SearchAllSeries.
    FoundSheets.MergedInto[k].clear();
    const EdgeDistances edges = EdgeDistancesMm(SheetFrame, CurrentSeries, {.X = X, .Y = Y});
    FoundSheets.FromWest[k] = edges.z;
    FoundSheets.FromSouth[k] = edges.j;
    FoundSheets.Names[k] = Smo5SheetName({block, Smo5Column, Smo5Row});
}

} // namespace mapsheets::reference

namespace mapsheets::testing {

namespace {

constexpr std::size_t ValueBytes = 10; // x87 extended: 64-bit significand, sign and exponent

std::string Bits(long double value) {
    unsigned char bytes[sizeof value];
    std::memcpy(bytes, &value, sizeof value);
    std::ostringstream text;
    text << std::hex;
    // The bytes are stored lowest first, so counting down from 9 to 0 prints sign and exponent
    // before the significand: 1.0 gives 3fff8000000000000000.
    for (std::size_t k = ValueBytes; k-- > 0;) {
        text << static_cast<int>(bytes[k] >> 4) << static_cast<int>(bytes[k] & 15);
    }
    return text.str();
}

std::string SlotDifference(const reclist& want, const reclist& got, int k, bool zm) {
    std::ostringstream text;
    text.precision(21);
    const auto value = [&](const char* field, long double w, long double g) {
        // An empty stream means that no difference has been found yet, so only the first one is
        // reported, names and partners before positions.
        if (text.tellp() == 0 && !SameBits(w, g)) {
            text << field << " " << w << " (" << Bits(w) << ") vs " << g << " (" << Bits(g) << ")";
        }
    };
    if (want.Names[k] != got.Names[k]) {
        text << "name \"" << want.Names[k] << "\" vs \"" << got.Names[k] << "\"";
    } else if (want.MergedInto[k] != got.MergedInto[k]) {
        text << "partner \"" << want.MergedInto[k] << "\" vs \"" << got.MergedInto[k] << "\"";
    }
    value("FromWest", want.FromWest[k], got.FromWest[k]);
    value("FromSouth", want.FromSouth[k], got.FromSouth[k]);
    if (zm) {
        value("AlongSouth", want.AlongSouth[k], got.AlongSouth[k]);
        value("AboveSouth", want.AboveSouth[k], got.AboveSouth[k]);
    }
    return text.str();
}

} // namespace

bool SameBits(long double a, long double b) {
    return std::memcmp(&a, &b, ValueBytes) == 0;
}

std::string FirstDifference(const SheetResults& want, const SheetResults& got) {
    for (int s = Zm200; s <= Smo5; ++s) {
        const reclist& w = ResultOf(want, MapSeries(s));
        const reclist& g = ResultOf(got, MapSeries(s));
        const std::string series = "series " + std::to_string(s) + ": ";
        // Equal counts are required first, so that the slot loop reads only slots filled in both
        // records.
        if (w.Count != g.Count) {
            return series + "Count " + std::to_string(w.Count) + " vs " + std::to_string(g.Count);
        }
        for (int k = 0; k < w.Count; ++k) {
            const std::string slot = SlotDifference(w, g, k, s != Smo5);
            if (!slot.empty()) {
                return series + "slot " + std::to_string(k + 1) + " " + slot;
            }
        }
    }
    return "";
}

} // namespace mapsheets::testing
