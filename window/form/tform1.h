#pragma once
// The main window "PŘEVOD ZEMĚPISNÝCH SOUŘADNIC", its handlers and its state: the entry of one
// point on the left, its S-JTSK coordinates and map sheets on the right, and the export of
// shown points to a file. The form works on the controls a toolkit made for it (controls.h);
// it knows no toolkit.
#include "conversion/compute_point.h"
#include "conversion/input.h"
#include "geodesy/krovak.h"
#include "geodesy/official/official_grids.h"
#include "geodesy/official/official_route.h"
#include "geodesy/official/official_way_back.h"
#include "mapsheets/index_sheet.h"
#include "mapsheets/reclist.h"
#include "window/form/controls.h"
#include "window/form/current_sheet_lines.h"
#include "window/form/export_file.h"
#include "window/form/file_conversion.h"
#include "window/form/named_controls.h"
#include "window/form/sheet_picture.h"
#include "window/form/user_dialogs.h"

#include <array>
#include <exception>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace trmap::form {

// Title, filter and default suffix (without its full stop) of the export's file dialog.
struct FileDialogSettings {
    std::string_view Title;
    std::string_view Filter;
    std::string_view DefaultExt;
};

// True when `text` holds nothing but blanks.
bool IsBlank(std::string_view text);

// The sheet's name or code on a line of the lists: after the series' prefix in brackets
// (" [10]  12-24-17", "[5] 0405-A-25-3") or "TM33 ", blanks at either end dropped.
std::string SheetNameOfLine(std::string_view line);

// Above the corners of a sheet shown by its name.
inline constexpr std::string_view SheetCornerHeader =
    "Roh       Y-JTSK [m]      X-JTSK [m]      ETRS89 délka      ETRS89 šířka";

// The lines ListBox13 shows for a sheet: "List " and its name or code, the header, then per
// corner (JZ, SZ, SV, JV: SW, NW, NE, SE) Y and X with three decimals and the ETRS89 longitude
// and latitude with nine, as sjtsk --sheet writes them, and "mimo síť ČÚZK" after a corner
// converted without the correction grid.
std::vector<std::string> SheetCornerLines(const mapsheets::IndexSheet& sheet,
                                          const std::array<mapsheets::SheetCorner, 4>& corners,
                                          std::string_view decimalSeparator);

// The controls it works with are its members by their designer names (named_controls.h).
class TForm1 : public NamedControls {
public:
    // `controls` holds the window's controls by their designer names; the form sets their
    // events and runs FormCreate. All three must outlive the form.
    TForm1(const ControlIndex& controls, UserDialogs& dialogs, const RegionalSettings& regional);
    // A conversion of a file that still runs is cancelled and waited for; its output and the
    // list of refused lines stay as they were.
    ~TForm1();
    TForm1(const TForm1&) = delete;
    TForm1& operator=(const TForm1&) = delete;

    // Application title; the caption of the error boxes of failures that end a handler.
    std::string ApplicationTitle;

    const FileDialogSettings OpenDialog1;
    // The degree, minute and second marks beside the fields of the two rows: Label2, Label9,
    // Label11 for the longitude, Label8, Label12, Label10 for the latitude.
    std::array<Caption*, 6> AngleMarks;

    // The sheets found for the last point that passed the input check, series s at s - 1.
    mapsheets::SheetResults DisplayedResults{};
    // That point in S-JTSK, and its ETRS89 position: the typed one for ETRS89, for another system
    // that of the official way back once the ZTM lists have needed it; nothing before the first
    // point.
    std::optional<geodesy::PlanePoint> DisplayedPlane;
    std::optional<geodesy::Etrs89Position> DisplayedEtrs89;
    // The export file of the run, bound at the first export that gets its line written.
    ExportTextFile ExportFile;
    bool ExportStarted = false;
    // --- The picture of the point on its sheet.
    // The series of each line of ListBox10 and ListBox11 as the picture can show it; nothing
    // for a line of the ETRS89 layout or a TM33 tile.
    std::vector<std::optional<PictureSeries>> ListedSeries;
    // --- end of the picture.
    // Where ČÚZK's grids of the official route are read from, at the first ETRS89 point.
    std::filesystem::path GridDirectory;
    // The file "Soubor" converts; empty until one is chosen or dropped on the window.
    std::filesystem::path InputFile;
    // The conversion that runs; nothing between runs.
    std::unique_ptr<FileConversion> Conversion;

    // Handlers.
    void FormCreate();
    void Button1Click();
    void BitBtn2Click();
    void RadioButton1Click();  // degrees, minutes, seconds
    void RadioButton2Click();  // decimal degrees
    void RadioButton3Click();  // WGS84
    void RadioButton4Click();  // S-JTSK
    void RadioButton5Click();  // S-42
    void RadioButton8Click();  // ETRS89
    void RadioButton9Click();  // ZM lists
    void RadioButton10Click(); // ZTM lists
    void RadioButton11Click(); // S-JTSK Y, X
    void Button3Click();       // "Vložit"
    void Button4Click();       // "Kopírovat"
    void FileClick();          // "Soubor"
    void Button2Click();
    void Timer1Timer();
    // A file dropped on the window, its path in UTF-8: "Soubor" with that file. Called by the
    // toolkit; a failure is shown in an error box.
    void FormDragDrop(std::string_view utf8Path) noexcept;
    void Edit1KeyPress(char32_t Key);
    void Edit2KeyPress(char32_t Key);
    void Edit3KeyPress(char32_t Key);
    void Edit8KeyPress(char32_t Key);
    void Edit9KeyPress(char32_t Key);
    void Edit10KeyPress(char32_t Key);
    void Edit11KeyPress(char32_t Key);
    void Edit12KeyPress(char32_t Key);
    void Edit13KeyPress(char32_t Key);
    void Edit19KeyPress(char32_t Key);
    void Edit20KeyPress(char32_t Key);
    void Edit21KeyPress(char32_t Key);

    // The point in `text` (pasted_point.h) entered as if typed: its format and system chosen
    // (a geographic point keeps the geographic system chosen, WGS84 after Y, X), its fields
    // filled, then computed. Text that is no point is message 1 and changes nothing.
    void PastePoint(std::string_view text);
    // Ctrl+V in an entry field: a lone number is left to the field, any other text is a point.
    bool EntryFieldPaste();
    // The point shown as two lines of tab-separated text, the export's header and its line;
    // false when no point is shown.
    bool CopyShownPoint();
    // The sheet named in Edit21: its corners in ListBox13, or an error box.
    void ShowNamedSheet();
    // --- The picture of the point on its sheet.
    void ListBox10Click(int line); // the sheet of that line's series
    void ListBox11Click(int line); // the same
    void Panel11Click();           // the SMO-5 sheet
    // --- end of the picture.

    void ShowSheetLists();
    void ShowListHeader();
    void ShowComputeMessage(ComputeMessage message);

private:
    void ConnectHandlers();

    // Runs a handler; a failure ends it and is shown in an error box, never reaching the
    // toolkit's event loop.
    template <class Handler> void Guarded(Handler handler) noexcept;
    void ShowRunTimeError(std::string_view reason) noexcept;

    AngleFormat SelectedFormat() const;
    InputSystem SelectedSystem() const;
    EntryTexts EnteredTexts() const;
    // The Y, X fields over the angles' rows while "S-JTSK (Y, X)" is chosen for one point.
    void ShowPlaneEntry();
    // The export line of the point shown, from the output fields.
    std::string ShownExportLine() const;
    // The ETRS89 fields and the accuracy line for a point computed in `system`; `back` the
    // official way back of a plane point.
    void ShowEtrs89Fields(InputSystem system, const ComputedPoint& point,
                          const std::optional<geodesy::WayBack>& back, bool heightTyped);
    // Edit1, or Edit11 when the angles are typed in decimal degrees.
    TextField& FirstEntryField() const;
    // The conversion of InputFile: asks for the output, starts it on a thread of its own.
    void StartFileConversion();
    // The output file chosen for InputFile; nothing when the user gives up.
    std::optional<ConversionOutput> AskConversionOutput();
    // The list of refused lines beside `output`: the first of "…_chyby.txt", "…_chyby(2).txt",
    // … that is neither the input nor the output and holds no file but one this window wrote.
    std::filesystem::path RefusedListFor(const std::filesystem::path& output) const;
    void FinishFileConversion();
    // The choices that must not change while a file converts: format, system, input file.
    void EnableFileChoices(bool enabled);
    // The official grids, read from GridDirectory when first needed; nothing, after an error
    // box that names the folder, when they cannot be read.
    const geodesy::OfficialGrids* OfficialGrids();
    void ShowZmLists();
    void ShowCurrentSheetLists();
    void ShowSmo5Panel();
    // --- The picture of the point on its sheet.
    // The ZM 1:10 000 sheet, or with the ZTM lists the ZTM 5 one; where the point lies on none,
    // the finest series that holds it.
    void ShowFirstSheetPicture();
    // The shown point's sheet of `series`; the picture stays as it is where the series has none.
    bool ShowSheetPicture(const PictureSeries& series);
    bool ShowPicture(const std::optional<SheetPicture>& picture);
    // A sheet found by its name, with its centre as the point; the ZTM sheets in ETRS89 and
    // the TM33 tiles, drawn in no S-JTSK series, leave the picture as it is.
    void ShowIndexSheetPicture(const mapsheets::IndexSheet& sheet,
                               const std::array<mapsheets::SheetCorner, 4>& corners);
    // --- end of the picture.

    // Shared with a file conversion that runs, which keeps them while it does.
    std::shared_ptr<const geodesy::OfficialGrids> LoadedGrids;
    // The lists of refused lines this window has written in this run, which a later conversion
    // may replace; any other file of a list's name is kept.
    std::vector<std::filesystem::path> WrittenRefusedLists;

    UserDialogs& Dialogs;
    const RegionalSettings& Regional;
};

template <class Handler> void TForm1::Guarded(Handler handler) noexcept {
    try {
        handler();
    } catch (const std::exception& failure) {
        ShowRunTimeError(failure.what());
    } catch (...) {
        ShowRunTimeError("Unknown failure");
    }
}

} // namespace trmap::form
