// The export button: the file of the run, its header and lines, the ".txt" rule, the fallback
// file of a cancelled dialog, failures and the decimal comma of the regional settings.
#include "form_driver.h"
#include "recording_dialogs.h"

#include "window/form/tform1.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

const QByteArray Header = "ZD, ZS, XJTSK, YJTSK, X_ArcView, Y_ArcView\r\n";
// S-JTSK 15, 50 in Windows-1250: the degree sign is byte 0xB0.
const QByteArray Line1550 = "15\xB0"
                            "00'00.00\",50\xB0"
                            "00'00.00\",1058218.922,703110.915,-703110.915,-1058218.922\r\n";
const TypedPoint Point1550{TypedPoint::Decimal, TypedPoint::Sjtsk, "15", "50", ""};
const TypedPoint PointPraha{TypedPoint::Decimal, TypedPoint::Sjtsk, "14.5703980598213159",
                            "49.9924696114957083", ""};

QByteArray Contents(const QString& name) {
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly)) {
        return "<missing>";
    }
    return file.readAll();
}

void WriteFile(const QString& name, const QByteArray& bytes) {
    QFile file(name);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

} // namespace

class ExportTest : public QObject {
    Q_OBJECT

    RecordingDialogs Dialogs;
    std::unique_ptr<trmap::TForm1> Form;
    std::unique_ptr<QTemporaryDir> Folder;
    QString StartFolder;

    QString InFolder(const QString& name) const { return Folder->filePath(name); }

    void Export() { Click(*Form->BitBtn2); }

private slots:
    void initTestCase() { StartFolder = QDir::currentPath(); }
    void init() {
        Folder = std::make_unique<QTemporaryDir>();
        QVERIFY(Folder->isValid());
        QVERIFY(QDir::setCurrent(Folder->path()));
        Dialogs = {};
        Form = std::make_unique<trmap::TForm1>(&Dialogs);
        QVERIFY(ShowActive(*Form));
    }
    void cleanup() {
        Form.reset();
        QLocale::setDefault(QLocale::c());
        QVERIFY(QDir::setCurrent(StartFolder));
        Folder.reset();
    }

    void firstExportAsksCreatesAndLaterOnesAppend() {
        WriteFile(InFolder("results.txt"), "old content\r\n");
        Dialogs.FileAnswer = InFolder("results");
        Compute(*Form, Point1550);
        Export();
        QCOMPARE(Dialogs.FileDialogs.size(), std::size_t{1});
        QCOMPARE(Dialogs.FileDialogs[0].Title, QStringLiteral("Výstupní textový soubor"));
        QCOMPARE(Dialogs.FileDialogs[0].Filter, QStringLiteral("Textový soubor (*.txt *.TXT)"));
        QVERIFY(Dialogs.Boxes.empty());
        QVERIFY(Form->ExportStarted);
        QVERIFY(!Form->BitBtn2->isEnabled());
        QCOMPARE(Contents(InFolder("results.txt")), Header + Line1550);

        // Entry texts changed after the computation do not reach the file; the output does.
        TypeInto(*Form->Edit11, QStringLiteral("16"));
        Compute(*Form, Point1550);
        Export();
        QCOMPARE(Dialogs.FileDialogs.size(), std::size_t{1});
        QCOMPARE(Contents(InFolder("results.txt")), Header + Line1550 + Line1550);
    }

    void chosenNameGetsTxtOnlyWithoutAnyFullStop_data() {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("written");
        QTest::newRow("bare name") << "results"
                                   << "results.txt";
        QTest::newRow("own extension") << "results.csv"
                                       << "results.csv";
        QTest::newRow("capital extension") << "RESULTS.TXT"
                                           << "RESULTS.TXT";
        QTest::newRow("full stop in a folder") << "out.d/results"
                                               << "out.d/results";
    }
    void chosenNameGetsTxtOnlyWithoutAnyFullStop() {
        QFETCH(QString, chosen);
        QFETCH(QString, written);
        QVERIFY(QDir(Folder->path()).mkdir("out.d"));
        Dialogs.FileAnswer = InFolder(chosen);
        Compute(*Form, Point1550);
        Export();
        QVERIFY(Dialogs.Boxes.empty());
        QCOMPARE(Form->ExportFile.Name(), InFolder(written));
        QCOMPARE(Contents(InFolder(written)), Header + Line1550);
    }

    void cancelledDialogUsesKampelot_data() {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QByteArray>("after");
        QTest::newRow("no file") << QByteArray() << Header + Line1550;
        QTest::newRow("empty file") << QByteArray("") << Header + Line1550;
        QTest::newRow("exports of an earlier run")
            << Header + Line1550 << Header + Line1550 + Line1550;
    }
    void cancelledDialogUsesKampelot() {
        QFETCH(QByteArray, before);
        QFETCH(QByteArray, after);
        if (!before.isNull()) {
            WriteFile(InFolder("kampelot.txt"), before);
        }
        Dialogs.FileAnswer = std::nullopt;
        Compute(*Form, Point1550);
        Export();
        QCOMPARE(Dialogs.FileDialogs.size(), std::size_t{1});
        QVERIFY(Dialogs.Boxes.empty());
        QVERIFY(Form->ExportStarted);
        QCOMPARE(Contents(InFolder("kampelot.txt")), after);
    }

    void failureBeforeTheHeaderAsksAgain() {
        Dialogs.FileAnswer = InFolder("missing/results.txt");
        Compute(*Form, Point1550);
        Export();
        QCOMPARE(Dialogs.Boxes.size(), std::size_t{1});
        QCOMPARE(Dialogs.Boxes[0].Caption, QStringLiteral("DIRUDEVIVUDA"));
        QCOMPARE(Dialogs.Boxes[0].Text, QStringLiteral("No such file or directory"));
        QVERIFY(!Form->ExportStarted);
        QVERIFY(Form->BitBtn2->isEnabled());

        Dialogs.FileAnswer = InFolder("results.txt");
        Export();
        QCOMPARE(Dialogs.FileDialogs.size(), std::size_t{2});
        QCOMPARE(Dialogs.Boxes.size(), std::size_t{1});
        QCOMPARE(Contents(InFolder("results.txt")), Header + Line1550);
        QVERIFY(!Form->BitBtn2->isEnabled());
    }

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
        QVERIFY(Form->ExportStarted);
        QVERIFY(Form->BitBtn2->isEnabled());
        QCOMPARE(Dialogs.FileDialogs.size(), std::size_t{1});
    }

    void messageThreeKeepsThePointToExport() {
        Dialogs.FileAnswer = InFolder("results.txt");
        Compute(*Form, Point1550);
        Compute(*Form, {TypedPoint::Decimal, TypedPoint::Sjtsk, "12", "48.5", ""});
        QCOMPARE(Dialogs.Boxes.size(), std::size_t{1});
        Export();
        QCOMPARE(Contents(InFolder("results.txt")), Header + Line1550);
    }

    void decimalCommaOnScreenFullStopInTheFile() {
        QLocale::setDefault(QLocale(QLocale::Czech, QLocale::Czechia));
        Dialogs.FileAnswer = InFolder("results.txt");
        Compute(*Form, Point1550);
        QCOMPARE(Form->Edit4->text(), QStringLiteral("          703110,915"));
        QCOMPARE(Form->Edit5->text(), QStringLiteral("         1058218,922"));
        Export();
        QCOMPARE(Contents(InFolder("results.txt")), Header + Line1550);
    }
};

int RunExportTests(int argc, char** argv) {
    ExportTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "export_test.moc"
