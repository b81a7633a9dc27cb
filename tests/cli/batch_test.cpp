/*
 * Runs whole inputs through batch::ConvertStream in memory and compares the exit status, the rows
 * and the error lines byte for byte. Most tests build options, call Convert and assemble the
 * expected output from the shared Header and Row15x50, so a change of the row format shows in
 * nearly all of them at once. The last two tests look at failing output instead, one with a sink
 * that refuses writes and one with a real descriptor.
 */
#include "batch/batch.h"

#include "batch/line_reader.h"
#include "cli/options.h"
#include "conversion/windows1250.h"

#include <gtest/gtest.h>

#include <cstring>
#include <sstream>
#include <string>
#include <string_view>

#include <fcntl.h>
#include <unistd.h>

namespace {

struct BatchRun {
    int Status;
    std::string Out;
    std::string Err;
};

BatchRun Convert(const std::string& input, const cli::Options& options) {
    std::istringstream in(input);
    std::ostringstream out;
    std::ostringstream err;
    const int status = batch::ConvertStream(in, out, err, options);
    return {status, out.str(), err.str()};
}

// The expected rows hold the S-JTSK result for 15 50, so the input system must be set; the other
// options keep their defaults.
cli::Options BesselOptions() {
    cli::Options options;
    options.System = trmap::InputSystem::Sjtsk;
    return options;
}

constexpr const char* Header = "ZD, ZS, XJTSK, YJTSK, X_ArcView, Y_ArcView\n";
// The last two columns are Y and X again with their signs turned. The row ends in LF, so tests for
// CR LF output must cut or replace that byte.
constexpr const char* Row15x50 =
    "15°00'00.00\",50°00'00.00\",1058218.922,703110.915,-703110.915,-1058218.922\n";

TEST(BatchTest, FailedLinesAreReportedByPhysicalLineNumberAndTheRunGoesOn) {
    const BatchRun run = Convert("# S-JTSK points\r\n"
                                 "\r\n"
                                 "15 50\r\n"
                                 "15 49,9\n"
                                 "   \t\n"
                                 "11 50\n"
                                 "15;50;300\n"
                                 "15,50", // last line without a line end
                                 BesselOptions());
    EXPECT_EQ(run.Status, batch::ExitSomeFailed);
    EXPECT_EQ(run.Out, std::string(Header) + Row15x50 + Row15x50);
    EXPECT_EQ(run.Err, "line 4: Chybné nebo chybějící hodnoty\n"
                       "line 6: Hodnoty mimo povolený rozsah\n"
                       "line 7: Chybné nebo chybějící hodnoty\n");
}

// A comment line is skipped, not failed, so it does not spoil the status.
TEST(BatchTest, EveryPointConvertedIsStatusZero) {
    const BatchRun run = Convert("15 50\n# done\n", BesselOptions());
    EXPECT_EQ(run.Status, batch::ExitAllConverted);
    EXPECT_EQ(run.Out, std::string(Header) + Row15x50);
    EXPECT_EQ(run.Err, "");
}

TEST(BatchTest, EmptyInputGivesTheHeaderOnly) {
    const BatchRun run = Convert("", BesselOptions());
    EXPECT_EQ(run.Status, batch::ExitAllConverted);
    EXPECT_EQ(run.Out, Header);
}

TEST(BatchTest, WindowsOutputHasCrLfAndDegreeByte) {
    cli::Options options = BesselOptions();
    options.Windows = true;
    const BatchRun run = Convert("15 50\n", options);
    // The literal is broken after \xB0 because a hexadecimal escape takes in every hexadecimal
    // digit that follows, here the zeros of the minutes.
    EXPECT_EQ(run.Out, "ZD, ZS, XJTSK, YJTSK, X_ArcView, Y_ArcView\r\n"
                       "15\xB0"
                       "00'00.00\",50\xB0"
                       "00'00.00\",1058218.922,703110.915,-703110.915,-1058218.922\r\n");
}

TEST(BatchTest, LineEndsAndAByteOrderMark) {
    const struct {
        const char* Input;
        int Rows;
        const char* Err;
    } cases[] = {
        {"\xEF\xBB\xBF"
         "15 50\n",
         1, ""},                   // the mark is no part of line 1
        {"15 50\r15 50\r", 2, ""}, // lone CR line ends
        {"x\r\r\nx\rx", 0,         // CR LF is one line end, CR CR two
         "line 1: Chybné nebo chybějící hodnoty\n"
         "line 3: Chybné nebo chybějící hodnoty\n"
         "line 4: Chybné nebo chybějící hodnoty\n"},
        {"\xEF\xBB"
         "15 50\n",
         0, "line 1: Chybné nebo chybějící hodnoty\n"},
    };
    for (const auto& c : cases) {
        const BatchRun run = Convert(c.Input, BesselOptions());
        std::string rows = Header;
        for (int i = 0; i < c.Rows; ++i) {
            rows += Row15x50;
        }
        EXPECT_EQ(run.Out, rows) << c.Input;
        EXPECT_EQ(run.Err, c.Err) << c.Input;
    }
}

// A line of exactly MaxLineBytes is still read and fails as a value; one byte more gives the
// length message. The good line after it shows that reading resumes at the next line.
TEST(BatchTest, ALineOverTheLimitIsReportedAndTheRunGoesOn) {
    const std::string longest(batch::MaxLineBytes, '1');
    const BatchRun run =
        Convert("15 50\n" + longest + "\n" + longest + "1\r\n15 50", BesselOptions());
    EXPECT_EQ(run.Status, batch::ExitSomeFailed);
    EXPECT_EQ(run.Out, std::string(Header) + Row15x50 + Row15x50);
    EXPECT_EQ(run.Err, "line 2: Chybné nebo chybějící hodnoty\n"
                       "line 3: longer than 65536 bytes\n");
}

// Blanks separate the first line, so its ID is one word; with semicolons or commas as separators
// the ID may hold blanks. P4 lacks a latitude and P5 has no coordinates, and neither leaves a
// partial row with its ID.
TEST(BatchTest, IdsComeFirstAsTheyStand) {
    cli::Options options = BesselOptions();
    options.Id = true;
    const BatchRun run = Convert("P1 15 50\n"
                                 "bod 2; 15; 50\n"
                                 "kostel sv. Jana,15,50\n"
                                 "P4 15\n"
                                 "P5\n",
                                 options);
    EXPECT_EQ(run.Out, std::string("ID, ") + Header + "P1," + Row15x50 + "bod 2," + Row15x50 +
                           "kostel sv. Jana," + Row15x50);
    EXPECT_EQ(run.Err, "line 4: Chybné nebo chybějící hodnoty\n"
                       "line 5: Chybné nebo chybějící hodnoty\n");
}

// An ID holding the separator or a quote is quoted as CSV quotes it, so that no row holds more
// fields than the header; any other ID stands as typed, blanks and all.
TEST(BatchTest, AnIdWithACommaOrAQuoteIsQuoted) {
    cli::Options options = BesselOptions();
    options.Id = true;
    // The semicolon takes precedence as separator, which is how a comma can be part of an ID. A
    // quote in the input has no special meaning: it is kept and doubled in the output.
    const BatchRun run = Convert("a,b; 15; 50\n"
                                 "\"quoted\";15;50\n"
                                 "say \"hi\", now;15;50\n"
                                 "semi colon\t;15;50\n",
                                 options);
    // The blank inside "semi colon" stays, while the tab before the separator is not part of the
    // ID.
    EXPECT_EQ(run.Out, std::string("ID, ") + Header + "\"a,b\"," + Row15x50 +
                           "\"\"\"quoted\"\"\"," + Row15x50 + "\"say \"\"hi\"\", now\"," +
                           Row15x50 + "semi colon," + Row15x50);
    EXPECT_EQ(run.Err, "");
}

// A letter the output's code page lacks, or bytes that are no UTF-8, fail their line instead of
// turning into '?'; the rest of the run goes on.
TEST(BatchTest, AnIdTheOutputCannotHoldFailsItsLine) {
    cli::Options options = BesselOptions();
    options.Id = true;
    // 0xE8 opens a three-byte sequence in UTF-8, but a blank follows it, so the third line is
    // malformed.
    const std::string input = "Ж-1 15 50\n"
                              "Ždár 15 50\n"
                              "ab\xE8 15 50\n";
    const BatchRun utf8 = Convert(input, options);
    EXPECT_EQ(utf8.Status, batch::ExitSomeFailed);
    EXPECT_EQ(utf8.Out, std::string("ID, ") + Header + "Ж-1," + Row15x50 + "Ždár," + Row15x50);
    EXPECT_EQ(utf8.Err, "line 3: the ID 'ab\\xE8' is not UTF-8 text\n");
    // With --windows a line that is no UTF-8 is read as Windows-1250: "ab\xE8" is "abč".
    options.Windows = true;
    const BatchRun windows = Convert(input, options);
    EXPECT_EQ(windows.Status, batch::ExitSomeFailed);
    // No question mark anywhere means that no letter was replaced on the way to Windows-1250.
    EXPECT_EQ(windows.Out.find('?'), std::string::npos);
    // 0x8E and 0xE1 are Ž and á in Windows-1250. The CR LF in front pins the ID to the start of a
    // row.
    EXPECT_TRUE(windows.Out.find("\r\n\x8E"
                                 "d\xE1r,") != std::string::npos);
    EXPECT_TRUE(windows.Out.find("\r\nab\xE8,") != std::string::npos);
    // The message itself stays UTF-8 even with Windows output, or it could not show the letter it
    // complains of.
    EXPECT_EQ(windows.Err,
              "line 1: the ID 'Ж-1' holds 'Ж' (U+0416), which Windows-1250 cannot write\n");
}

// A spreadsheet's CSV as Czech Excel saves it: Windows-1250 IDs, semicolons, decimal commas,
// CR LF; the ID keeps its commas.
TEST(BatchTest, ACzechSpreadsheetCsvWithWindows) {
    cli::Options options = BesselOptions();
    options.Id = true;
    options.Windows = true;
    const BatchRun run = Convert("\x8Akola, vchod;15,0;50,00000\r\n"
                                 "K\xF8\xED\x9E;15;50\r\n"
                                 "P3;15,0,0;50\r\n",
                                 options);
    // Drops the final LF, so that the CR LF of Windows output can be put in its place.
    const std::string row(Row15x50, std::strlen(Row15x50) - 1);
    EXPECT_EQ(run.Out, "ID, ZD, ZS, XJTSK, YJTSK, X_ArcView, Y_ArcView\r\n"
                       "\"\x8Akola, vchod\"," +
                           trmap::Utf8ToWindows1250(row) + "\r\nK\xF8\xED\x9E," +
                           trmap::Utf8ToWindows1250(row) + "\r\n");
    EXPECT_EQ(run.Err, "line 3: Chybné nebo chybějící hodnoty\n");
}

TEST(BatchTest, CsvQuotesTheAnglesAndTheIdsAndHasAHeaderWithoutBlanks) {
    cli::Options options = BesselOptions();
    options.Id = true;
    options.Csv = true;
    // The seconds mark is itself a quote, so it is doubled inside the quoted angle: 00.00" becomes
    // 00.00"" and then the closing quote follows.
    const std::string row =
        "\"15°00'00.00\"\"\",\"50°00'00.00\"\"\",1058218.922,703110.915,-703110.915,-1058218.922";
    // P1 holds nothing that needs quoting, yet Csv quotes it, unlike the default output.
    const BatchRun run = Convert("P1 15 50\n\"a\",b;15;50\n", options);
    EXPECT_EQ(run.Out, "ID,ZD,ZS,XJTSK,YJTSK,X_ArcView,Y_ArcView\n"
                       "\"P1\"," +
                           row + "\n\"\"\"a\"\",b\"," + row + "\n");
    options.Windows = true;
    EXPECT_EQ(Convert("P1 15 50\n", options).Out,
              "ID,ZD,ZS,XJTSK,YJTSK,X_ArcView,Y_ArcView\r\n"
              "\"P1\",\"15\xB0"
              "00'00.00\"\"\",\"50\xB0"
              "00'00.00\"\"\",1058218.922,703110.915,-703110.915,-1058218.922\r\n");
}

// Valid, failed, skipped and off-map lines in a long enough run to spread over threads and
// batches.
std::string MixedInput(int points) {
    std::string input = "# mixed\n";
    for (int i = 0; i < points; ++i) {
        const int lon = 12 + i % 8; // 19 is the east bound, 20 lies outside
        // The trailing x is a third field that is no number, so every fifth line fails to parse.
        // Longitudes past the bound fail by range: i = 7 gives 19.7.
        input += std::to_string(lon) + "." + std::to_string(i % 997) + " 49." +
                 std::to_string(i % 89) + (i % 5 == 0 ? " x\n" : "\n");
        if (i % 50 == 0) {
            input += "\n";
        }
    }
    return input;
}

TEST(BatchTest, EveryThreadCountWritesTheBytesOfOne) {
    cli::Options options;
    options.Full = true;
    options.Jobs = 1;
    const std::string input = MixedInput(600);
    const BatchRun one = Convert(input, options);
    // Without failed lines the comparison of Err below would compare empty texts and prove nothing
    // about the order of messages.
    ASSERT_NE(one.Err, "");
    // Output and errors must come in input order however the lines are shared out, so whole texts
    // are compared with those of one job.
    for (const int jobs : {2, 3, 8}) {
        options.Jobs = jobs;
        const BatchRun many = Convert(input, options);
        EXPECT_EQ(many.Status, one.Status) << jobs;
        EXPECT_EQ(many.Out, one.Out) << jobs;
        EXPECT_EQ(many.Err, one.Err) << jobs;
    }
}

// Takes the header, then fails every write.
class FailingSink final : public batch::OutputSink {
public:
    // The count goes up before the test, so the first call succeeds and the second and later ones
    // fail.
    bool Write(std::string_view) override { return ++Writes == 1; }
    bool Flush() override { return Writes <= 1; }
    std::string FailureReason() const override { return "No space left on device"; }

private:
    int Writes = 0;
};

TEST(BatchTest, AFailedWriteStopsTheRunAndSaysWhy) {
    std::string input;
    // 800 000 bytes of input, so that stopping early is clearly told from reading to the end.
    for (int i = 0; i < 400000; ++i) {
        input += "x\n";
    }
    std::istringstream in(input);
    FailingSink out;
    std::ostringstream err;
    EXPECT_EQ(batch::ConvertStream(in, out, err, BesselOptions()), batch::ExitSomeFailed);
    // Just the end is compared, since messages for failed lines may stand before it.
    EXPECT_TRUE(err.str().ends_with("sjtsk: cannot write the output: No space left on device\n"));
    // tellg gives -1 on a stream in a failed or end state; cleared, it gives the true position,
    // even if the run had read everything.
    in.clear();
    EXPECT_LT(static_cast<std::size_t>(in.tellg()), input.size() / 2) << "read on after failing";
}

TEST(DescriptorSinkTest, GivesTheSystemsReasonForAFailedWrite) {
    // Linux fails every write to /dev/full with ENOSPC, which gives a full disk without filling
    // one.
    const int full = ::open("/dev/full", O_WRONLY);
    // A descriptor of -1 would make the writes fail too, but for another reason.
    ASSERT_GE(full, 0);
    batch::DescriptorSink out(full);
    EXPECT_FALSE(out.Write("15 50\n"));
    EXPECT_FALSE(out.Flush());
    EXPECT_EQ(out.FailureReason(), "No space left on device");
    ::close(full);
}

} // namespace
