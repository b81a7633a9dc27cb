// The picture of the point on its sheet in the Qt window: none before the first point, the
// ZM 1:10 000 sheet (ZTM 5 with "ZTM") after a computation, and the sheet of the series of a
// list line or of the SMO-5 panel clicked.
#include "form_driver.h"
#include "recording_dialogs.h"

#include "window/qt/main_window.h"

#include <QTest>

#include <memory>

namespace {

// X 1 055 000, Y 733 750 as S-JTSK longitude and latitude: the middle of SMO-5 sheet PRAHA 3-7.
const TypedPoint Praha37{TypedPoint::Decimal, TypedPoint::Sjtsk,
                         QStringLiteral("14.5703980598213159"),
                         QStringLiteral("49.9924696114957083"), QString()};

// Every text the picture holds.
QStringList DrawnTexts(const trmap::qt::PaintBox& box) {
    QStringList texts;
    if (box.Drawing()) {
        for (const trmap::form::DrawnText& text : box.Drawing()->Texts) {
            texts << QString::fromStdString(text.Text);
        }
    }
    return texts;
}

void ClickLine(trmap::qt::LineList& list, int line) {
    const QRect row = list.visualItemRect(list.item(line));
    QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, row.center());
}

// The sheet's name of a ListBox10 line, after its series' prefix.
QString ListedSheet(const trmap::qt::LineList& list, int line) {
    return list.Line(line).section(QLatin1Char(']'), 1).trimmed();
}

} // namespace

class SheetPictureTest : public QObject {
    Q_OBJECT

    RecordingDialogs Dialogs;
    std::unique_ptr<trmap::qt::MainWindow> Form;

private slots:
    void init() {
        Dialogs = {};
        Form = std::make_unique<trmap::qt::MainWindow>(&Dialogs);
        QVERIFY(ShowActive(*Form));
    }
    void cleanup() { Form.reset(); }

    void nothingIsDrawnBeforeThePoint() {
        QVERIFY(!Form->PaintBox1->Drawing());
        ClickLine(*Form->ListBox10, 0);
        QVERIFY(!Form->PaintBox1->Drawing());
    }

    void theZm10SheetFirstThenTheSeriesOfALineClicked() {
        Compute(*Form, Praha37);
        QCOMPARE(Form->ListBox10->LineCount(), 5);
        QVERIFY(DrawnTexts(*Form->PaintBox1).contains(ListedSheet(*Form->ListBox10, 4)));
        QVERIFY(DrawnTexts(*Form->PaintBox1).contains(QStringLiteral("ZM 1:10 000")));
        ClickLine(*Form->ListBox10, 0);
        QVERIFY(DrawnTexts(*Form->PaintBox1).contains(ListedSheet(*Form->ListBox10, 0)));
        QVERIFY(DrawnTexts(*Form->PaintBox1).contains(QStringLiteral("ZM 1:200 000")));
        // The positions' line of a series as well; the line picked is highlighted in both lists.
        QCOMPARE(Form->ListBox11->currentRow(), 0);
        ClickLine(*Form->ListBox11, 2);
        QVERIFY(DrawnTexts(*Form->PaintBox1).contains(ListedSheet(*Form->ListBox10, 2)));
        QVERIFY(DrawnTexts(*Form->PaintBox1).contains(QStringLiteral("ZM 1:50 000")));
        QCOMPARE(Form->ListBox10->currentRow(), 2);
        QVERIFY(Form->ListBox10->item(2)->isSelected());
    }

    void theSmo5PanelShowsTheSmo5Sheet() {
        Compute(*Form, Praha37);
        Click(*Form->Panel11);
        QStringList texts = DrawnTexts(*Form->PaintBox1);
        QVERIFY(texts.contains(QStringLiteral("PRAHA 3-7")));
        QVERIFY(texts.contains(QStringLiteral("Z = 250.00 mm")));
        QVERIFY(texts.contains(QStringLiteral("J = 200.00 mm")));
        ClickLine(*Form->ListBox10, 4);
        ClickLine(*Form->ListBox12, 0);
        QVERIFY(DrawnTexts(*Form->PaintBox1).contains(QStringLiteral("PRAHA 3-7")));
    }

    void theZtmListsShowTheZtm5SheetAndTheirLevels() {
        Compute(*Form, Praha37);
        Click(*Form->RadioButton10);
        QCOMPARE(Form->ListBox10->Line(4), QStringLiteral("[5] 0404-B-19-3"));
        QVERIFY(DrawnTexts(*Form->PaintBox1).contains(QStringLiteral("0404-B-19-3")));
        ClickLine(*Form->ListBox10, 1);
        QVERIFY(DrawnTexts(*Form->PaintBox1).contains(QStringLiteral("0404-B")));
        QVERIFY(DrawnTexts(*Form->PaintBox1).contains(QStringLiteral("ZTM 50 1:50 000")));
        // A line of the ETRS89 layout has no picture of its own: the picture stays.
        QVERIFY(Form->ListBox10->LineCount() > 5);
        ClickLine(*Form->ListBox10, 5);
        QVERIFY(DrawnTexts(*Form->PaintBox1).contains(QStringLiteral("0404-B")));
        // Back to the ZM lists: the ZM 1:10 000 sheet again.
        Click(*Form->RadioButton9);
        QVERIFY(DrawnTexts(*Form->PaintBox1).contains(ListedSheet(*Form->ListBox10, 4)));
    }

    // A sheet typed by its name is drawn with its centre as the point, before any point is
    // computed; a ZTM sheet in ETRS89 or a TM33 tile has no picture, and the one shown stays.
    void aSheetByItsNameIsDrawnWithItsCentre_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("name");
        QTest::newRow("ZM 1:10 000") << "12-24-17" << "ZM 1:10 000" << "12-24-17";
        QTest::newRow("ZM 1:200 000") << "12" << "ZM 1:200 000" << "12";
        QTest::newRow("SMO-5, no accents") << "praha 3-7" << "SMO-5 1:5 000" << "PRAHA 3-7";
        QTest::newRow("ZTM 5 in S-JTSK") << "0404-b-19-3" << "ZTM 5 1:5 000" << "0404-B-19-3";
    }
    void aSheetByItsNameIsDrawnWithItsCentre() {
        QFETCH(QString, typed);
        QFETCH(QString, caption);
        QFETCH(QString, name);
        TypeInto(*Form->Edit21, typed);
        PressEnter(*Form->Edit21);
        const QStringList texts = DrawnTexts(*Form->PaintBox1);
        QVERIFY2(texts.contains(name), qPrintable(texts.join(QLatin1Char('|'))));
        QVERIFY2(texts.contains(caption), qPrintable(texts.join(QLatin1Char('|'))));
        TypeInto(*Form->Edit21, QStringLiteral("744_5534"));
        PressEnter(*Form->Edit21);
        QVERIFY(DrawnTexts(*Form->PaintBox1).contains(name));
    }
};

int RunSheetPictureTests(int argc, char** argv) {
    SheetPictureTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "sheet_picture_test.moc"
