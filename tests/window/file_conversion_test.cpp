// The conversion of a whole file: the rows are those of the batch engine for each line's
// format, the refused lines are listed beside the output, and a cancelled run leaves nothing.
#include "window/form/file_conversion.h"

#include "batch/batch.h"

#include <QTemporaryDir>
#include <QTest>

#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>

namespace {

std::string Contents(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

void Write(const std::filesystem::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// What sjtsk --full --windows writes for `input` in one format.
std::string SjtskRows(const std::string& input, trmap::AngleFormat format) {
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

void WaitFor(const trmap::form::FileConversion& conversion) {
    QTRY_VERIFY_WITH_TIMEOUT(conversion.Finished(), 20000);
}

} // namespace

class FileConversionTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> Folder;
    std::filesystem::path InFolder(const char* name) const {
        return std::filesystem::path(Folder->filePath(QString::fromUtf8(name)).toStdString());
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
    }

    // Each line is read by its count of fields; the rows are sjtsk's of that format.
    void rowsOfEachLinesFormatAndTheRefusedLines() {
        const std::string decimal = "15 50 300\r\n14.5;49.9\r\n";
        const std::string dms = "15 0 0 50 0 0 250\r\n";
        Write(InFolder("points.txt"), "# body\r\n" + decimal + "15 49,9\r\n" + dms);
        batch::BatchOptions options;
        options.Full = true;
        options.Windows = true;
        options.FormatByFieldCount = true;
        const std::filesystem::path output = InFolder("points_sjtsk.csv");
        trmap::form::FileConversion conversion(InFolder("points.txt"), output, options, nullptr);
        WaitFor(conversion);
        const trmap::form::FileConversionOutcome& outcome = conversion.Outcome();
        QCOMPARE(outcome.Converted, std::int64_t{3});
        QCOMPARE(outcome.Refused, std::int64_t{1});
        QVERIFY(!outcome.Cancelled);
        QVERIFY(outcome.Failure.empty());
        QCOMPARE(conversion.Progress(), 1000);
        const std::string decimalRows = SjtskRows(decimal, trmap::AngleFormat::Decimal);
        const std::string dmsRows = SjtskRows(dms, trmap::AngleFormat::Dms);
        const std::string header = decimalRows.substr(0, decimalRows.find('\n') + 1);
        QCOMPARE(Contents(output), decimalRows + dmsRows.substr(header.size()));
        QCOMPARE(Contents(InFolder("points_sjtsk_chyby.txt")),
                 std::string("line 4: Chybn\xE9 nebo chyb\xECj\xED"
                             "c\xED hodnoty: 15 49,9\r\n"));
    }

    void cancelledRunLeavesNoOutput() {
        std::string many;
        for (int i = 0; i < 200000; ++i) {
            many += "15 50 300\n";
        }
        Write(InFolder("many.txt"), many);
        batch::BatchOptions options;
        options.Full = true;
        options.Windows = true;
        options.FormatByFieldCount = true;
        trmap::form::FileConversion conversion(InFolder("many.txt"), InFolder("many_sjtsk.csv"),
                                               options, nullptr);
        conversion.Cancel();
        WaitFor(conversion);
        QVERIFY(conversion.Outcome().Cancelled);
        QVERIFY(!std::filesystem::exists(InFolder("many_sjtsk.csv")));
        QVERIFY(!std::filesystem::exists(InFolder("many_sjtsk_chyby.txt")));
    }
};

int RunFileConversionTests(int argc, char** argv) {
    FileConversionTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "file_conversion_test.moc"
