/*
 * Gathers what the search needs of one ZM sheet: its edge lines, its reported name and the corners
 * to measure from. A merged sheet keeps the edge lines of its own frame but takes its partner's
 * corners, so a hit is tested on one frame and measured on the other.
 */
#include "mapsheets/prepared_zm_sheet.h"

#include "mapsheets/merged_partner.h"
#include "mapsheets/zm_frame.h"

namespace mapsheets {

namespace {

std::array<Line, 4> EdgeLines(const Frame& f) {
    return {
        LineThrough(f.Sw.X, f.Sw.Y, f.Nw.X, f.Nw.Y), LineThrough(f.Sw.X, f.Sw.Y, f.Se.X, f.Se.Y),
        LineThrough(f.Nw.X, f.Nw.Y, f.Ne.X, f.Ne.Y), LineThrough(f.Ne.X, f.Ne.Y, f.Se.X, f.Se.Y)};
}

} // namespace

PreparedZmSheet PrepareZmSheet(const ZmSheetNumber& number, MapSeries series, const Frame& frame) {
    PreparedZmSheet sheet{
        EdgeLines(frame), ZmDesignation(number, series), {}, frame.Sw, frame.Nw, frame.Ne,
        frame.Se};
    const MergedPartner merged = FindMergedPartner(sheet.Name);
    if (merged.Found) {
        sheet.MergedInto = std::string(merged.Partner);
        // Name is still the plain designation here: 11-11-22 becomes "11-11-23 + 11-11-22".
        sheet.Name = sheet.MergedInto + " + " + sheet.Name;
        const Frame partner = ComputeZmFrame(ParseZm10Designation(merged.Partner), series);
        sheet.MeasuredSw = partner.Sw;
        sheet.MeasuredNw = partner.Nw;
        sheet.MeasuredNe = partner.Ne;
        sheet.MeasuredSe = partner.Se;
    }
    return sheet;
}

} // namespace mapsheets
