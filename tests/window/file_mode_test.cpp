// "Soubor": a whole file converted from the window, through its dialogs, as sjtsk converts it;
// the questions about the output file, cancelling, dropping a file, and the grids missing.
#include "form_driver.h"
#include "recording_dialogs.h"

#include "batch/batch.h"
#include "window/qt/main_window.h"

#include <QApplication>
#include <QDir>
#include <QDropEvent>
#include <QFileDialog>
#include <QMessageBox>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>

namespace {

std::string Contents(const QString& path) {
    std::ifstream file(std::filesystem::path(path.toStdString()), std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

void Write(const QString& path, const std::string& text) {
    std::ofstream(std::filesystem::path(path.toStdString()), std::ios::binary) << text;
}

// Decimal and DMS lines, with and without a height, a comment and a line that holds no point.
const std::string MixedPoints = "# body\r\n"
                                "15 50 300\r\n"
                                "14.5;49.9\r\n"
                                "15 49,9\r\n"
                                "15 0 0 50 0 0 250\r\n"
                                "16 30 0 49 12 30\r\n";

// What sjtsk --full --windows writes for the input, with --ztm for the current series and
// --etrs89 for ETRS89 points, each line read by its count of fields; with --excel, CSV for Czech
// Excel.
std::string SjtskRows(const std::string& input, trmap::InputSystem system, bool ztm,
                      bool excel = false) {
    batch::BatchOptions options;
    options.System = system;
    options.Full = true;
    options.Windows = true;
    options.Csv = excel;
    options.Excel = excel;
    options.Ztm = ztm;
    options.Etrs89 = system == trmap::InputSystem::Etrs89;
    options.FormatByFieldCount = true;
    options.Jobs = 1;
    static const geodesy::OfficialGrids grids = geodesy::LoadOfficialGrids(DIRU_TEST_GRID_DIR);
    std::istringstream in(input);
    std::ostringstream out, err;
    batch::ConvertStream(in, out, err, options, &grids);
    return out.str();
}

trmap::InputSystem SystemOf(TypedPoint::System system) {
    switch (system) {
    case TypedPoint::Sjtsk:
        return trmap::InputSystem::Sjtsk;
    case TypedPoint::S42:
        return trmap::InputSystem::S42;
    case TypedPoint::Etrs89:
        return trmap::InputSystem::Etrs89;
    default:
        return trmap::InputSystem::Wgs84;
    }
}

} // namespace

class FileModeTest : public QObject {
    Q_OBJECT

    RecordingDialogs Dialogs;
    std::unique_ptr<QTemporaryDir> Folder;
    std::unique_ptr<trmap::qt::MainWindow> Form;

    QString InFolder(const char* name) const { return Folder->filePath(QString::fromUtf8(name)); }

    // Waits until the conversion has ended and the window is back to its choices.
    void WaitUntilConverted() {
        QTRY_COMPARE_WITH_TIMEOUT(Form->Button1->text(), QStringLiteral("VÝPOČET"), 30000);
        QVERIFY(!Form->ProgressBar1->isVisible());
        QVERIFY(Form->RadioButton3->isEnabled() && Form->Button2->isEnabled());
    }

private slots:
    void init() {
        Dialogs = {};
        Folder = std::make_unique<QTemporaryDir>();
        QVERIFY(Folder->isValid());
        Form = std::make_unique<trmap::qt::MainWindow>(&Dialogs);
        QVERIFY(ShowActive(*Form));
    }
    void cleanup() { Form.reset(); }

    void convertsAsSjtsk_data() {
        QTest::addColumn<int>("system");
        QTest::addColumn<bool>("ztm");
        QTest::addColumn<bool>("excel"); // the Save dialog's filter for Excel chosen
        QTest::addColumn<QString>("counts"); // the information box's first lines
        QTest::addColumn<QByteArray>("firstRefused");
        // The systems without a height refuse the lines that carry one.
        const QString withHeight = QStringLiteral("Převedeno bodů: 4\nOdmítnuto řádků: 1");
        const QString withoutHeight = QStringLiteral("Převedeno bodů: 2\nOdmítnuto řádků: 3");
        const struct {
            TypedPoint::System System;
            const char* Name;
            QString Counts;
            QByteArray FirstRefused;
        } systems[] = {{TypedPoint::Wgs84, "WGS84", withHeight, "\xF8\xE1" "dek 4: "},
                       {TypedPoint::Sjtsk, "S-JTSK", withoutHeight, "\xF8\xE1" "dek 2: "},
                       {TypedPoint::S42, "S-42", withoutHeight, "\xF8\xE1" "dek 2: "},
                       {TypedPoint::Etrs89, "ETRS89", withHeight, "\xF8\xE1" "dek 4: "}};
        for (const auto& system : systems) {
            for (const bool ztm : {false, true}) {
                for (const bool excel : {false, true}) {
                    QTest::addRow("%s, %s%s", system.Name, ztm ? "ZTM" : "ZM",
                                  excel ? ", Excel" : "")
                        << int{system.System} << ztm << excel << system.Counts
                        << system.FirstRefused;
                }
            }
        }
    }
    // VÝPOČET without a file chosen opens the Open dialog, then the Save dialog; the output is
    // sjtsk's, byte for byte (sjtsk --excel's where the Save dialog's filter for Excel is
    // chosen), and the refused line is listed beside it.
    void convertsAsSjtsk() {
        QFETCH(int, system);
        QFETCH(bool, ztm);
        QFETCH(bool, excel);
        QFETCH(QString, counts);
        QFETCH(QByteArray, firstRefused);
        Write(InFolder("body.txt"), MixedPoints);
        Click(SystemButton(*Form, static_cast<TypedPoint::System>(system)));
        Click(ztm ? *Form->RadioButton10 : *Form->RadioButton9);
        Click(*Form->RadioButton1);
        Dialogs.OpenAnswers = {InFolder("body.txt")};
        Dialogs.FileAnswer = InFolder("vystup");
        Dialogs.FilterAnswer = excel ? 1 : 0;
        Click(*Form->Button1);
        WaitUntilConverted();

        QCOMPARE(Dialogs.OpenDialogs.size(), std::size_t{1});
        QCOMPARE(Form->Edit15->text(), InFolder("body.txt"));
        QCOMPARE(Dialogs.FileDialogs.size(), std::size_t{1});
        QCOMPARE(Dialogs.FileDialogs[0].Suggested, InFolder("body_sjtsk.csv"));
        QCOMPARE(Dialogs.FileDialogs[0].Filter.split(QStringLiteral(";;")).value(1),
                 QStringLiteral("CSV pro Excel – středníky, desetinné čárky (*.csv *.CSV)"));
        const std::string expected =
            SjtskRows(MixedPoints, SystemOf(static_cast<TypedPoint::System>(system)), ztm, excel);
        QCOMPARE(Contents(InFolder("vystup.csv")), expected);
        QVERIFY(Dialogs.Boxes.empty());
        QCOMPARE(Dialogs.Informations.size(), std::size_t{1});
        const QString refused = InFolder("vystup_chyby.txt");
        QCOMPARE(Dialogs.Informations[0].Text,
                 counts + QStringLiteral("\n\nVýstup:\n") + InFolder("vystup.csv") +
                     QStringLiteral("\n\nOdmítnuté řádky:\n") + refused);
        QVERIFY(Contents(refused).starts_with(firstRefused.toStdString()));
    }

    // Qt's own Save dialog opens with the plain rows' filter selected and the Excel CSV's beside
    // it; the filter the user leaves selected is the form the rows take.
    void realSaveDialogsFilterChoosesTheRows_data() {
        QTest::addColumn<int>("filter");
        QTest::addColumn<bool>("excel");
        QTest::newRow("plain CSV") << 0 << false;
        QTest::newRow("CSV for Excel") << 1 << true;
        QTest::newRow("all files") << 2 << false;
    }
    void realSaveDialogsFilterChoosesTheRows() {
        QFETCH(int, filter);
        QFETCH(bool, excel);
        Write(InFolder("body.txt"), MixedPoints);
        Form = std::make_unique<trmap::qt::MainWindow>();
        QVERIFY(ShowActive(*Form));
        Form->Form1.FormDragDrop(InFolder("body.txt").toStdString());
        QStringList filters;
        QString selectedFirst;
        WhenModalOpens([&](QWidget& modal) {
            auto* dialog = qobject_cast<QFileDialog*>(&modal);
            QVERIFY(dialog != nullptr);
            filters = dialog->nameFilters();
            selectedFirst = dialog->selectedNameFilter();
            dialog->selectNameFilter(filters.value(filter));
            EnterFileName(*dialog, InFolder("vystup"));
        });
        Click(*Form->Button1);
        QString outcome;
        WhenModalOpens([&](QWidget& modal) {
            auto* box = qobject_cast<QMessageBox*>(&modal);
            QVERIFY(box != nullptr);
            outcome = box->text();
            QTest::mouseClick(box->buttons().value(0), Qt::LeftButton);
        });
        QTRY_VERIFY_WITH_TIMEOUT(!outcome.isEmpty(), 10000);
        QCOMPARE(filters, (QStringList{"Soubor CSV (*.csv *.CSV)",
                                       "CSV pro Excel – středníky, desetinné čárky (*.csv *.CSV)",
                                       "Všechny soubory (*)"}));
        QCOMPARE(selectedFirst, filters.value(0));
        QVERIFY(outcome.startsWith(QStringLiteral("Převedeno bodů: 4\n")));
        QCOMPARE(Contents(InFolder("vystup.csv")),
                 SjtskRows(MixedPoints, trmap::InputSystem::Wgs84, false, excel));
    }

    // An existing output is added to on Ano and replaced on Ne, as at the export; Storno
    // chooses another name, and cancelling the dialog starts nothing; the input itself is
    // refused as the output.
    void outputFileQuestions() {
        Write(InFolder("body.txt"), "15 50 300\r\n");
        Write(InFolder("kept.csv"), "kept");
        Click(*Form->RadioButton1);
        Dialogs.OpenAnswers = {InFolder("body.txt")};
        Click(*Form->Button2);
        QCOMPARE(Form->Edit15->text(), InFolder("body.txt"));

        Dialogs.FileAnswers = {InFolder("kept.csv")};
        Dialogs.FileAnswer = std::nullopt;
        Dialogs.Answers = {YesNoCancel::Cancel};
        Click(*Form->Button1);
        QCOMPARE(Dialogs.Questions.size(), std::size_t{1});
        QVERIFY(Dialogs.Questions[0].Text.startsWith(QStringLiteral("Soubor již existuje:\n") +
                                                     InFolder("kept.csv")));
        QVERIFY(Dialogs.Questions[0].Text.endsWith(
            QStringLiteral("Přidat převedené body na jeho konec (Ano), nahradit ho (Ne), nebo "
                           "vybrat jiný (Storno)?")));
        QCOMPARE(Dialogs.FileDialogs.size(), std::size_t{2});
        QCOMPARE(Form->Button1->text(), QStringLiteral("VÝPOČET"));
        QCOMPARE(Contents(InFolder("kept.csv")), std::string("kept"));

        Dialogs.FileAnswers = {InFolder("body.txt"), InFolder("new.csv")};
        Click(*Form->Button1);
        WaitUntilConverted();
        QCOMPARE(Dialogs.Boxes.size(), std::size_t{1});
        QVERIFY(Dialogs.Boxes[0].Text.startsWith(
            QStringLiteral("Výstupní soubor nemůže být vstupním souborem")));
        QCOMPARE(Contents(InFolder("body.txt")), std::string("15 50 300\r\n"));
        const std::string rows = Contents(InFolder("new.csv"));
        QVERIFY(rows.size() > 100);

        Dialogs.FileAnswers = {InFolder("kept.csv")};
        Dialogs.Answers = {YesNoCancel::No};
        Click(*Form->Button1);
        WaitUntilConverted();
        QCOMPARE(Contents(InFolder("kept.csv")), rows);

        // Ano: the rows after those the file holds, without a second header.
        Dialogs.FileAnswers = {InFolder("kept.csv")};
        Dialogs.Answers = {YesNoCancel::Yes};
        Click(*Form->Button1);
        WaitUntilConverted();
        QCOMPARE(Contents(InFolder("kept.csv")), rows + rows.substr(rows.find('\n') + 1));
    }

    // A refused lines' list never takes the place of the input, of the output or of a file the
    // window did not write in this run: it becomes "…_chyby(2).txt" and so on; a list the
    // window wrote earlier in the run is replaced.
    void refusedListNeverTakesAnotherFile() {
        Write(InFolder("body_chyby.txt"), "15 50 300\r\nno point\r\n");
        Write(InFolder("body_chyby(2).txt"), "someone's notes");
        Form->Form1.FormDragDrop(InFolder("body_chyby.txt").toStdString());
        for (int run = 0; run < 2; ++run) {
            Dialogs.FileAnswers = {InFolder("body.csv")};
            Dialogs.Answers = {YesNoCancel::No};
            Click(*Form->Button1);
            WaitUntilConverted();
            QCOMPARE(Contents(InFolder("body_chyby.txt")), std::string("15 50 300\r\nno point\r\n"));
            QCOMPARE(Contents(InFolder("body_chyby(2).txt")), std::string("someone's notes"));
            QVERIFY(Contents(InFolder("body_chyby(3).txt")).ends_with(": no point\r\n"));
            QVERIFY(Dialogs.Informations.back().Text.endsWith(InFolder("body_chyby(3).txt")));
        }
        QCOMPARE(QDir(Folder->path()).entryList(QDir::Files).size(), 4);
    }

    // A failure names the file and the system's reason, and the output stays as it was.
    void failureNamesTheFileAndTheReason() {
        Write(InFolder("body.txt"), "15 50 300\r\n");
        Form->Form1.FormDragDrop(InFolder("body.txt").toStdString());
        QFile::remove(InFolder("body.txt"));
        Dialogs.FileAnswers = {InFolder("out.csv")};
        Click(*Form->Button1);
        WaitUntilConverted();
        QCOMPARE(Dialogs.Boxes.size(), std::size_t{1});
        QCOMPARE(Dialogs.Boxes[0].Text,
                 QStringLiteral("Převod souboru\n") + InFolder("body.txt") +
                     QStringLiteral("\ndo souboru\n") + InFolder("out.csv") +
                     QStringLiteral("\nse nezdařil; výstupní soubor zůstal, jak byl.\n\n"
                                    "Soubor nelze otevřít:\n") +
                     InFolder("body.txt") + QStringLiteral("\n\nSoubor nebo složka neexistuje."));
        QVERIFY(!QFileInfo::exists(InFolder("out.csv")));
    }

    // While the file converts, VÝPOČET reads "Zrušit" and the choices rest; pressing it stops
    // the run, removes what it wrote, and tells nothing more.
    void cancellingRemovesTheOutput() {
        std::string many;
        for (int i = 0; i < 300000; ++i) {
            many += "15 50 300\r\n";
        }
        Write(InFolder("many.txt"), many);
        Form->Form1.FormDragDrop(InFolder("many.txt").toStdString());
        Dialogs.FileAnswer = InFolder("many_sjtsk.csv");
        Click(*Form->Button1);
        QCOMPARE(Form->Button1->text(), QStringLiteral("Zrušit"));
        QVERIFY(Form->ProgressBar1->isVisible());
        QVERIFY(!Form->RadioButton7->isEnabled() && !Form->RadioButton8->isEnabled());
        QVERIFY(!Form->Button2->isEnabled());
        Click(*Form->Button1);
        WaitUntilConverted();
        QVERIFY(!QFileInfo::exists(InFolder("many_sjtsk.csv")));
        QVERIFY(Dialogs.Informations.empty() && Dialogs.Boxes.empty());
    }

    // Closing the window while an ETRS89 file converts to the current sheets: the conversion is
    // cancelled and joined before the grids it reads go (the ASan build catches a read after
    // them), and the output that existed stays as it was.
    void closingTheWindowMidConversion() {
        std::string many;
        for (int i = 0; i < 200000; ++i) {
            many += "14.4212 50.0870 290\r\n";
        }
        Write(InFolder("many.txt"), many);
        Write(InFolder("stare.csv"), "earlier\n");
        Click(*Form->RadioButton8);
        Click(*Form->RadioButton10);
        Form->Form1.FormDragDrop(InFolder("many.txt").toStdString());
        Dialogs.FileAnswer = InFolder("stare.csv");
        Dialogs.Answers = {YesNoCancel::No}; // replace it
        Click(*Form->Button1);
        QVERIFY(Form->Form1.Conversion);
        QTRY_VERIFY_WITH_TIMEOUT(Form->Form1.Conversion->Progress() > 0, 30000);
        Form.reset();
        QCOMPARE(Contents(InFolder("stare.csv")), std::string("earlier\n"));
        QCOMPARE(QDir(Folder->path()).entryList(QDir::Files).size(), 2);
    }

    // A file dropped from the file manager selects "Soubor" with that file.
    void droppedFileIsTheInput() {
        Write(InFolder("body.txt"), "15 50 300\r\n");
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(InFolder("body.txt"))});
        QDragEnterEvent enter(QPoint(50, 50), Qt::CopyAction, &data, Qt::LeftButton,
                              Qt::NoModifier);
        QApplication::sendEvent(Form.get(), &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(QPointF(50, 50), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(Form.get(), &drop);
        QVERIFY(Form->RadioButton1->isChecked() && !Form->RadioButton7->isChecked());
        QVERIFY(Form->Panel12->isVisible());
        QCOMPARE(Form->Edit15->text(), InFolder("body.txt"));
    }

    // A file of ETRS89 points, or any file for the current sheets, needs the grids: without them
    // the error box names the folder and nothing is asked or written.
    void missingGridsStopBeforeTheSaveDialog_data() {
        QTest::addColumn<bool>("etrs89");
        QTest::newRow("ETRS89 points") << true;
        QTest::newRow("ZTM sheets") << false;
    }
    void missingGridsStopBeforeTheSaveDialog() {
        QFETCH(bool, etrs89);
        Form->Form1.GridDirectory = Folder->path().toStdString();
        Write(InFolder("body.txt"), "15 50 300\r\n");
        Click(etrs89 ? *Form->RadioButton8 : *Form->RadioButton3);
        Click(etrs89 ? *Form->RadioButton9 : *Form->RadioButton10);
        Form->Form1.FormDragDrop(InFolder("body.txt").toStdString());
        Click(*Form->Button1);
        QCOMPARE(Dialogs.Boxes.size(), std::size_t{1});
        QVERIFY(Dialogs.Boxes[0].Text.contains(Folder->path()));
        QVERIFY(Dialogs.FileDialogs.empty());
        QCOMPARE(Form->Button1->text(), QStringLiteral("VÝPOČET"));
    }
};

int RunFileModeTests(int argc, char** argv) {
    FileModeTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "file_mode_test.moc"
