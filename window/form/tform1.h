#pragma once
// The main window "PŘEVOD ZEMĚPISNÝCH SOUŘADNIC": the entry of one point on the left, its
// S-JTSK coordinates and map sheets on the right, and the export of shown points to a file.
#include "conversion/input.h"
#include "mapsheets/reclist.h"
#include "window/form/command_button.h"
#include "window/form/edge_separator.h"
#include "window/form/entry_field.h"
#include "window/form/etched_group_box.h"
#include "window/form/export_file.h"
#include "window/form/frames.h"
#include "window/form/line_list.h"
#include "window/form/user_dialogs.h"

#include <QChar>
#include <QLabel>
#include <QRadioButton>
#include <QString>
#include <QWidget>

#include <memory>
#include <string>

namespace trmap {

// Title, filter and default suffix (without its full stop) of the export's file dialog.
struct FileDialogSettings {
    QString Title;
    QString Filter;
    QString DefaultExt;
};

class TForm1 : public QWidget {
    Q_OBJECT
public:
    // `dialogs` stands in for the user's modal boxes and file dialog; without it the window
    // shows real ones.
    explicit TForm1(form::UserDialogs* dialogs = nullptr);
    ~TForm1() override;

    // Application title; the caption of the error boxes of failures that end a handler.
    QString ApplicationTitle;

    // Controls, by their designer names. Children of the window, owned by it.
    form::BevelFrame* Bevel1;
    form::BevelFrame* Bevel2;
    form::BevelFrame* Bevel3;
    form::EtchedGroupBox* GroupBox1;
    form::EtchedGroupBox* GroupBox2;
    form::EtchedGroupBox* GroupBox3;
    QRadioButton* RadioButton1; // "Soubor", never selectable
    QRadioButton* RadioButton3; // WGS84
    QRadioButton* RadioButton4; // S-JTSK
    QRadioButton* RadioButton5; // S-42
    QRadioButton* RadioButton6; // decimal degrees
    QRadioButton* RadioButton7; // degrees, minutes, seconds
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label4;
    QLabel* Label5;
    QLabel* Label6;
    QLabel* Label7;
    QLabel* Label8;
    QLabel* Label9;
    QLabel* Label10;
    QLabel* Label11;
    QLabel* Label12;
    QLabel* Label13;
    QLabel* Label14;
    QLabel* Label53;
    form::EntryField* Edit1;  // longitude degrees
    form::EntryField* Edit2;  // longitude minutes
    form::EntryField* Edit3;  // longitude seconds
    form::EntryField* Edit4;  // Y, metres
    form::EntryField* Edit5;  // X, metres
    form::EntryField* Edit6;  // S-JTSK longitude text
    form::EntryField* Edit7;  // S-JTSK latitude text
    form::EntryField* Edit8;  // latitude degrees
    form::EntryField* Edit9;  // latitude minutes
    form::EntryField* Edit10; // latitude seconds
    form::EntryField* Edit11; // longitude, decimal degrees
    form::EntryField* Edit12; // latitude, decimal degrees
    form::EntryField* Edit13; // WGS84 height, metres
    form::EntryField* Edit14; // Bessel height, metres
    form::CommandButton* Button1;
    form::CommandButton* BitBtn2;
    form::LineList* ListBox9;
    form::LineList* ListBox10;
    form::LineList* ListBox11;
    form::LineList* ListBox12;
    form::LoweredPanel* Panel11;
    form::EdgeSeparator* DrawEdge1;
    const FileDialogSettings OpenDialog1;

    // The sheets found for the last point that passed the input check, series s at s - 1.
    mapsheets::SheetResults DisplayedResults{};
    // The export file of the run, bound at the first export that gets its line written.
    form::ExportTextFile ExportFile;
    bool ExportStarted = false;

    // Handlers.
    void FormCreate();
    void Button1Click();
    void BitBtn2Click();
    void RadioButton1Click(); // degrees, minutes, seconds
    void RadioButton2Click(); // decimal degrees
    void RadioButton3Click(); // WGS84
    void RadioButton4Click(); // S-JTSK
    void RadioButton5Click(); // S-42
    void Edit1KeyPress(QChar Key);
    void Edit2KeyPress(QChar Key);
    void Edit3KeyPress(QChar Key);
    void Edit8KeyPress(QChar Key);
    void Edit9KeyPress(QChar Key);
    void Edit10KeyPress(QChar Key);
    void Edit11KeyPress(QChar Key);
    void Edit12KeyPress(QChar Key);
    void Edit13KeyPress(QChar Key);

    void ShowSheetLists();
    void ShowComputeMessage(int number);

private:
    void CreateInputControls();
    void CreateOutputControls();
    void SetTabOrder();
    void ConnectHandlers();

    // Runs a handler; a failure ends it and is shown in an error box, never reaching the
    // event loop.
    template <class Handler> void Guarded(Handler handler) noexcept;
    void ShowRunTimeError(const QString& reason) noexcept;

    AngleFormat SelectedFormat() const;
    InputSystem SelectedSystem() const;
    EntryTexts EnteredTexts() const;
    std::string DecimalSeparator() const;
    // Edit1, or Edit11 when the angles are typed in decimal degrees.
    form::EntryField& FirstEntryField() const;

    std::unique_ptr<form::UserDialogs> OwnDialogs;
    form::UserDialogs& Dialogs;
};

} // namespace trmap
