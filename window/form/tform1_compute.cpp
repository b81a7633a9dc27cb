// The compute action: from the typed point to the S-JTSK coordinates, the S-JTSK geographic
// texts, the height and the sheet lists.
#include "conversion/compute_point.h"
#include "batch/output_row.h"
#include "conversion/number_format.h"
#include "conversion/parse_number.h"
#include "geodesy/official/official_way_back.h"
#include "window/form/colours.h"
#include "window/form/current_sheet_lines.h"
#include "window/form/route_accuracy.h"
#include "window/form/sheet_list_lines.h"
#include "window/form/tform1.h"

#include <algorithm>

namespace trmap::form {

namespace {

constexpr int LastZmSeries = mapsheets::Zm10;

} // namespace

void TForm1::Button1Click() {
    // While a file converts the button reads "Zrušit".
    if (Conversion) {
        Conversion->Cancel();
        return;
    }
    if (RadioButton1.Checked()) {
        StartFileConversion();
        return;
    }
    const InputSystem system = SelectedSystem();
    // ETRS89 input takes the official route there, Y, X input its way back to ETRS89.
    const bool official = system == InputSystem::Etrs89 || system == InputSystem::PlaneYx;
    const geodesy::OfficialGrids* grids = nullptr;
    if (official) {
        grids = OfficialGrids();
        if (grids == nullptr) {
            return;
        }
    }
    ComputeOutcome outcome = ComputePoint(SelectedFormat(), system, EnteredTexts(), grids);
    if (const ComputeMessage* message = std::get_if<ComputeMessage>(&outcome)) {
        ShowComputeMessage(*message);
        return;
    }
    const ComputedPoint& point = std::get<ComputedPoint>(outcome);
    // The ETRS89 position of a Y, X point as sjtsk --system yx --etrs89 gives it: at its Bpv
    // height, 0 m when none was typed; off the grids the point is out of range, as there.
    const bool heightTyped = !IsBlank(Edit13.Text());
    std::optional<geodesy::WayBack> back;
    if (system == InputSystem::PlaneYx) {
        back = geodesy::OfficialWayBack(*grids, batch::WayBackStart(point, true),
                                        geodesy::OffTheGrids::NoPosition);
        if (!back) {
            ShowComputeMessage(ComputeMessage::OutOfRange);
            return;
        }
    }
    DisplayedResults = point.Sheets;
    DisplayedPlane = point.Plane;
    DisplayedEtrs89 = point.Etrs89;
    if (back) {
        DisplayedEtrs89 = geodesy::Etrs89Position{.Latitude = back->Point.Latitude,
                                                  .Longitude = back->Point.Longitude};
    }

    ShowSheetLists();
    const std::string separator = Regional.DecimalSeparator();
    Edit4.ShowText(FormatFixed(point.Plane.Y, 20, 3, separator));
    Edit5.ShowText(FormatFixed(point.Plane.X, 20, 3, separator));
    Edit6.ShowText(point.Longitude);
    Edit7.ShowText(point.Latitude);
    if (point.Height && (system != InputSystem::PlaneYx || heightTyped)) {
        Edit14.SetNormalBackground();
        Edit14.ShowText(FormatFixed(*point.Height, 9, 3, separator));
    } else {
        Edit14.ShowText("");
        Edit14.SetBackground(ScrollBarGrey);
    }
    ShowEtrs89Fields(system, point, back, heightTyped);
    BitBtn2.Enable();
}

void TForm1::ShowEtrs89Fields(InputSystem system, const ComputedPoint& point,
                              const std::optional<geodesy::WayBack>& back, bool heightTyped) {
    const std::string separator = Regional.DecimalSeparator();
    std::optional<geodesy::Etrs89Position> position = point.Etrs89;
    std::optional<long double> height;
    if (back) {
        position = geodesy::Etrs89Position{.Latitude = back->Point.Latitude,
                                           .Longitude = back->Point.Longitude};
        if (heightTyped) {
            height = back->Point.Height;
        }
    } else if (system == InputSystem::Etrs89) {
        height = ParseNumber(Edit13.Text()).Value;
    }
    Edit16.ShowText(position ? FormatFixed(position->Longitude, 20, 9, separator) : "");
    Edit17.ShowText(position ? FormatFixed(position->Latitude, 20, 9, separator) : "");
    Edit18.ShowText(height ? FormatFixed(*height, 9, 3, separator) : "");
    Label21.SetCaption(RouteAccuracyText(system));
}

void TForm1::ShowSheetLists() {
    if (RadioButton10.Checked()) {
        ShowCurrentSheetLists();
    } else {
        ShowZmLists();
    }
    ShowFirstSheetPicture();
}

void TForm1::ShowListHeader() {
    ListBox9.Clear();
    ListBox9.Append(RadioButton10.Checked() ? ZtmListHeader : ZmListHeader);
}

// The ETRS89 position of a point typed in another system is that of the official way back, as
// sjtsk --ztm takes it; off the grids, or without them, only the S-JTSK sheets are listed.
void TForm1::ShowCurrentSheetLists() {
    if (!DisplayedPlane) {
        return;
    }
    // The way back is taken once for the point shown; switching the lists again reuses it.
    if (!DisplayedEtrs89) {
        if (const geodesy::OfficialGrids* grids = OfficialGrids()) {
            if (const auto back =
                    geodesy::OfficialWayBack(*grids, {.Plane = *DisplayedPlane, .Height = 0.0L},
                                             geodesy::OffTheGrids::NoPosition)) {
                DisplayedEtrs89 = geodesy::Etrs89Position{.Latitude = back->Point.Latitude,
                                                          .Longitude = back->Point.Longitude};
            }
        }
    }
    const CurrentSheetLines lines =
        CurrentSheetListLines(*DisplayedPlane, DisplayedEtrs89, Regional.DecimalSeparator());
    ListBox10.Clear();
    ListBox11.Clear();
    for (const std::string& line : lines.Designations) {
        ListBox10.Append(line);
    }
    // --- The picture of the point on its sheet.
    ListedSeries.assign(lines.Designations.size(), std::nullopt);
    std::copy(lines.Levels.begin(), lines.Levels.end(), ListedSeries.begin());
    // --- end of the picture.
    for (const std::string& line : lines.Positions) {
        ListBox11.Append(line);
    }
    // As many lines as the names, so that the two lists scroll together to the end.
    for (std::size_t k = lines.Positions.size(); k < lines.Designations.size(); ++k) {
        ListBox11.Append("");
    }
    ShowSmo5Panel();
}

void TForm1::ShowZmLists() {
    const std::string separator = Regional.DecimalSeparator();
    ListBox10.Clear();
    ListBox11.Clear();
    ListedSeries.clear();
    for (int series = mapsheets::Zm200; series <= LastZmSeries; ++series) {
        const auto shown =
            FirstShownSheet(DisplayedResults, static_cast<mapsheets::MapSeries>(series));
        if (shown) {
            ListBox10.Append(ZmDesignationLine(series, *shown));
            ListBox11.Append(ZmPositionLine(*shown, separator));
            ListedSeries.emplace_back(static_cast<mapsheets::MapSeries>(series));
        }
    }
    ShowSmo5Panel();
}

void TForm1::ShowSmo5Panel() {
    const std::string separator = Regional.DecimalSeparator();
    if (const auto smo5 = FirstShownSheet(DisplayedResults, mapsheets::Smo5)) {
        Panel11.Show();
        ListBox12.Clear();
        for (const std::string& line : Smo5Lines(*smo5, separator)) {
            ListBox12.Append(line);
        }
    } else {
        Panel11.Hide();
    }
}

void TForm1::ShowComputeMessage(ComputeMessage message) {
    Dialogs.ShowErrorBox("Chyba", ComputeMessageText(message));
}

} // namespace trmap::form
