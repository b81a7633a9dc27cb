// The compute button: the outputs for the three systems and both formats, the sheet lists, the
// three messages, and failures of the run time.
#include "form_driver.h"
#include "recording_dialogs.h"

#include "batch/batch.h"
#include "window/qt/control_state.h"
#include "window/qt/main_window.h"

#include <QApplication>
#include <QDir>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include <memory>
#include <sstream>

namespace {

// Drives the main window as a user would, with Compute, Click and TypeInto, and compares the
// texts, colours and scroll positions it then shows with expected ones. Qt Test runs the private
// slots of ComputeTest: a slot ending in _data supplies the rows for the slot of the same name,
// and init and cleanup give each row a fresh window and an emptied dialog recorder. Messages go to
// that recorder, so a test reads them from Dialogs.Boxes; one test opens the real box instead. For
// the ZTM lists the expected lines come from running the batch converter on the same point.
const QRgb Grey = qRgb(200, 200, 200);

// Points found by running the inverse projection from S-JTSK X, Y.
// The mean of the four corners of the ZM 1:200 000 sheet 12: X 1 043 372.3895, Y 774 198.48075.
const QString Sheet12CentreLongitude = QStringLiteral("13.9888719197636632");
const QString Sheet12CentreLatitude = QStringLiteral("50.0457715614606791");
// X 1 055 000, Y 733 750: on SMO-5 sheet PRAHA 3-7, 250 mm from its west and 200 mm from its
// south edge.
const QString Praha37Longitude = QStringLiteral("14.5703980598213159");
const QString Praha37Latitude = QStringLiteral("49.9924696114957083");

// The lists "ZTM" shows for a point, as sjtsk --ztm writes the point's sheets: its row split
// into the ZTM/S-JTSK codes with Z and J, the ZTM/ETRS89 codes and the TM33 tile.
struct ZtmLists {
    // Twelve lines when filled: five ZTM/S-JTSK codes, six ZTM/ETRS89 codes and the TM33 tile.
    // Positions has five, for the first group alone. Both stay empty if the converter's row has an
    // unexpected shape.
    QStringList Designations;
    QStringList Positions;
};
// Writes the point as one line of input text, converts it in memory with batch::ConvertStream and
// builds the list lines from the comma-separated fields of the second output line.
ZtmLists ZtmListsOfSjtsk(const TypedPoint& point) {
    batch::BatchOptions options;
    // The last branch catches every system not named before it, so a new TypedPoint system would
    // be converted as ETRS89 until it gets a branch of its own.
    options.System = point.InputSystem == TypedPoint::Wgs84   ? trmap::InputSystem::Wgs84
                     : point.InputSystem == TypedPoint::Sjtsk ? trmap::InputSystem::Sjtsk
                     : point.InputSystem == TypedPoint::S42   ? trmap::InputSystem::S42
                                                              : trmap::InputSystem::Etrs89;
    options.Format = point.AngleFormat == TypedPoint::Dms ? trmap::AngleFormat::Dms
                                                          : trmap::AngleFormat::Decimal;
    options.Ztm = true;
    options.Jobs = 1;
    // The test rows carry a height for each system, but it is passed on only where the system
    // takes one. The DMS row becomes "14 35 13.4 50 3 12.9 300" with a height, and ends in a blank
    // after 12.9 without.
    const bool height = trmap::TakesHeight(options.System);
    std::istringstream in(
        (point.Longitude + ' ' + point.Latitude + ' ' + (height ? point.Height : QString()))
            .toStdString());
    // The text in err is not examined: a failed conversion shows itself by the number of fields in
    // the row.
    std::ostringstream out, err;
    // Static, so the grids are loaded at the first call and shared by the later ones.
    static const geodesy::OfficialGrids grids = geodesy::LoadOfficialGrids(DIRU_TEST_GRID_DIR);
    batch::ConvertStream(in, out, err, options, &grids);
    const QStringList rows = QString::fromStdString(out.str()).split(QLatin1Char('\n'));
    // value(1) gives an empty string when there is no second line. Splitting that yields a single
    // field, which the count below turns away, so no index runs past the end.
    const QStringList fields = rows.value(1).split(QLatin1Char(','));
    ZtmLists lists;
    // Thirty fields: 0 to 5 are passed over, 6 to 20 hold five groups of code, Z and J, 21 to 26
    // hold six codes, and the last three end with the tile at 29. A column added to the
    // converter's row shifts these indices.
    if (fields.size() != 6 + 15 + 6 + 3) {
        return lists;
    }
    // The order must be that of the field groups, as the loop pairs them by index: "[100] " goes
    // with field 6 and "[5] " with field 18.
    const QStringList prefixes{"[100] ", "[50] ", "[25] ", "[10] ", "[5] "};
    for (int level = 0; level < 5; ++level) {
        const int at = 6 + 3 * level;
        lists.Designations << prefixes[level] + fields[at];
        // The widths are those of the window's list: "239.49" gets four blanks in front and
        // "190.00" seven, giving "    239.49       190.00". A longer text is not cut, it widens
        // the line.
        lists.Positions << fields[at + 1].rightJustified(10) + fields[at + 2].rightJustified(13);
    }
    for (int level = 0; level < 6; ++level) {
        lists.Designations << fields[21 + level];
    }
    // Fields 27 and 28 are passed over; the tile is the last field of the row.
    lists.Designations << QStringLiteral("TM33 ") + fields[29];
    return lists;
}

} // namespace

// Holds the window under test and the recorder its messages go to. Dialogs is declared before Form
// because the window keeps a pointer to it: members are destroyed in reverse order, so the
// recorder outlives the window.
class ComputeTest : public QObject {
    Q_OBJECT

    RecordingDialogs Dialogs;
    std::unique_ptr<trmap::qt::MainWindow> Form;

    // A failing QCOMPARE returns from this helper and not from the test that called it, so the
    // checks after the call still run, with the test already marked as failed.
    void ExpectUnchangedOutputs(const QStringList& before) { QCOMPARE(OutputTexts(), before); }
    // Joins the five result fields and the lines of three lists into one flat list, so that a
    // single comparison covers them. The header list, the visibility of Panel11 and the colour of
    // Edit14 are not part of it and need checks of their own.
    QStringList OutputTexts() const {
        QStringList texts{Form->Edit4->text(), Form->Edit5->text(), Form->Edit6->text(),
                          Form->Edit7->text(), Form->Edit14->text()};
        texts << Lines(*Form->ListBox10) << Lines(*Form->ListBox11) << Lines(*Form->ListBox12);
        return texts;
    }

private slots:
    // Emptying the recorder by assignment keeps its address, the one handed to the new window. A
    // failure to show the window stops the test function from running.
    void init() {
        Dialogs = {};
        Form = std::make_unique<trmap::qt::MainWindow>(&Dialogs);
        QVERIFY(ShowActive(*Form));
    }
    // Runs after a failed test too. The default locale belongs to the whole process, and
    // smo5PanelOfPraha37 changes it; left Czech, it would put decimal commas into later tests that
    // expect full stops.
    void cleanup() {
        Form.reset();
        QLocale::setDefault(QLocale::c());
    }

    // An empty third entry means that the row gives no angles, and the test then checks just their
    // length. An empty fifth entry is compared as it stands: the height field has to be empty.
    void outputsOfOnePoint_data() {
        QTest::addColumn<TypedPoint>("point");
        QTest::addColumn<QStringList>("expected"); // Edit4, Edit5, Edit6, Edit7, Edit14
        QTest::addColumn<bool>("heightGrey");
        const QString lon15 = QStringLiteral("  15° 00' 00.00\"");
        const QString lat50 = QStringLiteral("  50° 00' 00.00\"");
        QTest::newRow("S-JTSK, decimal")
            << TypedPoint{TypedPoint::Decimal, TypedPoint::Sjtsk, "15", "50", ""}
            << QStringList{"          703110.915", "         1058218.922", lon15, lat50, ""}
            << true;
        // Sixty is accepted as minutes or seconds and carried over: 14 + 60/60 = 15 and 49 + 59/60
        // + 60/3600 = 50. The results are therefore those of the decimal row above.
        QTest::newRow("S-JTSK, dms")
            << TypedPoint{TypedPoint::Dms, TypedPoint::Sjtsk, "14 60 0", "49 59 60", ""}
            << QStringList{"          703110.915", "         1058218.922", lon15, lat50, ""}
            << true;
        QTest::newRow("WGS84, dms")
            << TypedPoint{TypedPoint::Dms, TypedPoint::Wgs84, "15 0 0", "50 0 0", "0"}
            << QStringList{"          703017.192", "         1058146.695", "", "", "  -44.795"}
            << false;
        QTest::newRow("WGS84, decimal")
            << TypedPoint{TypedPoint::Decimal, TypedPoint::Wgs84, "15", "50", "0"}
            << QStringList{"          703017.192", "         1058146.695", "", "", "  -44.795"}
            << false;
        QTest::newRow("S-42, dms")
            << TypedPoint{TypedPoint::Dms, TypedPoint::S42, "15 0 0", "50 0 0", ""}
            << QStringList{"          703146.274", "         1058173.920", "", "", ""} << true;
        // As sjtsk --system etrs89 --full writes it for "15 50 300": Y, X, the S-JTSK angles of
        // the official route and the Bpv height.
        const QStringList official{"          703011.902", "         1058147.297",
                                   QStringLiteral("  15° 00' 04.20\""),
                                   QStringLiteral("  50° 00' 02.71\""), "  255.562"};
        QTest::newRow("ETRS89, decimal")
            << TypedPoint{TypedPoint::Decimal, TypedPoint::Etrs89, "15", "50", "300"} << official
            << false;
        QTest::newRow("ETRS89, dms")
            << TypedPoint{TypedPoint::Dms, TypedPoint::Etrs89, "14 60 0", "49 59 60", "300"}
            << official << false;
    }
    void outputsOfOnePoint() {
        QFETCH(TypedPoint, point);
        QFETCH(QStringList, expected);
        QFETCH(bool, heightGrey);
        Compute(*Form, point);
        QVERIFY(Dialogs.Boxes.empty());
        QCOMPARE(Form->Edit4->text(), expected[0]);
        QCOMPARE(Form->Edit5->text(), expected[1]);
        if (!expected[2].isEmpty()) {
            QCOMPARE(Form->Edit6->text(), expected[2]);
            QCOMPARE(Form->Edit7->text(), expected[3]);
        } else {
            // Always the S-JTSK datum, whatever was typed: 16 characters of degree text.
            QCOMPARE(Form->Edit6->text().size(), 16);
            QCOMPARE(Form->Edit7->text().size(), 16);
        }
        QCOMPARE(Form->Edit14->text(), expected[4]);
        // Compares two truth values, so a row with false also fails if the field is grey.
        QCOMPARE(trmap::qt::BackgroundOf(*Form->Edit14) == Grey, heightGrey);
        QVERIFY(Form->BitBtn2->isEnabled());
    }

    // A number wider than its field shows its first digits: each result is shown from its start.
    void resultFieldsShowTheStartOfTheirText() {
        // WGS84 with a height fills all five fields. A system without a height leaves Edit14
        // empty, and the check for text below would fail.
        Compute(*Form, {TypedPoint::Decimal, TypedPoint::Wgs84, "15", "50", "250"});
        for (const trmap::qt::EntryField* field :
             {Form->Edit4, Form->Edit5, Form->Edit6, Form->Edit7, Form->Edit14}) {
            QVERIFY(!field->text().isEmpty());
            QCOMPARE(field->cursorPosition(), 0);
        }
    }

    // Both points go through the same window: the second has to undo the colour that the first one
    // set.
    void heightTurnsBackFromGreyForWgs84() {
        Compute(*Form, {TypedPoint::Decimal, TypedPoint::S42, "15", "50", ""});
        QCOMPARE(trmap::qt::BackgroundOf(*Form->Edit14), Grey);
        Compute(*Form, {TypedPoint::Decimal, TypedPoint::Wgs84, "15", "50", "0"});
        QVERIFY(trmap::qt::BackgroundOf(*Form->Edit14) != Grey);
        QCOMPARE(Form->Edit14->text(), QStringLiteral("  -44.795"));
    }

    void sheetListsOfSheet12Centre() {
        Compute(*Form, {TypedPoint::Decimal, TypedPoint::Sjtsk, Sheet12CentreLongitude,
                        Sheet12CentreLatitude, ""});
        QVERIFY(Dialogs.Boxes.empty());
        const QStringList designations = Lines(*Form->ListBox10);
        const QStringList positions = Lines(*Form->ListBox11);
        QVERIFY(!designations.isEmpty());
        QCOMPARE(designations.size(), positions.size());
        QCOMPARE(designations[0], QStringLiteral("[200]  12"));
        // 190.00 mm on a 1:200 000 sheet is 190 x 200 m = 38 km on the ground.
        QCOMPARE(positions[0], QStringLiteral("    239.49       190.00"));
        QCOMPARE(designations[1].left(7), QStringLiteral("[100]  "));
        // The header line is never touched by the lists.
        QCOMPARE(Form->ListBox9->LineCount(), 1);
    }

    // West of sheet 11-11-22, which is merged into its neighbour 11-11-23: the position is
    // measured on the partner's frame and comes out negative.
    void sheetListsShowMergedSheetsAndNegativePositions() {
        Compute(*Form, {TypedPoint::Decimal, TypedPoint::Sjtsk, "12.06", "50.22", ""});
        QVERIFY(Dialogs.Boxes.empty());
        QCOMPARE(Lines(*Form->ListBox10).constLast(), QStringLiteral(" [10]  11-11-23 + 11-11-22"));
        // At 1:10 000 a millimetre is 10 m, so the point lies about 3.85 km west of the partner's
        // frame. The minus sign takes one of the ten characters of the first column, and the
        // columns stay aligned.
        QCOMPARE(Lines(*Form->ListBox11).constLast(), QStringLiteral("   -385.05       142.60"));
    }

    void smo5PanelOfPraha37_data() {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("positionLine");
        QTest::newRow("full stop")
            << QLocale::c() << QStringLiteral("Z[mm] =    250.00      J[mm] =    200.00");
        QTest::newRow("decimal comma")
            << QLocale(QLocale::Czech, QLocale::Czechia)
            << QStringLiteral("Z[mm] =    250,00      J[mm] =    200,00");
    }
    void smo5PanelOfPraha37() {
        QFETCH(QLocale, locale);
        QFETCH(QString, positionLine);
        // The window already exists, made in init, so its texts must follow the default locale in
        // force when the point is computed. The typed numbers keep their full stop under both
        // locales.
        QLocale::setDefault(locale);
        Compute(*Form,
                {TypedPoint::Decimal, TypedPoint::Sjtsk, Praha37Longitude, Praha37Latitude, ""});
        QVERIFY(Form->Panel11->isVisible());
        QCOMPARE(Lines(*Form->ListBox12),
                 (QStringList{QStringLiteral("PRAHA 3-7"), QStringLiteral(" "), positionLine}));
        const QString separator = locale.decimalPoint();
        QCOMPARE(Form->Edit4->text(), QStringLiteral("          733750") + separator + "000");
        // Joins the positions into one text and looks for the other separator, so one line
        // formatted without the locale is enough to fail.
        QVERIFY(!Lines(*Form->ListBox11)
                     .join(QString())
                     .contains(separator == "," ? QLatin1Char('.') : QLatin1Char(',')));
    }

    // The lists are cleared for every point, not overwritten line by line.
    void listsFollowTheSeriesOfEachPoint() {
        // One point lies on ZM sheets alone, the other on an SMO-5 sheet alone. Computing ZM,
        // SMO-5, ZM in turn tests both the emptying and the refilling of the lists, and the
        // panel's appearing and hiding.
        const TypedPoint zmOnly{TypedPoint::Decimal, TypedPoint::Sjtsk, "12", "49.1", ""};
        const TypedPoint smo5Only{TypedPoint::Decimal, TypedPoint::Sjtsk, "13.2", "49", ""};
        Compute(*Form, zmOnly);
        QCOMPARE(Form->ListBox10->LineCount(), 5);
        QCOMPARE(Form->ListBox11->LineCount(), 5);
        QVERIFY(!Form->Panel11->isVisible());

        Compute(*Form, smo5Only);
        QCOMPARE(Form->ListBox10->LineCount(), 0);
        QCOMPARE(Form->ListBox11->LineCount(), 0);
        QVERIFY(Form->Panel11->isVisible());
        const QStringList smo5Lines = Lines(*Form->ListBox12);
        QCOMPARE(smo5Lines.size(), 3);

        Compute(*Form, zmOnly);
        QCOMPARE(Form->ListBox10->LineCount(), 5);
        QVERIFY(!Form->Panel11->isVisible());
        QCOMPARE(Lines(*Form->ListBox12), smo5Lines); // kept, unseen
        // One check covers the three computations, as nothing empties Boxes between them.
        QVERIFY(Dialogs.Boxes.empty());
    }

    void messagesLeaveTheWindowUnchanged_data() {
        QTest::addColumn<TypedPoint>("point");
        QTest::addColumn<QString>("message");
        const QString wrong = QStringLiteral("Chybné nebo chybějící hodnoty");
        const QString outside = QStringLiteral("Hodnoty mimo povolený rozsah");
        QTest::newRow("empty seconds")
            << TypedPoint{TypedPoint::Dms, TypedPoint::Sjtsk, "15 0 ", "50 0 0", ""} << wrong;
        QTest::newRow("decimal comma")
            << TypedPoint{TypedPoint::Decimal, TypedPoint::Sjtsk, "15", "49,5", ""} << wrong;
        QTest::newRow("blank behind")
            << TypedPoint{TypedPoint::Decimal, TypedPoint::Sjtsk, "15 ", "50", ""} << wrong;
        // An empty height is an error only for a system that takes one. The S-JTSK rows leave it
        // empty too, and there the message has to come from the other texts.
        QTest::newRow("empty height")
            << TypedPoint{TypedPoint::Decimal, TypedPoint::Wgs84, "15", "50", ""} << wrong;
        QTest::newRow("latitude 51.3")
            << TypedPoint{TypedPoint::Decimal, TypedPoint::Sjtsk, "15", "51.3", ""} << outside;
        // A thousandth of a second is about 0.00000028 degrees, so this row shows that the limit
        // at 19 degrees has no margin of that size.
        QTest::newRow("longitude past 19")
            << TypedPoint{TypedPoint::Dms, TypedPoint::S42, "19 0 0.001", "50 0 0", ""} << outside;
        QTest::newRow("ETRS89 off the official grids")
            << TypedPoint{TypedPoint::Decimal, TypedPoint::Etrs89, "18.9", "48.6", "300"}
            << outside;
        // The coordinates pass the range check, yet no sheet covers the point. This has a message
        // of its own, and here too the earlier results must stay.
        QTest::newRow("on no sheet")
            << TypedPoint{TypedPoint::Decimal, TypedPoint::Sjtsk, "12", "48.5", ""}
            << QStringLiteral("Mimo základní mapy ČR");
    }
    void messagesLeaveTheWindowUnchanged() {
        QFETCH(TypedPoint, point);
        QFETCH(QString, message);
        // Fills the window first, as comparing empty fields would prove little. WGS84 gives a
        // height on a field that is not grey, and this place makes Panel11 visible; the checks at
        // the end rely on both.
        Compute(*Form,
                {TypedPoint::Decimal, TypedPoint::Wgs84, Praha37Longitude, Praha37Latitude, "300"});
        QVERIFY(Dialogs.Boxes.empty());
        const QStringList before = OutputTexts();

        Compute(*Form, point);
        // The count is checked first because Boxes[0] is read next, and a failing QCOMPARE leaves
        // the test before that. QCOMPARE wants both sides of the same type, hence std::size_t{1}.
        QCOMPARE(Dialogs.Boxes.size(), std::size_t{1});
        QCOMPARE(Dialogs.Boxes[0].Caption, QStringLiteral("Chyba"));
        QCOMPARE(Dialogs.Boxes[0].Text, message);
        ExpectUnchangedOutputs(before);
        QVERIFY(Form->Panel11->isVisible());
        QVERIFY(trmap::qt::BackgroundOf(*Form->Edit14) != Grey);
        QVERIFY(Form->BitBtn2->isEnabled());
    }

    void ztmListsAreThoseOfSjtsk_data() {
        QTest::addColumn<TypedPoint>("point");
        for (const auto system :
             {TypedPoint::Wgs84, TypedPoint::Sjtsk, TypedPoint::S42, TypedPoint::Etrs89}) {
            QTest::addRow("system %d, dms", int(system))
                << TypedPoint{TypedPoint::Dms, system, "14 35 13.4", "50 3 12.9", "300"};
            QTest::addRow("system %d, decimal", int(system))
                << TypedPoint{TypedPoint::Decimal, system, "16.61", "49.19", "250"};
        }
    }
    void ztmListsAreThoseOfSjtsk() {
        QFETCH(TypedPoint, point);
        const ZtmLists expected = ZtmListsOfSjtsk(point);
        // 5 + 6 + 1 lines. This also stops the test when the converter gave no usable row, before
        // empty lists could serve as the expected ones.
        QCOMPARE(expected.Designations.size(), 12);
        // The series is chosen before any point is computed, and the header has to change at once.
        Click(*Form->RadioButton10);
        QCOMPARE(Lines(*Form->ListBox9),
                 QStringList{
                     QStringLiteral("  Označení listu ZTM                   Z[mm]       J[mm]")});
        Compute(*Form, point);
        QVERIFY(Dialogs.Boxes.empty());
        QCOMPARE(Lines(*Form->ListBox10), expected.Designations);
        // The positions of the ZTM/S-JTSK sheets, then blank lines beside the codes that have
        // none, so that the two lists scroll alike.
        QStringList positions = expected.Positions;
        // Adds seven empty lines to the five positions, to reach the twelve designations.
        while (positions.size() < expected.Designations.size()) {
            positions << QString();
        }
        QCOMPARE(Lines(*Form->ListBox11), positions);
        // The list holds more lines than it shows: it scrolls, and the positions with it.
        QTRY_VERIFY(Form->ListBox10->verticalScrollBar()->maximum() > 0);
        // Only ListBox10 is moved here; ListBox11 has to follow by itself.
        Form->ListBox10->scrollToBottom();
        QCOMPARE(Form->ListBox11->verticalScrollBar()->value(),
                 Form->ListBox10->verticalScrollBar()->value());
        // Without this, two lists that had both stayed at 0 would pass the comparison above.
        QVERIFY(Form->ListBox11->verticalScrollBar()->value() > 0);
        // The link works the other way as well: the key goes to ListBox11, and ListBox10 has to
        // return to the top.
        QTest::keyClick(Form->ListBox11, Qt::Key_Home);
        QCOMPARE(Form->ListBox10->verticalScrollBar()->value(), 0);
    }

    // Switching the series draws the lists of the point shown again, from what was computed:
    // texts typed since then do not count.
    void switchingTheSeriesRedrawsThePointShown() {
        const TypedPoint point{TypedPoint::Decimal, TypedPoint::Sjtsk, Praha37Longitude,
                               Praha37Latitude, ""};
        Compute(*Form, point);
        const QStringList zm = Lines(*Form->ListBox10);
        const QStringList zmPositions = Lines(*Form->ListBox11);
        const QStringList smo5 = Lines(*Form->ListBox12);
        // Changes an input without computing. If switching the series read the fields again, the
        // lists below would belong to another point.
        TypeInto(*Form->Edit11, QStringLiteral("17"));
        Click(*Form->RadioButton10);
        QCOMPARE(Lines(*Form->ListBox10), ZtmListsOfSjtsk(point).Designations);
        QCOMPARE(Lines(*Form->ListBox12), smo5);
        QVERIFY(Form->Panel11->isVisible());
        Click(*Form->RadioButton9);
        // The twentieth character is the blank behind "ZM"; in the other header "ZTM" ends there,
        // so the two cannot be confused.
        QCOMPARE(Lines(*Form->ListBox9).value(0).left(20), QStringLiteral("  Označení listu ZM "));
        QCOMPARE(Lines(*Form->ListBox10), zm);
        QCOMPARE(Lines(*Form->ListBox11), zmPositions);
        QVERIFY(Dialogs.Boxes.empty());
    }

    // Without the grids ETRS89 cannot be converted: the box names the folder, and the other
    // systems go on.
    void missingGridsAreAnErrorBoxNamingTheFolder() {
        const QString folder = QDir::temp().filePath(QStringLiteral("no-grids-here"));
        // Set after the window was made, so the test relies on the folder being read when a point
        // is computed.
        Form->Form1.GridDirectory = folder.toStdString();
        Compute(*Form, {TypedPoint::Decimal, TypedPoint::Etrs89, "15", "50", "300"});
        QCOMPARE(Dialogs.Boxes.size(), std::size_t{1});
        QCOMPARE(Dialogs.Boxes[0].Caption, QStringLiteral("Chyba"));
        QVERIFY2(Dialogs.Boxes[0].Text.contains(folder), qPrintable(Dialogs.Boxes[0].Text));
        QCOMPARE(Form->Edit4->text(), QString());
        // Nothing has been computed in this window yet, so the button is still disabled; a
        // successful computation enables it, as outputsOfOnePoint shows.
        QVERIFY(!Form->BitBtn2->isEnabled());

        Dialogs.Boxes.clear();
        Compute(*Form, {TypedPoint::Decimal, TypedPoint::Wgs84, "15", "50", "0"});
        QVERIFY(Dialogs.Boxes.empty());
        QCOMPARE(Form->Edit4->text(), QStringLiteral("          703017.192"));
    }

    // A height far beyond any on Earth would give a row that looks right and is not, or no
    // finite result at all.
    void heightBeyondItsBoundsIsOutOfRange() {
        Compute(*Form, {TypedPoint::Decimal, TypedPoint::Sjtsk, "15", "50", ""});
        const QStringList before = OutputTexts();
        // 1e4900 is beyond the range of a double, which ends near 1.8e308. The last two heights
        // are a millimetre past 100 000 m and -11 000 m.
        for (const char* height : {"1e4900", "-6000000", "100000.001", "-11000.001"}) {
            // Emptied in each round, so that the count of one below speaks for this height alone.
            Dialogs.Boxes.clear();
            Compute(*Form, {TypedPoint::Decimal, TypedPoint::Wgs84, "15", "50", height});
            QCOMPARE(Dialogs.Boxes.size(), std::size_t{1});
            QCOMPARE(Dialogs.Boxes[0].Caption, QStringLiteral("Chyba"));
            QCOMPARE(Dialogs.Boxes[0].Text, QStringLiteral("Hodnoty mimo povolený rozsah"));
            ExpectUnchangedOutputs(before);
        }
        Dialogs.Boxes.clear();
        Compute(*Form, {TypedPoint::Decimal, TypedPoint::Wgs84, "15", "50", "0"});
        QCOMPARE(Dialogs.Boxes.size(), std::size_t{0});
        QCOMPARE(Form->Edit14->text(), QStringLiteral("  -44.795"));
    }

    // The real message box, closed as the user closes it.
    void realErrorBoxIsCaptionedChybaWithOneOkButton() {
        // Made without a recorder, so it shows its messages in a real QMessageBox. It is a second
        // window beside the one from init.
        auto form = std::make_unique<trmap::qt::MainWindow>();
        form->show();
        QString caption, text;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QStringList buttons;
        QTimer closer;
        closer.setInterval(10);
        // The box is modal: Click does not return until it is closed, so the timer has to do the
        // reading and closing from inside the box's own event loop. Capturing by reference works
        // because the locals live on until Click has returned.
        QObject::connect(&closer, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            // A tick may come before the box is up; the timer then simply tries again 10 ms later.
            if (box == nullptr) {
                return;
            }
            // Stopped before the click, so that no further tick handles the box a second time.
            // Everything is read before the click too, as the box may be gone after it.
            closer.stop();
            caption = box->windowTitle();
            text = box->text();
            icon = box->icon();
            for (QAbstractButton* button : box->buttons()) {
                buttons << button->text();
            }
            QTest::mouseClick(box->buttons().front(), Qt::LeftButton);
        });
        // Has to come before Click, which blocks while the box is open. If no box appeared, the
        // caption would stay empty and the first comparison would fail.
        closer.start();
        Click(*form->Button1); // every field empty
        QCOMPARE(caption, QStringLiteral("Chyba"));
        QCOMPARE(text, QStringLiteral("Chybné nebo chybějící hodnoty"));
        QCOMPARE(icon, QMessageBox::Critical);
        QCOMPARE(buttons, QStringList{QStringLiteral("OK")});
        QVERIFY(QApplication::activeModalWidget() == nullptr);
        QVERIFY(form->isVisible());
    }
};

// Returns what qExec returns: 0 when every test passed, otherwise the number of failures. The
// caller must have created the QApplication first, since init builds widgets.
int RunComputeTests(int argc, char** argv) {
    ComputeTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "compute_test.moc"
