// The one file job of both programs: the input opened first, the output replaced only at a
// complete end (or added to), a read error a failure with the system's reason, and the refused
// lines handed over as values.
#include "batch/file_job.h"
#include "batch/input_file.h"

#include "support/utf8_path.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

struct KeptLines final : batch::RefusedLineSink {
    bool Take(std::span<const batch::RefusedLine> lines) override {
        Lines.insert(Lines.end(), lines.begin(), lines.end());
        return true;
    }
    std::vector<batch::RefusedLine> Lines;
};

class FileJobTest : public testing::Test {
protected:
    void SetUp() override {
        Folder = fs::temp_directory_path() /
                 ("diru_file_job_" + std::to_string(::getpid()) + "_" +
                  testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(Folder);
        fs::create_directories(Folder);
    }
    void TearDown() override { fs::remove_all(Folder); }

    std::string Name(const char* file) const { return support::Utf8Name(Folder / file); }
    static std::string Content(const std::string& name) {
        std::ifstream in(support::PathFromUtf8(name), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    static void Write(const std::string& name, const std::string& text) {
        std::ofstream(support::PathFromUtf8(name), std::ios::binary) << text;
    }
    std::size_t Files() const {
        return static_cast<std::size_t>(std::distance(fs::directory_iterator(Folder), {}));
    }

    // The job from file `input` to file `output`, as the window runs it.
    batch::FileJobOutcome Run(const std::string& input, const std::string& output, bool add,
                              KeptLines& refused, bool detectIds = false) const {
        batch::JobEnds ends;
        ends.DetectIds = detectIds;
        ends.InputName = input;
        ends.OutputName = output;
        ends.AddToOutput = add;
        batch::BatchOptions options;
        options.Full = true;
        options.Windows = true;
        options.FormatByFieldCount = true;
        batch::FileJob job(ends, options);
        if (auto failure = job.Open()) {
            batch::FileJobOutcome outcome;
            outcome.Failure = failure;
            return outcome;
        }
        return job.Run(refused, nullptr);
    }

    // What the batch engine writes for `input` on a stream.
    static std::string StreamRows(const std::string& input, bool id = false) {
        batch::BatchOptions options;
        options.Id = id;
        options.Full = true;
        options.Windows = true;
        options.FormatByFieldCount = true;
        std::istringstream in(input);
        std::ostringstream out, err;
        batch::ConvertStream(in, out, err, options);
        return out.str();
    }

    fs::path Folder;
};

TEST_F(FileJobTest, ReplacesTheOutputWithTheRowsAndHandsOverTheRefusedLines) {
    const std::string input = "15 50 300\nŽluťoučký 15\n14.5 49.9\n";
    Write(Name("body.txt"), input);
    Write(Name("out.csv"), "earlier\n");
    KeptLines refused;
    const batch::FileJobOutcome outcome = Run(Name("body.txt"), Name("out.csv"), false, refused);
    ASSERT_TRUE(outcome.Complete()) << (outcome.Failure ? outcome.Failure->Text() : "");
    EXPECT_EQ(outcome.Lines.Rows, 2);
    EXPECT_EQ(Content(Name("out.csv")), StreamRows(input));
    ASSERT_EQ(refused.Lines.size(), 1u);
    EXPECT_EQ(refused.Lines[0].Number, 2);
    EXPECT_EQ(refused.Lines[0].Text, "Žluťoučký 15");
    EXPECT_FALSE(refused.Lines[0].Reason.empty());
    EXPECT_EQ(Files(), 2u);
}

// "Ano" at the window's question: the rows come after what the file held, with no second header.
TEST_F(FileJobTest, AddsTheRowsWithoutASecondHeader) {
    Write(Name("body.txt"), "15 50 300\n");
    Write(Name("a.txt"), "14.5 49.9\n");
    KeptLines refused;
    ASSERT_TRUE(Run(Name("a.txt"), Name("out.csv"), true, refused).Complete());
    ASSERT_TRUE(Run(Name("body.txt"), Name("out.csv"), true, refused).Complete());
    EXPECT_EQ(Content(Name("out.csv")), StreamRows("14.5 49.9\n15 50 300\n"));
}

// A spreadsheet's ID column is found by the first point line's first field, not a number; the
// rows are those of --id. Numbers first: no IDs.
TEST_F(FileJobTest, FindsTheIdsOfTheFirstPointLine) {
    const struct {
        std::string Input;
        bool Ids;
    } cases[] = {
        {"# body\nBod 1;14,5;49,9\nBod 2;15;50;300\n", true},
        {"P-7 15 50 300\n", true},
        {"\n-15.5 50\n15 50\n", false},
        {"14,5;49,9\n", false},
    };
    for (const auto& c : cases) {
        Write(Name("body.txt"), c.Input);
        KeptLines refused;
        ASSERT_TRUE(Run(Name("body.txt"), Name("out.csv"), false, refused, true).Complete());
        EXPECT_EQ(Content(Name("out.csv")), StreamRows(c.Input, c.Ids)) << c.Input;
    }
}

// Each failure leaves the output as it was and names the file with the system's reason.
TEST_F(FileJobTest, FailuresLeaveTheOutputAsItWas) {
    Write(Name("body.txt"), "15 50 300\n");
    Write(Name("out.csv"), "earlier\n");
    const struct {
        std::string Input;
        std::string Output;
        std::string Text;
    } cases[] = {
        {Name("missing.txt"), Name("out.csv"),
         "cannot open '" + Name("missing.txt") + "': No such file or directory"},
        {Name("body.txt"), Name("no/out.csv"),
         "cannot write '" + Name("no/out.csv") + "': No such file or directory"},
#ifndef _WIN32
        // Reading address 0 of the process fails; /dev/full takes no byte.
        {"/proc/self/mem", Name("out.csv"), "cannot read '/proc/self/mem': Input/output error"},
        {Name("body.txt"), "/dev/full", "cannot write '/dev/full': No space left on device"},
#endif
    };
    for (const auto& c : cases) {
        KeptLines refused;
        const batch::FileJobOutcome outcome = Run(c.Input, c.Output, false, refused);
        ASSERT_TRUE(outcome.Failure) << c.Input;
        EXPECT_EQ(outcome.Failure->Text(), c.Text);
        EXPECT_EQ(Content(Name("out.csv")), "earlier\n");
        EXPECT_EQ(Files(), 2u) << c.Text;
    }
}

#ifndef _WIN32
// A file cut short while it is read is a read error, not a shorter input.
TEST_F(FileJobTest, AFileCutShortUnderTheReaderIsAReadError) {
    std::string many;
    for (int i = 0; i < 20000; ++i) {
        many += "15 50 300\n";
    }
    Write(Name("body.txt"), many);
    auto opened = batch::InputFile::Open(Name("body.txt"));
    ASSERT_TRUE(std::holds_alternative<std::unique_ptr<batch::InputFile>>(opened));
    batch::InputFile& file = *std::get<0>(opened);
    std::string line;
    ASSERT_TRUE(std::getline(file.Stream(), line));
    fs::resize_file(Folder / "body.txt", 70000);
    std::array<char, 4096> chunk{};
    while (file.Stream().read(chunk.data(), chunk.size())) {
    }
    EXPECT_TRUE(file.Stream().bad());
    ASSERT_TRUE(file.ReadError());
    EXPECT_EQ(file.ReadError()->Text(),
              "cannot read '" + Name("body.txt") + "': " + std::string(batch::CutShortReason));
}
#endif

} // namespace

namespace {

// The fields of a CSV line split at `separator` outside double quotes.
std::vector<std::string> CsvFields(const std::string& line, char separator) {
    std::vector<std::string> fields(1);
    bool quoted = false;
    for (const char c : line) {
        if (c == '"') {
            quoted = !quoted;
        }
        if (c == separator && !quoted) {
            fields.emplace_back();
        } else {
            fields.back() += c;
        }
    }
    return fields;
}

std::string ConvertedWith(const std::string& input, bool excel) {
    batch::BatchOptions options;
    options.Full = true;
    options.Id = true;
    options.Csv = true;
    options.Windows = true;
    options.Excel = excel;
    options.Jobs = 1;
    std::istringstream in(input);
    std::ostringstream out, err;
    batch::ConvertStream(in, out, err, options);
    return out.str();
}

// --excel: the columns and values of --csv --windows, with ';' between them and a decimal
// comma in each number; a text field keeps its commas and full stops.
TEST(ExcelCsv, SameColumnsAndValuesWithSemicolonsAndDecimalCommas) {
    const std::string input = "Bod 1, vrchol.;14,5;49,9;300\nB2;15,25;50;10\n";
    std::istringstream csv(ConvertedWith(input, false));
    std::istringstream excel(ConvertedWith(input, true));
    std::string csvLine, excelLine;
    int lines = 0;
    while (std::getline(csv, csvLine) && std::getline(excel, excelLine)) {
        ++lines;
        EXPECT_EQ(excelLine.back(), '\r');
        const std::vector<std::string> a = CsvFields(csvLine, ',');
        const std::vector<std::string> b = CsvFields(excelLine, ';');
        ASSERT_EQ(a.size(), b.size()) << excelLine;
        for (std::size_t k = 0; k < a.size(); ++k) {
            std::string expected = a[k];
            if (expected.empty() || expected.front() != '"') {
                std::replace(expected.begin(), expected.end(), '.', ',');
            }
            EXPECT_EQ(b[k], expected);
        }
    }
    EXPECT_EQ(lines, 3);
    EXPECT_TRUE(excel.eof() || !std::getline(excel, excelLine));
}

} // namespace
