// The entry beside typing: S-JTSK Y, X as input against sjtsk --system yx --full --etrs89, a
// point pasted from the clipboard's text, the point shown copied to it, a sheet by its name, and
// the line that names the route and its accuracy.
#include "form_driver.h"
#include "recording_dialogs.h"

#include "batch/batch.h"
#include "window/qt/control_state.h"
#include "window/qt/main_window.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QHelpEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>

#include <memory>
#include <sstream>

namespace {

// The background expected of the height field when the point was given no height.
const QRgb Grey = qRgb(200, 200, 200);

// Loaded on the first call and kept until the program ends, so the rows and the file test read the
// grids from disk once and can hold the reference freely.
const geodesy::OfficialGrids& Grids() {
    static const geodesy::OfficialGrids grids = geodesy::LoadOfficialGrids(DIRU_TEST_GRID_DIR);
    return grids;
}

// The row sjtsk --system yx --full --etrs89 writes for "Y X [H]", split at its commas; with
// `windows` the row's bytes as --windows writes them (Windows-1250, CR LF).
QByteArray SjtskRow(const QString& y, const QString& x, const QString& height, bool windows) {
    batch::BatchOptions options;
    options.System = trmap::InputSystem::PlaneYx;
    options.Full = true;
    options.Etrs89 = true;
    // The flag is the only difference between the two forms of a row: the figures are compared
    // with the plain text, the export with the bytes.
    options.Windows = windows;
    options.Jobs = 1;
    // An empty height leaves just a trailing blank, as in "742820.46 1043063.65 ", so the line has
    // two fields and not three.
    std::istringstream in((y + ' ' + x + ' ' + height).toStdString());
    std::ostringstream out, err;
    batch::ConvertStream(in, out, err, options, &Grids());
    const QByteArray text = QByteArray::fromStdString(out.str());
    // Element 0 is the header and element 1 the point. A refused point has no row, and value(1) is
    // then empty instead of out of range, which planePointRefusals relies on. The split is at LF
    // alone, so a Windows row keeps its CR at the end.
    return text.split('\n').value(1);
}

// The plain form is asked for, so no CR clings to the last field and the texts compare directly.
// Later tests address the columns by index, counted from 0.
QStringList SjtskFields(const QString& y, const QString& x, const QString& height) {
    return QString::fromUtf8(SjtskRow(y, x, height, false)).split(QLatin1Char(','));
}

// The field texts of the entry a test looks at after a paste.
struct Entry {
    QString Format; // "dms" or "decimal"
    QString System; // "wgs84", "etrs89" or "yx"
    QStringList Fields;
};

// Reads the entry back from the radio buttons and the fields that go with them. It tells apart
// just the systems a paste can end in: with RadioButton4 or RadioButton5 checked it would answer
// "wgs84", so tests that expect those look at the buttons themselves.
Entry EntryOf(const trmap::qt::MainWindow& form) {
    Entry entry;
    entry.Format = form.RadioButton7->isChecked() ? "dms" : "decimal";
    entry.System = form.RadioButton11->isChecked() ? "yx"
                   : form.RadioButton8->isChecked() ? "etrs89"
                                                     : "wgs84";
    // The system is asked before the format, because a plane point stands in Edit19 and Edit20
    // whichever angle format is checked.
    if (entry.System == "yx") {
        entry.Fields = {form.Edit19->text(), form.Edit20->text()};
    } else if (entry.Format == "dms") {
        entry.Fields = {form.Edit1->text(), form.Edit2->text(), form.Edit3->text(),
                        form.Edit8->text(), form.Edit9->text(), form.Edit10->text()};
    } else {
        entry.Fields = {form.Edit11->text(), form.Edit12->text()};
    }
    return entry;
}

// Enters a plane point and computes it. The system comes first, since Edit19 and Edit20 are on
// show only while it is chosen. The height is typed even when empty: TypeInto then clears what an
// earlier point left in Edit13, so a second call in the same test does not inherit its height.
void TypePlanePoint(trmap::qt::MainWindow& form, const QString& y, const QString& x,
                    const QString& height) {
    Click(*form.RadioButton11);
    TypeInto(*form.Edit19, y);
    TypeInto(*form.Edit20, x);
    TypeInto(*form.Edit13, height);
    Click(*form.Button1);
}

} // namespace

// Each slot runs once per data row, and init gives every run a new window and an emptied recorder.
// Questions, messages, file names and the clipboard go through Dialogs, where a test sets the
// answers beforehand and reads what the window said afterwards. The expected values come from
// batch::ConvertStream where a whole row or file is compared, and from literals elsewhere.
class PointEntryTest : public QObject {
    Q_OBJECT

    RecordingDialogs Dialogs;
    // Holds a pointer to Dialogs, so it must go first; cleanup sees to that after each run, and
    // the order of the two members does so at the end.
    std::unique_ptr<trmap::qt::MainWindow> Form;

    // The texts of the result fields and of the three result lists in one list, so that a test can
    // take it before a refused entry and compare it whole afterwards. ListBox13, which the search
    // for a sheet fills, is not in it and is compared on its own.
    QStringList OutputTexts() const {
        QStringList texts{Form->Edit4->text(),  Form->Edit5->text(),  Form->Edit6->text(),
                          Form->Edit7->text(),  Form->Edit14->text(), Form->Edit16->text(),
                          Form->Edit17->text(), Form->Edit18->text()};
        texts << Lines(*Form->ListBox10) << Lines(*Form->ListBox11) << Lines(*Form->ListBox12);
        return texts;
    }

private slots:
    // The recorder is emptied before the window that uses it is built. Tests can therefore count
    // boxes from zero, as with the size of 1 after a refusal.
    void init() {
        Dialogs = {};
        Form = std::make_unique<trmap::qt::MainWindow>(&Dialogs);
        // Key presses and focus checks need an active window, so a window that does not become
        // active fails the run here and not at some later comparison.
        QVERIFY(ShowActive(*Form));
    }
    void cleanup() { Form.reset(); }

    // Every figure the window shows for a Y, X point is the one of sjtsk's row, and so is its
    // export line.
    void planePointAsSjtskGivesIt_data() {
        QTest::addColumn<QString>("y");
        QTest::addColumn<QString>("x");
        QTest::addColumn<QString>("height");
        // The rows hold only input. The expected figures are worked out by SjtskFields in the test
        // itself, so a new point needs no figures written down.
        QTest::newRow("Prague, no height") << "742820.46" << "1043063.65" << "";
        QTest::newRow("Prague, Bpv 300 m") << "742820.46" << "1043063.65" << "300";
        QTest::newRow("negative, as GIS writes them") << "-742820.46" << "-1043063.65" << "250.5";
        QTest::newRow("SMO-5 PRAHA 3-7") << "733750" << "1055000" << "";
        QTest::newRow("Ostrava, many decimals") << "470123.4567891" << "1103456.7654321" << "215";
        QTest::newRow("merged sheet in the west") << "908000" << "1004000" << "";
    }
    void planePointAsSjtskGivesIt() {
        QFETCH(QString, y);
        QFETCH(QString, x);
        QFETCH(QString, height);
        const QStringList row = SjtskFields(y, x, height);
        // 28 columns: 0 to 5 are the export's fields, 6 the height, 7 to 24 six sheets of three
        // columns each (name and two positions), 25 to 27 the ETRS89 figures. The indexes below
        // rest on this layout, so a change of columns stops the test here first.
        QCOMPARE(row.size(), 6 + 1 + 18 + 3);
        TypePlanePoint(*Form, y, x, height);
        QVERIFY(Dialogs.Boxes.empty());
        QVERIFY(Form->Panel13->isVisible());
        // Columns 2 and 3 are X and Y, as the header in copyShownPoint names them, while the
        // window has Y in Edit4 and X in Edit5; hence the crossed indexes. The fields pad their
        // text on the left to 20 characters.
        QCOMPARE(Form->Edit4->text(), row[3].rightJustified(20));
        QCOMPARE(Form->Edit5->text(), row[2].rightJustified(20));
        // The window sets blanks inside the angles and the row does not, so they are taken out
        // before comparing.
        QCOMPARE(Form->Edit6->text().remove(QLatin1Char(' ')), row[0]);
        QCOMPARE(Form->Edit7->text().remove(QLatin1Char(' ')), row[1]);
        // The ZM lists: the sheets and positions of the row's columns 1:200 000 to 1:10 000.
        QStringList designations, positions;
        // Every prefix is seven characters wide, the shorter numbers being padded on the left.
        // listLineCopiesItsSheetName cuts the name out with mid(7) and depends on that width.
        const QStringList prefixes{"[200]  ", "[100]  ", " [50]  ", " [25]  ", " [10]  "};
        for (int series = 0; series < 5; ++series) {
            // Series 0 starts at column 7 and series 4 at column 19, with its positions in 20 and
            // 21. A series without a sheet has an empty name and adds no line to either list, so
            // line i of one list always belongs to line i of the other.
            const int at = 7 + 3 * series;
            if (!row[at].isEmpty()) {
                designations << prefixes[series] + row[at];
                positions << row[at + 1].rightJustified(10) + row[at + 2].rightJustified(13);
            }
        }
        QCOMPARE(Lines(*Form->ListBox10), designations);
        QCOMPARE(Lines(*Form->ListBox11), positions);
        // Column 22 is the name of the sixth sheet; the panel shows only when the point has one.
        QCOMPARE(Form->Panel11->isVisible(), !row[22].isEmpty());
        QCOMPARE(Form->Edit16->text().trimmed(), row[25]);
        QCOMPARE(Form->Edit17->text().trimmed(), row[26]);
        if (height.isEmpty()) {
            // Neither height is shown when none was typed (sjtsk takes 0 m).
            QCOMPARE(Form->Edit14->text(), QString());
            QCOMPARE(trmap::qt::BackgroundOf(*Form->Edit14), Grey);
            QCOMPARE(Form->Edit18->text(), QString());
        } else {
            QCOMPARE(Form->Edit14->text(), row[6].rightJustified(9));
            QCOMPARE(Form->Edit18->text().trimmed(), row[27]);
        }
        QVERIFY(Form->Label21->text().startsWith(QStringLiteral("Oficiální")));

        // The export writes the row's first six fields, byte for byte as --windows does.
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        // The name is new in a fresh folder, so there is no existing file for the export to ask
        // about.
        Dialogs.FileAnswer = folder.filePath("body.txt");
        Click(*Form->BitBtn2);
        QVERIFY(Dialogs.Boxes.empty());
        QFile file(folder.filePath("body.txt"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = file.readAll().split('\n');
        const QByteArray windowsRow = SjtskRow(y, x, height, true);
        const QList<QByteArray> windowsFields = windowsRow.split(',');
        QCOMPARE(lines.value(1), windowsFields.mid(0, 6).join(',') + '\r');
    }

    // "Soubor" with "S-JTSK (Y, X)" writes what sjtsk --system yx --full --windows --etrs89
    // writes for the file.
    void fileOfPlanePointsAsSjtsk() {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        // One line of each kind: with a height, negative with a semicolon, one without a point,
        // and decimal commas. Three of the four give a row.
        const std::string input = "742820.46 1043063.65 300\r\n"
                                  "-733750;-1055000\r\n"
                                  "not a point\r\n"
                                  "470123,45;1103456,76\r\n";
        {
            QFile file(folder.filePath("yx.txt"));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(input.data(), static_cast<qint64>(input.size()));
        }
        Click(*Form->RadioButton11);
        Click(*Form->RadioButton1);
        QVERIFY(!Form->Panel13->isVisible());
        Dialogs.OpenAnswers = {folder.filePath("yx.txt")};
        Dialogs.FileAnswer = folder.filePath("vystup.csv");
        Click(*Form->Button1);
        // The click only starts the conversion; the button gets its caption back when it has
        // ended. The wait keeps processing events, and the output must not be read before it is
        // over.
        QTRY_COMPARE_WITH_TIMEOUT(Form->Button1->text(), QStringLiteral("VÝPOČET"), 30000);
        // The refused line is no failure: it is no reason for an error box.
        QVERIFY(Dialogs.Boxes.empty());

        batch::BatchOptions options;
        options.System = trmap::InputSystem::PlaneYx;
        options.Full = true;
        options.Windows = true;
        options.Etrs89 = true;
        // Unlike in SjtskRow, each line's format goes by its count of fields, as the window
        // converts files.
        options.FormatByFieldCount = true;
        options.Jobs = 1;
        std::istringstream in(input);
        std::ostringstream out, err;
        batch::ConvertStream(in, out, err, options, &Grids());
        QFile written(folder.filePath("vystup.csv"));
        QVERIFY(written.open(QIODevice::ReadOnly));
        QCOMPARE(written.readAll().toStdString(), out.str());
        // Guards the comparison above, which two empty outputs would also pass.
        QCOMPARE(QByteArray::fromStdString(out.str()).count('\n'), 4); // header, three points
    }

    void planePointRefusals_data() {
        QTest::addColumn<QString>("y");
        QTest::addColumn<QString>("x");
        QTest::addColumn<QString>("height");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("sjtskRefuses"); // a line takes a decimal comma, a field does not
        // Two kinds of refusal: text that does not make a pair of numbers, and numbers that lie
        // outside the area.
        const QString invalid = QStringLiteral("Chybné nebo chybějící hodnoty");
        const QString outside = QStringLiteral("Hodnoty mimo povolený rozsah");
        QTest::newRow("mixed signs") << "742820.46" << "-1043063.65" << "" << invalid << true;
        QTest::newRow("X missing") << "742820.46" << "" << "" << invalid << true;
        QTest::newRow("decimal comma") << "742820,46" << "1043063,65" << "" << invalid << false;
        QTest::newRow("height no number") << "742820.46" << "1043063.65" << "abc" << invalid
                                          << true;
        // Y grows to the west. At the same X the point with Y 908000 is accepted in
        // planePointAsSjtskGivesIt_data, so the limit lies within the 4 km between the two.
        QTest::newRow("west of the area") << "912000" << "1004000" << "" << outside << true;
        QTest::newRow("far off") << "950000" << "1000000" << "" << outside << true;
        QTest::newRow("south of the area") << "460000" << "1240000" << "" << outside << true;
    }
    void planePointRefusals() {
        QFETCH(QString, y);
        QFETCH(QString, x);
        QFETCH(QString, height);
        QFETCH(QString, message);
        QFETCH(bool, sjtskRefuses);
        // A good point comes first, so there are results on show that the refusal could wrongly
        // clear or replace. Without it the comparison with OutputTexts would hold just as well for
        // an empty window.
        TypePlanePoint(*Form, "742820.46", "1043063.65", "300");
        QVERIFY(Dialogs.Boxes.empty());
        const QStringList before = OutputTexts();
        TypePlanePoint(*Form, y, x, height);
        QCOMPARE(Dialogs.Boxes.size(), std::size_t{1});
        QCOMPARE(Dialogs.Boxes.front().Text, message);
        QCOMPARE(OutputTexts(), before);
        if (sjtskRefuses) {
            // Checks that window and sjtsk agree on the refusal. The decimal comma is left out,
            // since a line of a file may carry one.
            QVERIFY(SjtskRow(y, x, height, false).isEmpty());
        }
    }

    // The Y, X fields stand over the angles only while "S-JTSK (Y, X)" is chosen for one point,
    // and the angles typed before are kept.
    void planeEntryTakesThePlaceOfTheAngles() {
        TypeInto(*Form->Edit1, "14");
        Click(*Form->RadioButton11);
        QVERIFY(Form->Panel13->isVisible());
        // Choosing the system also moves the focus to Y, so the user can type straight away.
        QVERIFY(Form->Edit19->hasFocus());
        QVERIFY(Form->Edit13->isEnabled());
        Click(*Form->RadioButton1); // "Soubor"
        QVERIFY(!Form->Panel13->isVisible());
        QVERIFY(Form->Panel12->isVisible());
        // Picking an angle format leaves "Soubor" for a single point. The system chosen earlier is
        // still in force, so the Y, X fields return without another click on it.
        Click(*Form->RadioButton6);
        QVERIFY(Form->Panel13->isVisible());
        Click(*Form->RadioButton4);
        QVERIFY(!Form->Panel13->isVisible());
        // Back at the degrees: the value typed at the start must have outlived all the switching.
        Click(*Form->RadioButton7);
        QCOMPARE(Form->Edit1->text(), QStringLiteral("14"));
        QVERIFY(Form->Edit1->isVisible());
        // Enter walks Y, X, the height and the compute button.
        Click(*Form->RadioButton11);
        PressEnter(*Form->Edit19);
        QVERIFY(Form->Edit20->hasFocus());
        PressEnter(*Form->Edit20);
        QVERIFY(Form->Edit13->hasFocus());
    }

    // What the clipboard holds, and what the entry shows after "Vložit": the format, the system
    // and the fields, computed at once.
    void pastedPoints_data() {
        QTest::addColumn<QString>("chosen"); // the system chosen before the paste
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("system");
        QTest::addColumn<QStringList>("fields");
        // The expected fields are in the order EntryOf gives them: longitude before latitude, and
        // Y before X, whatever the order in the pasted text.
        const QStringList decimal{"14.4212", "50.0870"};
        // Decimal minutes are not turned into seconds: 25.272' fills the minutes as it stands and
        // the seconds become 0.
        const QStringList dm{"14", "25.272", "0", "50", "5.220", "0"};
        const QStringList dms{"14", "25", "16.3", "50", "5", "13.2"};
        const QStringList plane{"742820.46", "1043063.65"};
        QTest::newRow("letters after") << "wgs84" << "50.0870N, 14.4212E" << "decimal" << "wgs84"
                                       << decimal;
        QTest::newRow("letters before, longitude first")
            << "wgs84" << "E 14.4212 N 50.0870" << "decimal" << "wgs84" << decimal;
        // With no letters the values decide which is which: this row and the next hold the same
        // two numbers in opposite order and expect the same entry.
        QTest::newRow("no letters") << "wgs84" << "50.0870, 14.4212" << "decimal" << "wgs84"
                                    << decimal;
        QTest::newRow("no letters, longitude first")
            << "wgs84" << "14.4212 50.0870" << "decimal" << "wgs84" << decimal;
        QTest::newRow("decimal minutes") << "wgs84" << "N 50°5.220', E 14°25.272'" << "dms"
                                         << "wgs84" << dm;
        QTest::newRow("seconds, letters after")
            << "wgs84" << "50°5'13.2\"N 14°25'16.3\"E" << "dms" << "wgs84" << dms;
        QTest::newRow("primes, longitude first")
            << "wgs84" << "14°25′16.3″E, 50°5′13.2″N" << "dms" << "wgs84" << dms;
        QTest::newRow("seconds as two apostrophes")
            << "wgs84" << "50°5'13.2''N 14°25'16.3''E" << "dms" << "wgs84" << dms;
        // Commas arrive in the fields as points, because a field refuses a decimal comma (see
        // planePointRefusals_data). This row and the next two differ in what parts the numbers: a
        // tab, a semicolon, a blank.
        QTest::newRow("decimal commas, tab") << "wgs84" << "50,0870\t14,4212" << "decimal"
                                             << "wgs84" << decimal;
        QTest::newRow("decimal commas, semicolon")
            << "wgs84" << "14,4212;50,0870" << "decimal" << "wgs84" << decimal;
        QTest::newRow("decimal commas, blank and line end")
            << "wgs84" << "50,0870 14,4212\r\n" << "decimal" << "wgs84" << decimal;
        // Angles keep ETRS89 if it was chosen. With Y, X chosen they cannot stay there, and the
        // next row expects WGS84.
        QTest::newRow("ETRS89 stays chosen") << "etrs89" << "50.0870N 14.4212E" << "decimal"
                                             << "etrs89" << decimal;
        QTest::newRow("Y, X chosen: WGS84 for angles")
            << "yx" << "50.0870N 14.4212E" << "decimal" << "wgs84" << decimal;
        // Numbers of this size switch to Y, X from any system chosen here. In both orders
        // 742820.46 ends up as Y and 1043063.65 as X; the negative rows show that the signs are
        // kept.
        QTest::newRow("Y, X") << "wgs84" << "742820.46 1043063.65" << "decimal" << "yx" << plane;
        QTest::newRow("X, Y") << "wgs84" << "1043063.65, 742820.46" << "decimal" << "yx" << plane;
        QTest::newRow("Y, X negative") << "etrs89" << "-742820.46 -1043063.65" << "decimal"
                                       << "yx" << QStringList{"-742820.46", "-1043063.65"};
        QTest::newRow("X, Y negative, decimal commas")
            << "wgs84" << "-1043063,65;-742820,46" << "decimal" << "yx"
            << QStringList{"-742820.46", "-1043063.65"};
    }
    // The system is clicked first because the outcome depends on it: the same angles give ETRS89
    // or WGS84 according to what was chosen.
    void pastedPoints() {
        QFETCH(QString, chosen);
        QFETCH(QString, text);
        QFETCH(QString, format);
        QFETCH(QString, system);
        QFETCH(QStringList, fields);
        Click(chosen == "yx"       ? *Form->RadioButton11
              : chosen == "etrs89" ? *Form->RadioButton8
                                   : *Form->RadioButton3);
        // The text goes into the recorder and not into the desktop's clipboard, so other programs
        // cannot disturb the test.
        Dialogs.Clipboard = text;
        Click(*Form->Button3);
        QVERIFY(Dialogs.Boxes.empty());
        const Entry entry = EntryOf(*Form);
        QCOMPARE(entry.Format, format);
        QCOMPARE(entry.System, system);
        QCOMPARE(entry.Fields, fields);
        QCOMPARE(Form->Panel13->isVisible(), system == "yx");
        // Computed as if typed.
        QVERIFY(!Form->Edit4->text().isEmpty());
        QVERIFY(Form->BitBtn2->isEnabled());
    }

    void textThatIsNoPoint_data() {
        QTest::addColumn<QString>("text");
        // Each text breaks one rule: too few or too many numbers, two values for the same axis,
        // parts of an angle out of order, a sign given twice, or a stray letter. A third number is
        // not taken as a height.
        QTest::newRow("empty") << "";
        QTest::newRow("words") << "Praha, Staroměstské náměstí";
        QTest::newRow("one number") << "50.0870";
        QTest::newRow("three numbers") << "50.0870 14.4212 300";
        QTest::newRow("two latitudes") << "50.0870N 49.1N";
        QTest::newRow("minutes without degrees") << "5.22' 14°";
        QTest::newRow("seconds before minutes") << "50°13\"5' 14°25'";
        QTest::newRow("a letter and a minus sign") << "50.0870N -14.4212W";
        QTest::newRow("letter in between") << "50.08x 14.42";
    }
    void textThatIsNoPoint() {
        QFETCH(QString, text);
        // The point is entered as S-JTSK angles, a system that no row of pastedPoints_data ends
        // in. If a refused paste changed the choice of system before giving up, the check of
        // RadioButton4 below would show it.
        Compute(*Form, {TypedPoint::Dms, TypedPoint::Sjtsk, "15 0 0", "50 0 0", ""});
        const QStringList before = OutputTexts();
        Dialogs.Clipboard = text;
        Click(*Form->Button3);
        QCOMPARE(Dialogs.Boxes.size(), std::size_t{1});
        QCOMPARE(Dialogs.Boxes.front().Text, QStringLiteral("Chybné nebo chybějící hodnoty"));
        QCOMPARE(OutputTexts(), before);
        QVERIFY(Form->RadioButton7->isChecked());
        QVERIFY(Form->RadioButton4->isChecked());
        QCOMPARE(Form->Edit1->text(), QStringLiteral("15"));
    }

    // Ctrl+V in an entry field: a point fills the entry; a lone number goes into the field.
    void ctrlVInAnEntryField() {
        Click(*Form->RadioButton6);
        Dialogs.Clipboard = "50,087 14,421";
        // The focus is in the latitude field, yet the pasted point must fill the longitude in
        // Edit11 too.
        Form->Edit12->setFocus();
        QTest::keyClick(Form->Edit12, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(Form->Edit11->text(), QStringLiteral("14.421"));
        QCOMPARE(Form->Edit12->text(), QStringLiteral("50.087"));
        QVERIFY(!Form->Edit4->text().isEmpty());

        // Both clipboards get the number. The window looks for a point in the recorder's text,
        // while Qt's own paste into a field reads the application's clipboard.
        QApplication::clipboard()->setText(QStringLiteral("49.5"));
        Dialogs.Clipboard = "49.5";
        // Emptied first, since a paste inserts at the cursor and would otherwise join the number
        // to the 50.087 already there.
        TypeInto(*Form->Edit12, "");
        QTest::keyClick(Form->Edit12, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(Form->Edit12->text(), QStringLiteral("49.5"));
        // The lone number went only into the field with the focus; the longitude from the paste
        // before is untouched.
        QCOMPARE(Form->Edit11->text(), QStringLiteral("14.421"));
    }

    // "Kopírovat" and Ctrl+C without a selection copy the export's header and line in columns.
    void copyShownPoint() {
        // A marker: with no point computed, the button must leave the clipboard as it was and not
        // empty it.
        Dialogs.Clipboard = "untouched";
        Click(*Form->Button4);
        QCOMPARE(Dialogs.Clipboard, QStringLiteral("untouched")); // no point shown yet
        Compute(*Form, {TypedPoint::Decimal, TypedPoint::Sjtsk, "15", "50", ""});
        // The ArcView columns are the plane coordinates swapped and negated: X_ArcView is minus
        // YJTSK, -703110.915, and Y_ArcView is minus XJTSK, -1058218.922. Tabs part the columns,
        // and each of the two lines ends in a bare LF.
        const QString expected = QStringLiteral(
            "ZD\tZS\tXJTSK\tYJTSK\tX_ArcView\tY_ArcView\n"
            "15°00'00.00\"\t50°00'00.00\"\t1058218.922\t703110.915\t-703110.915\t-1058218.922\n");
        Click(*Form->Button4);
        QCOMPARE(Dialogs.Clipboard, expected);
        // Cleared so that the second comparison cannot pass on the text of the first copy.
        Dialogs.Clipboard.clear();
        Form->Edit5->setFocus();
        // With text selected, Ctrl+C is the ordinary copy of that text; the whole point is copied
        // only when nothing is selected.
        Form->Edit5->deselect();
        QTest::keyClick(Form->Edit5, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(Dialogs.Clipboard, expected);
    }

    // The lists' context menu copies the name of a line's sheet: without the series' prefix,
    // the name beside a position, the SMO-5 sheet from any of its panel's lines.
    void listLineCopiesItsSheetName() {
        Compute(*Form, {TypedPoint::Decimal, TypedPoint::Sjtsk, "14.5704", "49.9925", ""});
        QVERIFY(Dialogs.Boxes.empty());
        // Calls the list's handler directly with a line's index instead of opening the menu, and
        // hands back what it left in the recorder's clipboard.
        const auto copied = [this](trmap::form::LineList& list, int index) {
            list.OnCopyLine(index);
            return Dialogs.Clipboard;
        };
        QCOMPARE(copied(*Form->ListBox10, 0), Lines(*Form->ListBox10)[0].mid(7));
        // ListBox11 holds positions only, so the name has to come from the line with the same
        // index in ListBox10.
        QCOMPARE(copied(*Form->ListBox11, 4), Lines(*Form->ListBox10)[4].mid(7));
        QCOMPARE(copied(*Form->ListBox12, 2), QStringLiteral("PRAHA 3-7"));
        // The choice of series refills the lists from the point already computed; no second click
        // on Button1 is needed.
        Click(*Form->RadioButton10); // ZTM
        const QStringList ztm = Lines(*Form->ListBox10);
        QCOMPARE(ztm.size(), 12);
        // These prefixes end in a bracket and one blank, so the name starts two characters after
        // the "]".
        QCOMPARE(copied(*Form->ListBox10, 0), ztm[0].mid(ztm[0].indexOf(']') + 2));
        QCOMPARE(copied(*Form->ListBox11, 1), ztm[1].mid(ztm[1].indexOf(']') + 2));
        // This line has no prefix: the whole of it is the name.
        QCOMPARE(copied(*Form->ListBox10, 5), ztm[5]);
        QCOMPARE(copied(*Form->ListBox10, 11), ztm[11].mid(5)); // "TM33 " and the tile
        // Looks at the last copy, the tile: a blank in it would mean that part of "TM33 " was left
        // on.
        QVERIFY(!Dialogs.Clipboard.contains(QLatin1Char(' ')));
    }

    // The window's own hint (the version) shows over the window itself, not over a field.
    void windowHintKeepsOffTheFields() {
        Form->setToolTip(QStringLiteral("DIRUDEVIVUDA 1.0"));
        // Sends the help event straight to the window with a position in its own coordinates, as
        // if the mouse rested there, and tells whether a hint came up.
        const auto hintAt = [this](QPoint at) {
            QToolTip::hideText();
            QHelpEvent help(QEvent::ToolTip, at, Form->mapToGlobal(at));
            QApplication::sendEvent(Form.get(), &help);
            return QToolTip::isVisible();
        };
        // The places without a hint come first, so the hint shown by the last check cannot be
        // mistaken for one over a field or a button.
        QVERIFY(!hintAt(Form->Edit4->geometry().center()));
        QVERIFY(!hintAt(Form->Button1->geometry().center()));
        QVERIFY(hintAt(QPoint(372, 300))); // the edge between the two halves
        QToolTip::hideText();
    }

    // A sheet by its name or code, any case: its name as the index writes it and its SW corner
    // as sjtsk --sheet writes it (Y, X, ETRS89 longitude and latitude).
    void sheetByName_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("southWest");
        QTest::newRow("ZM 1:200 000") << "12" << "12"
                                      << QStringList{"827152.347", "1074406.693", "13.322250016",
                                                     "49.699208171"};
        QTest::newRow("ZM 1:100 000") << "12-2" << "12-2"
                                      << QStringList{"774198.481", "1043372.389", "13.987770309",
                                                     "50.044979704"};
        // This row and the next expect the same corner, since 12-243 is the south-west quarter of
        // 12-24.
        QTest::newRow("ZM 1:50 000") << "12-24" << "12-24"
                                     << QStringList{"750474.552", "1046655.330", "14.322164916",
                                                    "50.045583515"};
        QTest::newRow("ZM 1:25 000") << "12-243" << "12-243"
                                     << QStringList{"750474.552", "1046655.330", "14.322164916",
                                                    "50.045583515"};
        // Blanks around the typed name are ignored.
        QTest::newRow("ZM 1:10 000") << " 12-24-17 " << "12-24-17"
                                     << QStringList{"745226.712", "1043545.320", "14.388810469",
                                                    "50.079755584"};
        // One half of a merged sheet is typed; the answer names both halves, and the corner is
        // that of the merged sheet.
        QTest::newRow("merged 1:10 000") << "11-11-22" << "11-11-23 + 11-11-22"
                                         << QStringList{"908554.405", "1004152.971",
                                                        "12.046393588", "50.206185104"};
        QTest::newRow("SMO-5, lower case") << "praha 3-7" << "PRAHA 3-7"
                                           << QStringList{"735000.000", "1056000.000",
                                                          "14.553819240", "49.981282162"};
        // Letters without accents find the sheet, and the list shows its name with them.
        QTest::newRow("SMO-5 without accents") << "cesky brod 9-7" << "ČESKÝ BROD 9-7"
                                               << QStringList{"725000.000", "1056000.000",
                                                              "14.692023035", "49.993300004"};
        QTest::newRow("ZTM in S-JTSK") << "0510-d-11" << "0510-D-11"
                                       << QStringList{"450000.000", "1112000.000", "18.579844220",
                                                      "49.757521021"};
        QTest::newRow("ZTM in ETRS89") << "nm-34-07-1-d-15" << "NM-34-07-1-D-15"
                                       << QStringList{"448771.245", "1114799.671", "18.600000000",
                                                      "49.733333333"};
        QTest::newRow("TM33 tile") << "744_5534" << "744_5534"
                                   << QStringList{"461609.941", "1094180.855", "18.398527509",
                                                  "49.908532202"};
    }
    void sheetByName() {
        QFETCH(QString, typed);
        QFETCH(QString, name);
        QFETCH(QStringList, southWest);
        TypeInto(*Form->Edit21, typed);
        // Enter in the field starts the search; no button is involved.
        PressEnter(*Form->Edit21);
        QVERIFY(Dialogs.Boxes.empty());
        const QStringList lines = Lines(*Form->ListBox13);
        // Of the six lines the test reads three: 0 with the name, 2 with the corner JZ and 5,
        // which begins with JV.
        QCOMPARE(lines.size(), 6);
        QCOMPARE(lines[0], QStringLiteral("List ") + name);
        // Empty parts are skipped, so the padding between columns does not matter: part 0 is the
        // label and parts 1 to 4 are Y, X, longitude and latitude.
        QStringList corner = lines[2].split(QLatin1Char(' '), Qt::SkipEmptyParts);
        QCOMPARE(corner.value(0), QStringLiteral("JZ"));
        QCOMPARE(corner.mid(1, 4), southWest);
        QCOMPARE(lines[5].left(2), QStringLiteral("JV"));
    }

    void unknownSheetChangesNothing_data() {
        QTest::addColumn<QString>("typed");
        QTest::newRow("no such number") << "12-24-99";
        QTest::newRow("words") << "Praha";
        QTest::newRow("empty") << "";
    }
    void unknownSheetChangesNothing() {
        QFETCH(QString, typed);
        // A sheet that exists is looked up first, so the list holds lines that a failed search
        // could wrongly clear.
        TypeInto(*Form->Edit21, "12-24-17");
        PressEnter(*Form->Edit21);
        const QStringList before = Lines(*Form->ListBox13);
        TypeInto(*Form->Edit21, typed);
        PressEnter(*Form->Edit21);
        QCOMPARE(Dialogs.Boxes.size(), std::size_t{1});
        QCOMPARE(Dialogs.Boxes.front().Caption, QStringLiteral("Chyba"));
        // The message quotes the text as typed; for an empty field nothing stands between the
        // quotation marks.
        QCOMPARE(Dialogs.Boxes.front().Text,
                 QStringLiteral("Mapový list „") + typed + QStringLiteral("“ neexistuje."));
        QCOMPARE(Lines(*Form->ListBox13), before);
    }

    // The line under the results names the route each system takes.
    void accuracyLineNamesTheRoute_data() {
        QTest::addColumn<TypedPoint>("point");
        // Only the beginning of the line is compared, so the wording after the route's name is
        // free to change.
        QTest::addColumn<QString>("start");
        QTest::newRow("WGS84") << TypedPoint{TypedPoint::Decimal, TypedPoint::Wgs84, "15", "50", "0"}
                               << "Klasická transformace WGS84";
        QTest::newRow("S-JTSK") << TypedPoint{TypedPoint::Decimal, TypedPoint::Sjtsk, "15", "50", ""}
                                << "Křovákovo zobrazení";
        QTest::newRow("S-42") << TypedPoint{TypedPoint::Decimal, TypedPoint::S42, "15", "50", ""}
                              << "Klasický převod S-42";
        QTest::newRow("ETRS89")
            << TypedPoint{TypedPoint::Decimal, TypedPoint::Etrs89, "15", "50", "300"}
            << "Oficiální transformace ČÚZK";
    }
    void accuracyLineNamesTheRoute() {
        QFETCH(TypedPoint, point);
        QFETCH(QString, start);
        // Empty in a new window, so the text checked below can only come from this point.
        QVERIFY(Form->Label21->text().isEmpty());
        Compute(*Form, point);
        QVERIFY(Dialogs.Boxes.empty());
        // On failure the message prints the whole line, which a bare QVERIFY would not show.
        QVERIFY2(Form->Label21->text().startsWith(start), qPrintable(Form->Label21->text()));
        QVERIFY(!Form->Label21->toolTip().isEmpty());
    }
};

// Returns the number of failed tests as qExec counts them; 0 means that all passed.
int RunPointEntryTests(int argc, char** argv) {
    PointEntryTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "point_entry_test.moc"
