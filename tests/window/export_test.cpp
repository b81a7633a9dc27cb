// The export button: the file of the run, its header and lines, the save dialog and its ".txt"
// rule, the question about an existing file, the fallback file of a cancelled dialog and its
// Documents folder, the hint that names the file, failures and the decimal comma of the
// regional settings.
#include "form_driver.h"
#include "recording_dialogs.h"

#include "window/qt/main_window.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <clocale>
#include <csignal>
#include <memory>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The tests compare whole files byte for byte, so the CR LF belongs to the constant; chopped(2)
// takes exactly those two bytes off where a row needs a file whose last line has no end.
const QByteArray Header = "ZD, ZS, XJTSK, YJTSK, X_ArcView, Y_ArcView\r\n";
// S-JTSK 15, 50 in Windows-1250: the degree sign is byte 0xB0.
const QByteArray Line1550 = "15\xB0"
                            "00'00.00\",50\xB0"
                            "00'00.00\",1058218.922,703110.915,-703110.915,-1058218.922\r\n";
// The point whose exported row is Line1550. Its height is left empty, and its angles come back
// unchanged in the row because it is typed in S-JTSK.
const TypedPoint Point1550{TypedPoint::Decimal, TypedPoint::Sjtsk, "15", "50", ""};
// Used only for an export that fails, so no expected row stands beside it.
const TypedPoint PointPraha{TypedPoint::Decimal, TypedPoint::Sjtsk, "14.5703980598213159",
                            "49.9924696114957083", ""};

// The tooltip as it is until an export succeeds. After that the window adds a line end and the
// full path of the file, which the tests build as ExportHint + "\n" + path.
const QString ExportHint = QStringLiteral("Výstup do textového souboru");

// The path is the one with its suffix already added: for the typed name "results" the question
// must name "results.txt", the file that would be changed.
QString ExistingFileQuestion(const QString& path) {
    return "Soubor již existuje:\n" + path +
           "\n\nPřidat body na jeho konec (Ano), nahradit ho (Ne), nebo vybrat jiný (Storno)?";
}

// The reasons the window tells in Czech, as at the conversion of a file, whatever the language
// of the system's messages.
const QString NoSuchFile = QStringLiteral("Soubor nebo složka neexistuje.");
// The reason expected for ENOSPC, the error a write to /dev/full gives.
const QString DiskFull = QStringLiteral("Na disku není dost místa.");

// The whole text of the error box, compared exactly: the path on a line of its own, an empty line,
// then the reason.
QString FailureText(const QString& path, const QString& reason) {
    return "Do souboru nelze zapsat:\n" + path + "\n\n" + reason;
}

// A file that cannot be opened gives "<missing>" instead of failing the test, so a data row can
// expect the absence of a file with the same comparison as its bytes. An empty file gives an empty
// array and stays distinct from a missing one. The file is opened without text mode, so CR LF
// arrives unchanged.
QByteArray Contents(const QString& name) {
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly)) {
        return "<missing>";
    }
    return file.readAll();
}

// Replaces what the file held. A QVERIFY that fails here marks the test as failed but returns only
// from this helper, not from the test that called it. The file is closed, and so flushed, when the
// helper returns.
void WriteFile(const QString& name, const QByteArray& bytes) {
    QFile file(name);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// No file of this process may grow beyond `bytes` while it lives, as a full disk stops a write
// partway: a write past the limit fails with EFBIG instead of ending the process.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        // A soft limit above the hard one would be refused by setrlimit, so that case is settled
        // here, before the signal handler or the limit is touched.
        Kept = ::getrlimit(RLIMIT_FSIZE, &Former) == 0 && bytes <= Former.rlim_max;
        if (Kept) {
            // The signal is ignored before the limit is lowered: with the default action in force,
            // the first write past the limit would end the whole test program.
            FormerHandler = std::signal(SIGXFSZ, SIG_IGN);
            rlimit limited = Former;
            // Only the soft limit goes down. A process without privileges may raise it again up to
            // the hard limit, but could not bring back a lowered hard limit.
            limited.rlim_cur = bytes;
            Kept = ::setrlimit(RLIMIT_FSIZE, &limited) == 0;
        }
    }
    ~FileSizeLimit() {
        // Asks whether the handler was replaced, not whether Kept is true: when the last setrlimit
        // of the constructor fails, Kept is false but the signal is already ignored and must still
        // be put back. The limit is lifted before the handler returns, so no write meets the limit
        // with the default action in force.
        if (FormerHandler != SIG_ERR) {
            ::setrlimit(RLIMIT_FSIZE, &Former);
            std::signal(SIGXFSZ, FormerHandler);
        }
    }
    // A copy would restore the limit and the handler at its own end, while the first object still
    // counts on them.
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

    // True only while the lowered limit is in force. A test must look at it and skip when it is
    // false, since its export would then simply succeed.
    bool Kept = false;

private:
    rlimit Former{};
    // SIG_ERR can never be a handler in use, so it marks "not replaced" for the destructor, both
    // before the call of signal and after one that failed.
    void (*FormerHandler)(int) = SIG_ERR;
};

// Gives null for a modal window of another class, such as a message box; the callers check this
// before they use the dialog.
QFileDialog* AsFileDialog(QWidget& modal) {
    return qobject_cast<QFileDialog*>(&modal);
}

} // namespace

// Qt Test runs each private slot as a test, and one with a "_data" partner once for each row of
// it. init and cleanup surround every such run, so each row has its own folder, window and record
// of dialogs. The functions outside the slots section are helpers and are not run as tests.
class ExportTest : public QObject {
    Q_OBJECT

    RecordingDialogs Dialogs;
    // Declared after Dialogs, whose address init hands to the window: members are destroyed in
    // reverse order, so the window goes before the object it points to.
    std::unique_ptr<trmap::qt::MainWindow> Form;
    // Deletes the folder with its contents when it is reset. The files of a test lie in here,
    // including a fallback file written to the working directory.
    std::unique_ptr<QTemporaryDir> Folder;
    // The working directory of the whole program before the first test; cleanup returns to it.
    QString StartFolder;

    // The name is relative to the test's folder and may contain a subfolder, which is not created
    // here.
    QString InFolder(const QString& name) const { return Folder->filePath(name); }

    // Presses the button itself, so a test covers what a click of the user sets off. With a modal
    // dialog the call returns only when the dialog is closed, so the answers have to be set up
    // before it.
    void Export() { Click(*Form->BitBtn2); }

    // The window with the real message boxes and save dialog, for the user to answer.
    void UseRealDialogs() {
        // Replaces the window init made with one that was not given the recording dialogs. A test
        // that calls this has to arrange its answers with WhenModalOpens, and Dialogs records
        // nothing from then on.
        Form = std::make_unique<trmap::qt::MainWindow>();
        QVERIFY(ShowActive(*Form));
    }

private slots:
    void initTestCase() { StartFolder = QDir::currentPath(); }
    // The working directory becomes the test's folder because a cancelled dialog writes
    // kampelot.txt to the working directory; the file then lands where the test can look and is
    // deleted with the folder.
    void init() {
        Folder = std::make_unique<QTemporaryDir>();
        QVERIFY(Folder->isValid());
        QVERIFY(QDir::setCurrent(Folder->path()));
        // Forgets the answers and the recorded boxes of the run before; the counts the tests
        // compare, such as one file dialog, start from zero.
        Dialogs = {};
        Form = std::make_unique<trmap::qt::MainWindow>(&Dialogs);
        QVERIFY(ShowActive(*Form));
    }
    // Runs after failed and skipped tests too, so what a test may leave changed is put back here.
    // The window goes first, and the working directory leaves the temporary folder before that
    // folder is deleted.
    void cleanup() {
        Form.reset();
        // Undoes the Czech default locale of decimalCommaOnScreenFullStopInTheFile, which would
        // otherwise reach the number formats of later tests.
        QLocale::setDefault(QLocale::c());
        QVERIFY(QDir::setCurrent(StartFolder));
        Folder.reset();
    }

    // The line of an ETRS89 point is the one sjtsk --system etrs89 writes for "15 50 300".
    void etrs89PointExportsTheOfficialRoutesLine() {
        Dialogs.FileAnswer = InFolder("official");
        Compute(*Form, {TypedPoint::Decimal, TypedPoint::Etrs89, "15", "50", "300"});
        Export();
        // The angles differ from the typed ones because the row gives them in S-JTSK: 15 becomes
        // 15°00'04.20" and 50 becomes 50°00'02.71". The last two columns are the plane coordinates
        // swapped and negated: X 1058147.297 and Y 703011.902 give -703011.902, then -1058147.297.
        // The literals break after \xB0 because a hex escape takes in every hex digit that follows
        // it, here the "00" of the minutes.
        QCOMPARE(Contents(InFolder("official.txt")), Header + "15\xB0"
                                                              "00'04.20\",50\xB0"
                                                              "00'02.71\",1058147.297,703011.902,"
                                                              "-703011.902,-1058147.297\r\n");
    }

    void firstExportAsksCreatesAndLaterOnesAppend() {
        Dialogs.FileAnswer = InFolder("results");
        Compute(*Form, Point1550);
        QCOMPARE(Form->BitBtn2->toolTip(), ExportHint);
        Export();
        // The file does not exist yet, so there is nothing to ask about; the question belongs to
        // existing files alone.
        QVERIFY(Dialogs.Questions.empty());
        QCOMPARE(Form->BitBtn2->toolTip(), ExportHint + "\n" + InFolder("results.txt"));
        QCOMPARE(Dialogs.FileDialogs.size(), std::size_t{1});
        QCOMPARE(Dialogs.FileDialogs[0].Title, QStringLiteral("Výstupní textový soubor"));
        QCOMPARE(Dialogs.FileDialogs[0].Filter, QStringLiteral("Textový soubor (*.txt *.TXT)"));
        QCOMPARE(Dialogs.FileDialogs[0].DefaultSuffix, QStringLiteral("txt"));
        QVERIFY(Dialogs.Boxes.empty());
        QVERIFY(Form->Form1.ExportStarted);
        // A point is exported once: success disables the button, and the next computation enables
        // it again. After a failure it stays enabled, which the failure tests check.
        QVERIFY(!Form->BitBtn2->isEnabled());
        QCOMPARE(Contents(InFolder("results.txt")), Header + Line1550);

        // Entry texts changed after the computation do not reach the file; the output does.
        TypeInto(*Form->Edit11, QStringLiteral("16"));
        Compute(*Form, Point1550);
        Export();
        // Still one dialog: the name chosen first holds for the whole run, and the second row goes
        // under the same header.
        QCOMPARE(Dialogs.FileDialogs.size(), std::size_t{1});
        QCOMPARE(Contents(InFolder("results.txt")), Header + Line1550 + Line1550);
    }

    // Typed into the real dialog: the name that is written is the one the dialog returns, and
    // the stand-in dialog of the other tests returns the same.
    void typedNameGetsTxtWithoutASuffixOfItsOwn_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("written");
        QTest::newRow("bare name") << "results"
                                   << "results.txt";
        QTest::newRow("own suffix") << "results.csv"
                                    << "results.csv";
        QTest::newRow("capital suffix") << "RESULTS.TXT"
                                        << "RESULTS.TXT";
        // Only a full stop in the last part of the path makes a suffix. The one in "out.d" does
        // not count, so ".txt" is still added to "results".
        QTest::newRow("full stop in a folder") << "out.d/results"
                                               << "out.d/results.txt";
    }
    void typedNameGetsTxtWithoutASuffixOfItsOwn() {
        QFETCH(QString, typed);
        QFETCH(QString, written);
        // Only the last row writes into this folder, but it must exist before the export, which
        // does not create folders.
        QVERIFY(QDir(Folder->path()).mkdir("out.d"));
        UseRealDialogs();
        // Filled while the dialog is open and compared after Export, because a check that fails
        // inside the lambda leaves only the lambda and not the test.
        QString title, filter;
        WhenModalOpens([&](QWidget& modal) {
            QFileDialog* dialog = AsFileDialog(modal);
            QVERIFY(dialog != nullptr);
            title = dialog->windowTitle();
            filter = dialog->nameFilters().join(QLatin1Char('|'));
            EnterFileName(*dialog, InFolder(typed));
        });
        Compute(*Form, Point1550);
        Export();
        QCOMPARE(title, QStringLiteral("Výstupní textový soubor"));
        QCOMPARE(filter, QStringLiteral("Textový soubor (*.txt *.TXT)"));
        // Compared as QFileInfo, which asks whether both paths mean the same file and not whether
        // they are spelled alike.
        QCOMPARE(QFileInfo(QString::fromStdString(Form->Form1.ExportFile.Name())),
                 QFileInfo(InFolder(written)));
        QCOMPARE(Contents(InFolder(written)), Header + Line1550);
        // The same rule applied by the function instead of the real dialog; this ties the two
        // together for each typed name.
        QCOMPARE(WithDefaultSuffix(InFolder(typed), QStringLiteral("txt")), InFolder(written));
    }

    // An existing file is emptied only when the user says so: "Ano" adds the points after its
    // last line (on a line of their own, under a header only where the file does not begin with
    // one), "Ne" replaces it, "Storno" goes back to the dialog, here to choose another file.
    void existingFileIsAddedToOrReplacedAsTheUserSays_data() {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QByteArray>("after");
        // What "other.txt" holds after the first export. It is created only when the user goes
        // back to the dialog, and is "<missing>" in the other rows.
        QTest::addColumn<QByteArray>("other");
        const QByteArray none = "<missing>";
        const QByteArray earlier = Header + Line1550;
        QTest::newRow("add to the exports of an earlier run")
            << earlier << int(YesNoCancel::Yes) << earlier + Line1550 << none;
        // The file ends in the middle of a line. The export supplies the missing CR LF first, so
        // the result equals that of the complete file.
        QTest::newRow("add, the last line without its end")
            << earlier.chopped(2) << int(YesNoCancel::Yes) << earlier + Line1550 << none;
        QTest::newRow("add to the header alone") << Header << int(YesNoCancel::Yes) << earlier << none;
        // "notes" is neither a header nor a finished line, so the export writes a line end, then
        // the header, then the row.
        QTest::newRow("add to notes") << QByteArray("notes") << int(YesNoCancel::Yes)
                                      << "notes\r\n" + Header + Line1550 << none;
        // An empty file needs no line end before the header; one would leave an empty first line.
        QTest::newRow("add to an empty file") << QByteArray("") << int(YesNoCancel::Yes) << earlier
                                              << none;
        QTest::newRow("replace") << earlier + Line1550 << int(YesNoCancel::No) << earlier << none;
        // Storno leaves results.txt untouched, and the second answer, other.txt, becomes the file
        // of the run with a header and one row.
        QTest::newRow("back to the dialog, another file")
            << earlier << int(YesNoCancel::Cancel) << earlier << earlier;
    }
    void existingFileIsAddedToOrReplacedAsTheUserSays() {
        QFETCH(QByteArray, before);
        QFETCH(int, answer);
        QFETCH(QByteArray, after);
        QFETCH(QByteArray, other);
        WriteFile(InFolder("results.txt"), before);
        // Taken in turn, one for each opening of the dialog. The second is used only by the row
        // that answers Storno.
        Dialogs.FileAnswers = {InFolder("results"), InFolder("other")};
        Dialogs.Answers = {YesNoCancel(answer)};
        Compute(*Form, Point1550);
        Export();
        // Storno is the one answer that opens the dialog again, so it decides the count of dialogs
        // and which file the rest of the test looks at.
        const bool again = YesNoCancel(answer) == YesNoCancel::Cancel;
        QCOMPARE(Dialogs.FileDialogs.size(), std::size_t{again ? 2u : 1u});
        QCOMPARE(Dialogs.Questions.size(), std::size_t{1});
        QCOMPARE(Dialogs.Questions[0].Caption, QStringLiteral("Výstupní textový soubor"));
        QCOMPARE(Dialogs.Questions[0].Text, ExistingFileQuestion(InFolder("results.txt")));
        QVERIFY(Dialogs.Boxes.empty());
        QCOMPARE(Contents(InFolder("results.txt")), after);
        QCOMPARE(Contents(InFolder("other.txt")), other);
        QCOMPARE(Form->BitBtn2->toolTip(),
                 ExportHint + "\n" + InFolder(again ? "other.txt" : "results.txt"));

        // The later exports of the run add to the file without asking.
        Compute(*Form, Point1550);
        Export();
        QCOMPARE(Dialogs.Questions.size(), std::size_t{1});
        // Also after "Ne" the second export adds its row: the answer to replace the file holds for
        // the first export and does not empty it again.
        QCOMPARE(Contents(InFolder(again ? "other.txt" : "results.txt")),
                 (again ? other : after) + Line1550);
    }

    // The real message box, over the real dialog: its Czech text and buttons, each answer; after
    // "Storno" the dialog opens again, where the user gives up.
    void typedNameOfAnExistingFileAsksWhatToDo_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QByteArray>("after");
        // After Storno the second dialog is given up too, and a cancelled dialog leads to the
        // fallback file. Only that row expects kampelot.txt.
        QTest::addColumn<QByteArray>("kampelot");
        const QByteArray old = "old content\r\n";
        // "old content" does not begin with the header, so adding to the file puts a header
        // between the old line and the new row.
        QTest::newRow("Ano") << "&Ano" << old + Header + Line1550 << QByteArray("<missing>");
        QTest::newRow("Ne") << "&Ne" << Header + Line1550 << QByteArray("<missing>");
        QTest::newRow("Storno") << "Storno" << old << Header + Line1550;
    }
    void typedNameOfAnExistingFileAsksWhatToDo() {
        QFETCH(QString, button);
        QFETCH(QByteArray, after);
        QFETCH(QByteArray, kampelot);
        WriteFile(InFolder("results.txt"), "old content\r\n");
        UseRealDialogs();
        QString question, caption;
        QStringList buttons;
        int dialogs = 0;
        // The handlers are nested in the order the windows open: file dialog, message box, and
        // after Storno the file dialog again. Each is registered just before the action that opens
        // its window, because that action does not return until the window is closed.
        WhenModalOpens([&](QWidget& modal) {
            QFileDialog* dialog = AsFileDialog(modal);
            QVERIFY(dialog != nullptr);
            ++dialogs;
            WhenModalOpens([&](QWidget& asked) {
                auto* box = qobject_cast<QMessageBox*>(&asked);
                QVERIFY(box != nullptr);
                question = box->text();
                caption = box->windowTitle();
                QAbstractButton* chosen = nullptr;
                for (QAbstractButton* each : box->buttons()) {
                    buttons << each->text();
                    if (each->text() == button) {
                        chosen = each;
                    }
                }
                QVERIFY(chosen != nullptr);
                // Has to stand before the click on the button: the click opens the second dialog,
                // and nobody would be there to close it.
                if (button == "Storno") {
                    WhenModalOpens([&](QWidget& again) {
                        QVERIFY(AsFileDialog(again) != nullptr);
                        ++dialogs;
                        QTest::keyClick(&again, Qt::Key_Escape);
                    });
                }
                QTest::mouseClick(chosen, Qt::LeftButton);
            });
            EnterFileName(*dialog, InFolder("results"));
        });
        Compute(*Form, Point1550);
        Export();
        QCOMPARE(caption, QStringLiteral("Výstupní textový soubor"));
        QCOMPARE(question, ExistingFileQuestion(InFolder("results.txt")));
        // The order of the buttons depends on the layout of the platform, so they are compared
        // sorted. The "&" marks the key of a button and sorts before the letters.
        buttons.sort();
        QCOMPARE(buttons, (QStringList{"&Ano", "&Ne", "Storno"}));
        QCOMPARE(dialogs, button == "Storno" ? 2 : 1);
        QCOMPARE(Contents(InFolder("results.txt")), after);
        QCOMPARE(Contents(InFolder("kampelot.txt")), kampelot);
        // The typed name had no suffix; the export must not leave a second file under that bare
        // name.
        QVERIFY(!QFile::exists(InFolder("results")));
    }

    // Qt's own texts in the dialog are Czech, as the window's are.
    void saveDialogSpeaksCzech() {
        UseRealDialogs();
        QStringList buttons, labels;
        WhenModalOpens([&](QWidget& modal) {
            QFileDialog* dialog = AsFileDialog(modal);
            QVERIFY(dialog != nullptr);
            for (const QAbstractButton* button :
                 dialog->findChild<QDialogButtonBox*>()->buttons()) {
                buttons << button->text();
            }
            // These are the object names Qt gives the labels of its own file dialog, so the test
            // needs that dialog and not one drawn by the desktop.
            for (const char* name : {"lookInLabel", "fileNameLabel", "fileTypeLabel"}) {
                labels << dialog->findChild<QLabel*>(QString::fromLatin1(name))->text();
            }
            // Ends the dialog so that Export can return. The point then goes to the fallback file
            // in the test's folder, which this test does not look at.
            QTest::keyClick(dialog, Qt::Key_Escape);
        });
        Compute(*Form, Point1550);
        Export();
        QCOMPARE(buttons, (QStringList{"&Uložit", "Zrušit"}));
        QCOMPARE(labels, (QStringList{"Hledat v:", "Název &souboru:", "Soubory typu:"}));
    }

    // The fallback file is never emptied; the rows of a run start on a line of their own, under
    // a header of their own unless the file begins with one.
    void cancelledDialogUsesKampelot_data() {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QByteArray>("after");
        // QByteArray() is null and means that no file is made; QByteArray("") in the next row is
        // empty but not null and makes a file of zero bytes.
        QTest::newRow("no file") << QByteArray() << Header + Line1550;
        QTest::newRow("empty file") << QByteArray("") << Header + Line1550;
        QTest::newRow("exports of an earlier run")
            << Header + Line1550 << Header + Line1550 + Line1550;
        QTest::newRow("exports whose last line has no end")
            << Header + Line1550.chopped(2) << Header + Line1550 + Line1550;
        // The header counts as present without its line end. The export adds only CR LF and the
        // row, not a second header.
        QTest::newRow("only the header, without its end") << Header.chopped(2) << Header + Line1550;
        QTest::newRow("notes") << QByteArray("notes\r\n")
                               << QByteArray("notes\r\n") + Header + Line1550;
        QTest::newRow("notes whose last line has no end")
            << QByteArray("notes") << QByteArray("notes\r\n") + Header + Line1550;
        // A lone LF counts as the end of a line, so no CR LF is added after it, and the LF already
        // there is not rewritten.
        QTest::newRow("notes with LF line ends")
            << QByteArray("notes\n") << QByteArray("notes\n") + Header + Line1550;
        // What counts is how the file begins, not its last line: with the header at the top, the
        // row goes under the notes without another header.
        QTest::newRow("notes under the header")
            << Header + "notes" << Header + "notes\r\n" + Line1550;
    }
    void cancelledDialogUsesKampelot() {
        QFETCH(QByteArray, before);
        QFETCH(QByteArray, after);
        if (!before.isNull()) {
            WriteFile(InFolder("kampelot.txt"), before);
        }
        // No value stands for a dialog the user cancelled.
        Dialogs.FileAnswer = std::nullopt;
        Compute(*Form, Point1550);
        Export();
        QCOMPARE(Dialogs.FileDialogs.size(), std::size_t{1});
        QVERIFY(Dialogs.Boxes.empty());
        QVERIFY(Dialogs.Questions.empty());
        QVERIFY(Form->Form1.ExportStarted);
        QCOMPARE(Contents(InFolder("kampelot.txt")), after);
        QCOMPARE(Form->BitBtn2->toolTip(), ExportHint + "\n" + InFolder("kampelot.txt"));
    }

    // Where the working directory cannot be written (a program started from the Start menu runs
    // in its install folder), the fallback file goes to the Documents folder, which the hint
    // names; where that cannot be written either, the error names the file there.
    void cancelledDialogInAFolderThatCannotBeWrittenUsesDocuments_data() {
        QTest::addColumn<bool>("readOnly"); // else removed
        // When false, the folder is still named as Documents but never made, so the fallback has
        // nowhere to go.
        QTest::addColumn<bool>("documentsWritable");
        QTest::newRow("read-only folder") << true << true;
        QTest::newRow("removed folder") << false << true;
        QTest::newRow("removed folder, no Documents folder") << false << false;
    }
    void cancelledDialogInAFolderThatCannotBeWrittenUsesDocuments() {
        QFETCH(bool, readOnly);
        QFETCH(bool, documentsWritable);
        // The permission bits do not stop root, so the export would succeed in the working
        // directory.
        if (readOnly && ::geteuid() == 0) {
            QSKIP("root writes into a read-only folder");
        }
        const QString documents = InFolder("Dokumenty");
        if (documentsWritable) {
            QVERIFY(QDir(Folder->path()).mkdir("Dokumenty"));
        }
        Dialogs.Documents = documents;
        const QString start = InFolder("start");
        QVERIFY(QDir(Folder->path()).mkdir("start"));
        // The program has to be inside the folder before it is closed to writing or removed. Linux
        // allows the removal of a working directory; the process then stands in a folder where no
        // file can be created.
        QVERIFY(QDir::setCurrent(start));
        if (readOnly) {
            QVERIFY(::chmod(QFile::encodeName(start).constData(), 0555) == 0);
        } else {
            QVERIFY(QDir(Folder->path()).rmdir("start"));
        }
        Dialogs.FileAnswer = std::nullopt;
        Compute(*Form, Point1550);
        Export();
        // Leaves the folder before the checks, since a check that fails ends the test at once; the
        // permissions are put back here for the same reason.
        QVERIFY(QDir::setCurrent(Folder->path()));
        ::chmod(QFile::encodeName(start).constData(), 0755);
        QVERIFY(!QFile::exists(start + "/kampelot.txt"));
        if (documentsWritable) {
            QVERIFY(Dialogs.Boxes.empty());
            QCOMPARE(Contents(documents + "/kampelot.txt"), Header + Line1550);
            QCOMPARE(Form->BitBtn2->toolTip(), ExportHint + "\n" + documents + "/kampelot.txt");
            QVERIFY(Form->Form1.ExportStarted);
        } else {
            QCOMPARE(Dialogs.Boxes.size(), std::size_t{1});
            // The error names the last place tried, the one in Documents, and not the working
            // directory that failed first.
            QCOMPARE(Dialogs.Boxes[0].Text, FailureText(documents + "/kampelot.txt", NoSuchFile));
            // The hint names a file only once something was written to it.
            QCOMPARE(Form->BitBtn2->toolTip(), ExportHint);
            QVERIFY(!Form->Form1.ExportStarted);
        }
    }

    // After the first export the file still begins with "notes", so a look at its beginning alone
    // would add a header before every row. The second export of the run adds only its row.
    void fallbackGetsTheHeaderOnceARun() {
        WriteFile(InFolder("kampelot.txt"), "notes");
        Dialogs.FileAnswer = std::nullopt;
        Compute(*Form, Point1550);
        Export();
        Compute(*Form, Point1550);
        Export();
        QVERIFY(Dialogs.Boxes.empty());
        QCOMPARE(Contents(InFolder("kampelot.txt")), "notes\r\n" + Header + Line1550 + Line1550);
    }

    // The run keeps its file name, so no dialog opens, but the new file needs its header again
    // although the run wrote one before.
    void fileDeletedBetweenExportsStartsAgainWithTheHeader() {
        Dialogs.FileAnswer = InFolder("results.txt");
        Compute(*Form, Point1550);
        Export();
        QVERIFY(QFile::remove(InFolder("results.txt")));
        Compute(*Form, Point1550);
        Export();
        QVERIFY(Dialogs.Boxes.empty());
        QCOMPARE(Dialogs.FileDialogs.size(), std::size_t{1});
        QCOMPARE(Contents(InFolder("results.txt")), Header + Line1550);
    }

    // The folder "missing" is never made, so not even the header can be written. The run then has
    // no file: the hint stays bare, ExportStarted stays false, and the next click opens the dialog
    // again.
    void failureBeforeTheHeaderAsksAgain() {
        Dialogs.FileAnswer = InFolder("missing/results.txt");
        Compute(*Form, Point1550);
        Export();
        QCOMPARE(Dialogs.Boxes.size(), std::size_t{1});
        QCOMPARE(Dialogs.Boxes[0].Caption, QStringLiteral("DIRUDEVIVUDA"));
        QCOMPARE(Dialogs.Boxes[0].Text, FailureText(InFolder("missing/results.txt"), NoSuchFile));
        QCOMPARE(Form->BitBtn2->toolTip(), ExportHint);
        QVERIFY(!Form->Form1.ExportStarted);
        QVERIFY(Form->BitBtn2->isEnabled());

        Dialogs.FileAnswer = InFolder("results.txt");
        // No new computation in between: the point of the failed export is still held and can be
        // written to another file.
        Export();
        QCOMPARE(Dialogs.FileDialogs.size(), std::size_t{2});
        QCOMPARE(Dialogs.Boxes.size(), std::size_t{1});
        QCOMPARE(Contents(InFolder("results.txt")), Header + Line1550);
        QVERIFY(!Form->BitBtn2->isEnabled());
    }

    // The first export succeeds, then the folder is removed. The run has started and keeps its
    // file, so the failure opens no second dialog. The button stays enabled, and the point can be
    // exported once the folder is back.
    void failureAfterTheHeaderLosesOnlyTheLine() {
        QVERIFY(QDir(Folder->path()).mkdir("out"));
        Dialogs.FileAnswer = InFolder("out/results.txt");
        Compute(*Form, Point1550);
        Export();
        QVERIFY(QDir(InFolder("out")).removeRecursively());

        Compute(*Form, PointPraha);
        Export();
        QCOMPARE(Dialogs.Boxes.size(), std::size_t{1});
        QCOMPARE(Dialogs.Boxes[0].Caption, QStringLiteral("DIRUDEVIVUDA"));
        QCOMPARE(Dialogs.Boxes[0].Text, FailureText(InFolder("out/results.txt"), NoSuchFile));
        QVERIFY(Form->Form1.ExportStarted);
        QVERIFY(Form->BitBtn2->isEnabled());
        QCOMPARE(Dialogs.FileDialogs.size(), std::size_t{1});
    }

    // A write that stops partway, as on a full disk, leaves the file as it was and tells the
    // system's reason; the next export starts on a line of its own.
    void failedWriteLeavesTheFileAsItWas() {
        Dialogs.FileAnswer = InFolder("results.txt");
        Compute(*Form, Point1550);
        Export();
        const QByteArray before = Header + Line1550;
        Compute(*Form, Point1550);
        {
            // The file has 119 bytes, the header's 44 and the row's 75. Half a row more sets the
            // limit at 156, while the second row would need 194. So 37 bytes of it still fit
            // before the write fails, and the export has to take them away again for the file to
            // equal `before`.
            const FileSizeLimit halfALineMore(
                static_cast<rlim_t>(before.size() + Line1550.size() / 2));
            if (!halfALineMore.Kept) {
                QSKIP("the file size limit cannot be set");
            }
            // Inside the braces, so that the limit ends with them and does not reach the second
            // attempt below.
            Export();
        }
        QCOMPARE(Dialogs.Boxes.size(), std::size_t{1});
        QCOMPARE(Dialogs.Boxes[0].Caption, QStringLiteral("DIRUDEVIVUDA"));
        QCOMPARE(Dialogs.Boxes[0].Text, FailureText(InFolder("results.txt"), QStringLiteral("Soubor je příliš velký.")));
        QVERIFY(Form->BitBtn2->isEnabled());
        QCOMPARE(Contents(InFolder("results.txt")), before);

        // The same point again, without a new computation. Leftover bytes of the failed write
        // would show here as a broken line before the row.
        Export();
        QCOMPARE(Dialogs.Boxes.size(), std::size_t{1});
        QCOMPARE(Contents(InFolder("results.txt")), before + Line1550);
    }

    // A name that leads to a device whose every write fails with "no space".
    void fullDeviceTellsTheSystemsReason() {
        if (::access("/dev/full", W_OK) != 0) {
            QSKIP("no writable /dev/full");
        }
        QVERIFY(QFile::link(QStringLiteral("/dev/full"), InFolder("full.txt")));
        Dialogs.FileAnswer = InFolder("full.txt");
        Compute(*Form, Point1550);
        Export();
        QCOMPARE(Dialogs.Boxes.size(), std::size_t{1});
        QCOMPARE(Dialogs.Boxes[0].Text, FailureText(InFolder("full.txt"), DiskFull));
        // Opening the device succeeds and only the write fails. The header never got out, so the
        // run counts as not started.
        QVERIFY(!Form->Form1.ExportStarted);
        QVERIFY(Form->BitBtn2->isEnabled());
    }

    // The box names the file and tells the reason in the window's Czech words, those the
    // conversion of a file has for the same error; the export is not started.
    void failureNamesTheFileAndTheCzechReason_data() {
        QTest::addColumn<QString>("file"); // in the test's folder, as the dialog returns it
        QTest::addColumn<QString>("reason");
        if (::geteuid() != 0) {
            QTest::newRow("read-only folder") << "ro/results.txt"
                                              << QStringLiteral("Přístup byl odepřen.");
        }
        QTest::newRow("a folder, replaced") << "folder.txt"
                                            << QStringLiteral("Je to složka, ne soubor.");
        // The name has 304 characters, more than the 255 bytes that common Linux file systems
        // allow.
        QTest::newRow("name too long") << QString(300, QLatin1Char('n')) + ".txt"
                                       << QStringLiteral("Název souboru je příliš dlouhý.");
    }
    void failureNamesTheFileAndTheCzechReason() {
        QFETCH(QString, file);
        QFETCH(QString, reason);
        // Made for every row, though each row uses at most one of them. "folder.txt" is a folder
        // with the name of a text file.
        QVERIFY(QDir(Folder->path()).mkdir("ro") && QDir(Folder->path()).mkdir("folder.txt"));
        QVERIFY(::chmod(QFile::encodeName(InFolder("ro")).constData(), 0555) == 0);
        Dialogs.FileAnswer = InFolder(file);
        Compute(*Form, Point1550);
        Export();
        ::chmod(QFile::encodeName(InFolder("ro")).constData(), 0755);
        QCOMPARE(Dialogs.Boxes.size(), std::size_t{1});
        QCOMPARE(Dialogs.Boxes[0].Caption, QStringLiteral("DIRUDEVIVUDA"));
        QCOMPARE(Dialogs.Boxes[0].Text, FailureText(InFolder(file), reason));
        // Holds for a file that was never created as well as for "folder.txt", which has to remain
        // a folder.
        QVERIFY(!QFileInfo(InFolder(file)).isFile());
        QVERIFY(!Form->Form1.ExportStarted);
        QVERIFY(Form->BitBtn2->isEnabled());
    }

    // The window's Czech words whatever the language of the system's messages; where it has
    // none, the system's text in that language: Czech for a Czech user.
    void failureTellsTheReasonInCzech_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("reason");
        QTest::newRow("missing folder") << "missing/results.txt" << NoSuchFile;
        // The window has no words of its own for this error, so the text is the system's and
        // depends on the locale set in the test.
        QTest::newRow("links in a loop")
            << "loop/results.txt" << QStringLiteral("Příliš mnoho úrovní symbolických odkazů");
    }
    void failureTellsTheReasonInCzech() {
        QFETCH(QString, file);
        QFETCH(QString, reason);
        // The link points to itself, so every path through it fails with ELOOP.
        QVERIFY(QFile::link(InFolder("loop"), InFolder("loop")));
        // Copied to a string because the next call of setlocale may overwrite the text the pointer
        // leads to.
        const std::string former = std::setlocale(LC_MESSAGES, nullptr);
        if (std::setlocale(LC_MESSAGES, "cs_CZ.UTF-8") == nullptr) {
            QSKIP("no cs_CZ.UTF-8 locale (tools/setup makes it)");
        }
        Dialogs.FileAnswer = InFolder(file);
        Compute(*Form, Point1550);
        Export();
        // Before the checks, since a failed one would leave the test with the Czech messages still
        // set for the whole program.
        std::setlocale(LC_MESSAGES, former.c_str());
        QCOMPARE(Dialogs.Boxes.size(), std::size_t{1});
        QCOMPARE(Dialogs.Boxes[0].Text, FailureText(InFolder(file), reason));
    }

    // Not the format switch, the next control in the tab order, where an arrow key would
    // change the format: the first field of the next point.
    void exportLeavesTheFocusOnTheFirstEntryField_data() {
        QTest::addColumn<TypedPoint>("point");
        QTest::addColumn<QString>("field");
        // The same point in two formats, so both rows end in the same file contents; the format
        // only decides which field is the first.
        QTest::newRow("degrees, minutes, seconds")
            << TypedPoint{TypedPoint::Dms, TypedPoint::Sjtsk, "15 0 0", "50 0 0", ""} << "Edit1";
        QTest::newRow("decimal") << Point1550 << "Edit11";
    }
    void exportLeavesTheFocusOnTheFirstEntryField() {
        QFETCH(TypedPoint, point);
        QFETCH(QString, field);
        Dialogs.FileAnswer = InFolder("results.txt");
        // Twice, because the first export passes through the file dialog and the second does not;
        // the focus has to end in the same field on both ways.
        for (int exportNumber = 0; exportNumber < 2; ++exportNumber) {
            Compute(*Form, point);
            Export();
            QCOMPARE(QApplication::focusWidget()->objectName(), field);
        }
        QCOMPARE(Contents(InFolder("results.txt")), Header + Line1550 + Line1550);
    }

    void messageThreeKeepsThePointToExport() {
        Dialogs.FileAnswer = InFolder("results.txt");
        Compute(*Form, Point1550);
        // This point is refused with a box. The earlier result stays the one to export, so the
        // file gets the row of Point1550.
        Compute(*Form, {TypedPoint::Decimal, TypedPoint::Sjtsk, "12", "48.5", ""});
        QCOMPARE(Dialogs.Boxes.size(), std::size_t{1});
        Export();
        QCOMPARE(Contents(InFolder("results.txt")), Header + Line1550);
    }

    void decimalCommaOnScreenFullStopInTheFile() {
        // Set after init has made the window: the fields have to follow the locale in force at the
        // computation.
        QLocale::setDefault(QLocale(QLocale::Czech, QLocale::Czechia));
        Dialogs.FileAnswer = InFolder("results.txt");
        Compute(*Form, Point1550);
        // The field is padded on the left to 20 characters: ten spaces and ten characters here,
        // nine and eleven in Edit5. The comma comes from the Czech locale, while the same number
        // stands in the file as 703110.915.
        QCOMPARE(Form->Edit4->text(), QStringLiteral("          703110,915"));
        QCOMPARE(Form->Edit5->text(), QStringLiteral("         1058218,922"));
        Export();
        QCOMPARE(Contents(InFolder("results.txt")), Header + Line1550);
    }
};

// For a program that runs several test classes in turn; the result is 0 when every test passed.
int RunExportTests(int argc, char** argv) {
    ExportTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "export_test.moc"
