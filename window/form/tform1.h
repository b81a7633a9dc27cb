#pragma once
// The main window "PŘEVOD ZEMĚPISNÝCH SOUŘADNIC", its handlers and its state: the entry of one
// point on the left, its S-JTSK coordinates and map sheets on the right, and the export of
// shown points to a file. The form works on the controls a toolkit made for it (controls.h);
// it knows no toolkit.
#include "conversion/input.h"
#include "geodesy/krovak.h"
#include "geodesy/official/official_grids.h"
#include "geodesy/official/official_route.h"
#include "mapsheets/reclist.h"
#include "window/form/controls.h"
#include "window/form/export_file.h"
#include "window/form/file_conversion.h"
#include "window/form/user_dialogs.h"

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

class TForm1 {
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

    // Controls, by their designer names.
    RadioButton& RadioButton1;  // "Soubor": a whole file of points
    RadioButton& RadioButton3;  // WGS84
    RadioButton& RadioButton4;  // S-JTSK
    RadioButton& RadioButton5;  // S-42
    RadioButton& RadioButton8;  // ETRS89 by the official route
    RadioButton& RadioButton9;  // the lists show the ZM series
    RadioButton& RadioButton10; // the lists show the current series: ZTM and TM33
    RadioButton& RadioButton6;  // decimal degrees
    RadioButton& RadioButton7;  // degrees, minutes, seconds
    TextField& Edit1;           // longitude degrees
    TextField& Edit2;           // longitude minutes
    TextField& Edit3;           // longitude seconds
    TextField& Edit4;           // Y, metres
    TextField& Edit5;           // X, metres
    TextField& Edit6;           // S-JTSK longitude text
    TextField& Edit7;           // S-JTSK latitude text
    TextField& Edit8;           // latitude degrees
    TextField& Edit9;           // latitude minutes
    TextField& Edit10;          // latitude seconds
    TextField& Edit11;          // longitude, decimal degrees
    TextField& Edit12;          // latitude, decimal degrees
    TextField& Edit13;          // WGS84 or ETRS89 ellipsoidal height, metres
    TextField& Edit14;          // Bessel height, or Bpv normal height for ETRS89, metres
    Button& Button1;
    Button& BitBtn2;
    LineList& ListBox9;
    LineList& ListBox10;
    LineList& ListBox11;
    LineList& ListBox12;
    Panel& Panel11;
    Panel& Panel12;            // the input file and its conversion's progress, over the entry
    TextField& Edit15;         // the input file's path
    Button& Button2;           // "…": the Open dialog for the input file
    ProgressBar& ProgressBar1; // share of the input file converted
    Timer& Timer1;             // polls the conversion while it runs
    const FileDialogSettings OpenDialog1;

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
