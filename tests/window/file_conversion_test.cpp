// The conversion of a whole file: the rows are those of the batch engine for each line's
// format, the refused lines are listed beside the output in Windows-1250, and a cancelled or
// failed run leaves the output and the list as they were, naming the file and the reason.
#include "window/form/file_conversion.h"
#include "window/form/file_error_text.h"

#include "batch/batch.h"

#include <QTemporaryDir>
#include <QTest>

#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// A file that cannot be opened gives an empty string, the same as an empty file. The tests
// therefore compare with texts that are not empty, or ask for the existence of a file separately.
std::string Contents(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Replaces the file. The stream is a temporary that closes at the end of the statement, so the
// text is complete on the disk before a conversion opens it.
void Write(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// What sjtsk --full --windows writes for `input` in one format.
std::string SjtskRows(const std::string& input, trmap::AngleFormat format) {
    // The expected rows come from the batch engine itself and not from typed numbers, so the tests
    // check that the conversion of a file agrees with it. The result begins with the header; what
    // the engine reports to `err` is dropped.
    batch::BatchOptions options;
    options.Format = format;
    options.Full = true;
    options.Windows = true;
    options.Jobs = 1;
    std::istringstream in(input);
    std::ostringstream out, err;
    batch::ConvertStream(in, out, err, options);
    return out.str();
}

batch::BatchOptions WindowOptions() {
    return trmap::form::FileConversionOptions(trmap::InputSystem::Wgs84, false);
}

// Keeps the event loop running while it waits, for at most 30 seconds. On a timeout the test is
// marked as failed, but only this helper returns.
void WaitFor(const trmap::form::FileConversion& conversion) {
    QTRY_VERIFY_WITH_TIMEOUT(conversion.Finished(), 30000);
}

// Every line is the same valid point of ten bytes, so the size of the input follows from the
// count.
std::string ManyPoints(int count) {
    std::string many;
    for (int i = 0; i < count; ++i) {
        many += "15 50 300\n";
    }
    return many;
}

} // namespace

class FileConversionTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> Folder;
    // For names relative to the folder only: QTemporaryDir gives an empty path for an absolute
    // one.
    fs::path InFolder(const char* name) const {
        return fs::path(Folder->filePath(QString::fromUtf8(name)).toStdString());
    }
    // Every file in the folder: nothing is left beside the files a test expects.
    std::size_t Files() const {
        // Counts the entries directly in the folder, subfolders included.
        return static_cast<std::size_t>(
            std::distance(fs::directory_iterator(Folder->path().toStdString()), {}));
    }
    // The run begins with the construction, so a test has nothing to call before WaitFor. The list
    // of refused lines gets its path from the output, as "body.csv" gives "body_chyby.txt".
    std::unique_ptr<trmap::form::FileConversion> Start(const fs::path& input,
                                                       const fs::path& output) const {
        return std::make_unique<trmap::form::FileConversion>(
            input, trmap::form::ConversionOutput{output}, trmap::form::RefusedLinesPath(output),
            WindowOptions(), nullptr);
    }

private slots:
    void init() {
        Folder = std::make_unique<QTemporaryDir>();
        QVERIFY(Folder->isValid());
    }

    void namesBesideTheFiles() {
        QCOMPARE(trmap::form::SuggestedOutputPath("/d/body.txt").string(),
                 std::string("/d/body_sjtsk.csv"));
        QCOMPARE(trmap::form::RefusedLinesPath("/d/body_sjtsk.csv").string(),
                 std::string("/d/body_sjtsk_chyby.txt"));
        // The number goes after the added word and before the suffix, which is replaced: ".csv"
        // becomes ".txt".
        QCOMPARE(trmap::form::RefusedLinesPath("/d/body.csv", 2).string(),
                 std::string("/d/body_chyby(2).txt"));
    }

    // Each line is read by its count of fields; the rows are sjtsk's of that format.
    void rowsOfEachLinesFormatAndTheRefusedLines() {
        const std::string decimal = "15 50 300\r\n14.5;49.9\r\n";
        const std::string dms = "15 0 0 50 0 0 250\r\n";
        // Five lines: the comment, two decimal points, the refused one and the point in degrees,
        // minutes and seconds. Three are converted, one is refused, and the comment counts as
        // neither.
        Write(InFolder("points.txt"), "# body\r\n" + decimal + "15 49,9\r\n" + dms);
        const fs::path output = InFolder("points_sjtsk.csv");
        const auto conversion = Start(InFolder("points.txt"), output);
        WaitFor(*conversion);
        const trmap::form::FileConversionOutcome& outcome = conversion->Outcome();
        QCOMPARE(outcome.Converted, std::int64_t{3});
        QCOMPARE(outcome.Refused, std::int64_t{1});
        QVERIFY(!outcome.Cancelled);
        QVERIFY(!outcome.Failure);
        // Progress is counted in thousandths, so 1000 is the whole file.
        QCOMPARE(conversion->Progress(), 1000);
        const std::string decimalRows = SjtskRows(decimal, trmap::AngleFormat::Decimal);
        const std::string dmsRows = SjtskRows(dms, trmap::AngleFormat::Dms);
        // Both expected texts begin with the same header, but the output has one only. The second
        // text is therefore cut by the length of the header before it is joined to the first.
        const std::string header = decimalRows.substr(0, decimalRows.find('\n') + 1);
        QCOMPARE(Contents(output), decimalRows + dmsRows.substr(header.size()));
        // The refused line is the fourth because the comment line is counted too. The literals are
        // split where a hex escape meets a letter that is also a hex digit, as the "d" after \xE1.
        QCOMPARE(Contents(InFolder("points_sjtsk_chyby.txt")),
                 std::string("\xF8\xE1"
                             "dek 4: Chybn\xE9 nebo chyb\xECj\xED"
                             "c\xED hodnoty: 15 49,9\r\n"));
    }

    // The list is Windows-1250 with CR LF whatever the input's encoding; a character the code
    // page lacks is a '?' and counted.
    void refusedLinesInWindows1250_data() {
        QTest::addColumn<QByteArray>("input");
        // A point, then "15 Žluťoučký Ж" refused for its text.
        const QByteArray utf8 = "15 50 300\n15 \xC5\xBDlu\xC5\xA5ou\xC4\x8Dk\xC3\xBD \xD0\x96\n";
        QTest::newRow("UTF-8") << utf8;
        QTest::newRow("UTF-8 with a mark") << QByteArray("\xEF\xBB\xBF") + utf8;
        const QString text = QString::fromUtf8(utf8);
        QByteArray le("\xFF\xFE", 2), be("\xFE\xFF", 2);
        // Splits each UTF-16 unit into two bytes, low byte first for LE and high byte first for
        // BE: "Ž", U+017D, becomes 7D 01 and 01 7D. The marks set above tell the reader which
        // order it has.
        for (const QChar unit : text) {
            le.append(static_cast<char>(unit.unicode() & 0xFF));
            le.append(static_cast<char>(unit.unicode() >> 8));
            be.append(static_cast<char>(unit.unicode() >> 8));
            be.append(static_cast<char>(unit.unicode() & 0xFF));
        }
        QTest::newRow("UTF-16 LE") << le;
        QTest::newRow("UTF-16 BE") << be;
    }
    void refusedLinesInWindows1250() {
        QFETCH(QByteArray, input);
        Write(InFolder("body.txt"), input.toStdString());
        const auto conversion = Start(InFolder("body.txt"), InFolder("body.csv"));
        WaitFor(*conversion);
        const trmap::form::FileConversionOutcome& outcome = conversion->Outcome();
        QVERIFY(!outcome.Failure);
        QCOMPARE(outcome.Converted, std::int64_t{1});
        QCOMPARE(outcome.Refused, std::int64_t{1});
        // Only the Cyrillic letter has no place in Windows-1250. The Czech letters each become one
        // byte, such as \x8E for "Ž", and are not counted.
        QCOMPARE(outcome.Replaced, std::int64_t{1});
        const std::string list = Contents(InFolder("body_chyby.txt"));
        // Checks the number of the line and the quoted text at the end, and leaves open the reason
        // that stands between them.
        QVERIFY2(list.starts_with("\xF8\xE1" "dek 2: ") &&
                     list.ends_with(": 15 \x8Elu\x9Dou\xE8k\xFD ?\r\n"),
                 list.c_str());
    }

    // A cancel in the middle of a large file, once the worker has read part of it: the output
    // that existed holds what it held, and nothing else is left.
    void cancelledRunLeavesTheTargetAsItWas() {
        // Four million bytes, enough for the cancel to arrive while the worker still reads. The
        // last line is one to refuse, so a list would have something to hold if the run came that
        // far.
        Write(InFolder("many.txt"), ManyPoints(400000) + "refused\n");
        Write(InFolder("stare.csv"), "earlier rows\n");
        const auto conversion = Start(InFolder("many.txt"), InFolder("stare.csv"));
        // Also ends when the run is already over, so a very fast run shows as a failed check of
        // Cancelled below and not as a timeout here.
        QTRY_VERIFY_WITH_TIMEOUT(conversion->Progress() > 0 || conversion->Finished(), 30000);
        conversion->Cancel();
        WaitFor(*conversion);
        QVERIFY(conversion->Outcome().Cancelled);
        QVERIFY(!conversion->Outcome().Failure);
        QCOMPARE(Contents(InFolder("stare.csv")), std::string("earlier rows\n"));
        // The input and the old output: neither a temporary file nor a list of refused lines is
        // left.
        QCOMPARE(Files(), std::size_t{2});
    }

    // Each failure names the file and the system's reason in Czech, and leaves the output as it
    // was.
    void failuresNameTheFileAndTheReason_data() {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("output");
        QTest::addColumn<QString>("named");
        // %1 stands for the full path of the file in `named`, filled in by the test.
        QTest::addColumn<QString>("says");
        QTest::newRow("missing input") << "missing.txt" << "out.csv" << "missing.txt"
                                       << "Soubor nelze otevřít:\n%1\n\nSoubor nebo složka "
                                          "neexistuje.";
        QTest::newRow("folder as input") << "." << "out.csv" << "."
                                         << "Soubor nelze přečíst:\n%1\n\nJe to složka, ne soubor.";
        QTest::newRow("output folder missing")
            << "body.txt" << "no/out.csv" << "no/out.csv"
            << "Do souboru nelze zapsat:\n%1\n\nSoubor nebo složka neexistuje.";
        // /dev/full opens like a file but refuses every write for lack of space.
        QTest::newRow("full disk") << "body.txt" << "/dev/full" << "/dev/full"
                                   << "Do souboru nelze zapsat:\n%1\n\nNa disku není dost místa.";
        // The file can be opened, but its first bytes are addresses the process has not mapped, so
        // the read fails with an input/output error.
        QTest::newRow("read error") << "/proc/self/mem" << "out.csv" << "/proc/self/mem"
                                    << "Soubor nelze přečíst:\n%1\n\nChyba při čtení nebo "
                                       "zápisu na zařízení.";
        // Root could write into the folder in spite of its permissions, and the row would not
        // fail.
        if (::geteuid() != 0) {
            QTest::newRow("output folder read-only")
                << "body.txt" << "ro/out.csv" << "ro/out.csv"
                << "Do souboru nelze zapsat:\n%1\n\nPřístup byl odepřen.";
        }
    }
    void failuresNameTheFileAndTheReason() {
        QFETCH(QString, input);
        QFETCH(QString, output);
        QFETCH(QString, named);
        QFETCH(QString, says);
        // Device paths of the rows go through as they are; InFolder takes relative names only.
        const auto path = [this](const QString& name) {
            return name.startsWith('/') ? fs::path(name.toStdString())
                                        : InFolder(name.toUtf8().constData());
        };
        Write(InFolder("body.txt"), ManyPoints(100));
        fs::create_directory(InFolder("ro"));
        // Written before the folder loses its write permission. It is the output of the last row,
        // and every row checks that it still holds its text.
        Write(InFolder("ro/out.csv"), "kept\n");
        ::chmod(InFolder("ro").c_str(), 0500);
        const auto conversion = Start(path(input), path(output));
        // The permissions may change back only after the worker has finished, and they have to
        // before the checks, which can end the test and leave the folder to be deleted.
        WaitFor(*conversion);
        ::chmod(InFolder("ro").c_str(), 0700);
        const trmap::form::FileConversionOutcome& outcome = conversion->Outcome();
        QVERIFY(outcome.Failure);
        const QString text = QString::fromStdString(trmap::form::FileErrorText(*outcome.Failure));
        QCOMPARE(text, says.arg(QString::fromStdString(path(named).string())));
        QCOMPARE(Contents(InFolder("ro/out.csv")), std::string("kept\n"));
        // A run that could not read its input must not leave an output, not even an empty one.
        QVERIFY(!fs::exists(InFolder("out.csv")));
    }
};

// Called by a program that runs several test classes; like qExec, it gives 0 when all tests
// passed.
int RunFileConversionTests(int argc, char** argv) {
    FileConversionTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "file_conversion_test.moc"
