/*
 * Gathers what the picture of one sheet needs: caption, outline, frames, the point's Z and J, and
 * the neighbouring sheets. PointSheetPicture takes one of two paths by the alternative the series
 * holds: a series of the sheet search starts from the results already found for the point, a ZTM
 * level is worked out from the point alone. Either path gives nothing when it finds no sheet.
 */
#include "window/form/sheet_picture.h"

#include "conversion/compute_point.h"
#include "mapsheets/sheet_by_name.h"
#include "mapsheets/ztm_sjtsk.h"

#include <array>
#include <string_view>

namespace trmap::form {

namespace {

using mapsheets::MapSeries;
using mapsheets::ZtmLevel;

// "1:10 000": the denominator in groups of three digits.
std::string ScaleText(long double denominator) {
    const std::string digits = std::to_string(static_cast<long long>(denominator));
    std::string grouped;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A blank goes in where a multiple of three digits is left: "10000" gets it at i = 2,
        // giving "10 000". The test on i keeps "250000" from starting with one.
        if (i > 0 && (digits.size() - i) % 3 == 0) {
            grouped += ' ';
        }
        grouped += digits[i];
    }
    return "1:" + grouped;
}

constexpr std::string_view MergedJoin = " + ";

// The frame the search measures a sheet's positions on: a merged sheet's partner's.
mapsheets::Frame MeasuredFrame(const mapsheets::NamedSheet& sheet) {
    // For "11-11-23 + 11-11-22" the frame is that of "11-11-23", the part before the join. If that
    // name is not found, the merged sheet's own corners serve instead.
    const std::size_t join = sheet.Name.find(MergedJoin);
    if (join == std::string::npos) {
        return sheet.Corners;
    }
    return mapsheets::FindSheetByName(sheet.Name.substr(0, join)).value_or(sheet).Corners;
}

std::optional<SheetPicture> SearchedSheetPicture(MapSeries series,
                                                 const mapsheets::SheetResults& results,
                                                 const geodesy::PlanePoint& point) {
    const std::optional<ShownSheet> shown = FirstShownSheet(results, series);
    if (!shown) {
        return std::nullopt;
    }
    // The lists' name passes through IndexSheetName before the lookup; a name not found there
    // gives no picture, although the lists show the sheet.
    std::optional<mapsheets::NamedSheet> sheet =
        mapsheets::FindSheetByName(mapsheets::IndexSheetName(shown->Name));
    if (!sheet) {
        return std::nullopt;
    }
    // Z and J are copied from the shown sheet, not measured again, so the picture agrees with the
    // lists.
    SheetPicture picture{SeriesCaption(series),
                         sheet->Name,
                         sheet->Outline,
                         sheet->Corners,
                         MeasuredFrame(*sheet),
                         point,
                         shown->Z,
                         shown->J,
                         mapsheets::NeighbourSheets(*sheet)};
    return picture;
}

std::optional<SheetPicture> ZtmSheetPicture(ZtmLevel level, const geodesy::PlanePoint& point) {
    const std::optional<mapsheets::ZtmSjtskSheet> sheet = mapsheets::ZtmSjtskSheetAt(level, point);
    if (!sheet) {
        return std::nullopt;
    }
    // One frame serves as outline, outer corners and measuring frame, since no merged sheets are
    // handled on this path.
    const mapsheets::Frame frame = mapsheets::FrameOf(mapsheets::ZtmSjtskFrame(*sheet));
    const mapsheets::EdgeDistances position = mapsheets::ZtmSjtskPosition(*sheet, point);
    return SheetPicture{SeriesCaption(level),
                        mapsheets::ZtmSjtskCode(*sheet),
                        {frame.Sw, frame.Nw, frame.Ne, frame.Se},
                        frame,
                        frame,
                        point,
                        position.z,
                        position.j,
                        mapsheets::ZtmSjtskNeighbours(*sheet)};
}

} // namespace

std::string SeriesCaption(const PictureSeries& series) {
    if (const auto* zm = std::get_if<MapSeries>(&series)) {
        const std::string scale = ScaleText(mapsheets::ScaleOf(*zm));
        return *zm == mapsheets::Smo5 ? "SMO-5 " + scale : "ZM " + scale;
    }
    const ZtmLevel level = std::get<ZtmLevel>(series);
    // Indexed by the level's numeric value, so the order here must follow the enumerators of
    // ZtmLevel.
    constexpr std::array<std::string_view, 6> names = {"ZTM 250", "ZTM 100", "ZTM 50",
                                                       "ZTM 25",  "ZTM 10",  "ZTM 5"};
    return std::string(names[static_cast<std::size_t>(level)]) + " " +
           ScaleText(mapsheets::ZtmScale(level));
}

std::optional<SheetPicture> PointSheetPicture(const PictureSeries& series,
                                              const mapsheets::SheetResults& results,
                                              const geodesy::PlanePoint& point) {
    if (const auto* zm = std::get_if<MapSeries>(&series)) {
        return SearchedSheetPicture(*zm, results, point);
    }
    return ZtmSheetPicture(std::get<ZtmLevel>(series), point);
}

} // namespace trmap::form
