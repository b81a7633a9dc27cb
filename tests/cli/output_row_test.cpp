/*
 * Checks the text a batch run writes: data rows, the header line, the encoded line with its
 * ending, and the message for an ID that cannot be written. The fixture tests render one hand-made
 * point as plain, full and CSV rows and compare them with literals; EncodeLine then turns a
 * rendered row, in place, into the bytes of a file line. The last test renders random points and
 * compares each row with one that a reference function builds field by field. It also reads the
 * CSV form back through a small parser, so that both forms are held to the same fields.
 */
#include "batch/output_row.h"

#include "cli/options.h"
#include "conversion/compute_point.h"
#include "conversion/export_line.h"
#include "conversion/number_format.h"
#include "converted_line.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace {

using mapsheets::ResultOf;

// The S-JTSK point at longitude 15, latitude 50, with sheets made up for the columns: ZM 1:200
// 000 and 1:10 000 (a merged sheet measured on its partner, hence a negative Z) and SMO-5.
// ZM 1:100 000 holds a stale slot above its Count, which must not show.
class RowTest : public testing::Test {
protected:
    RowTest() {
        point.Plane.X = 1058218.922L;
        point.Plane.Y = 703110.915L;
        point.Longitude = "  15° 00' 00.00\"";
        point.Latitude = "  50° 00' 00.00\"";
        Sheet(mapsheets::Zm200, "12", 239.494L, 190.004L, 189.0L);
        Sheet(mapsheets::Zm10, "11-11-23 + 11-11-22", -3.457L, 12.5L, 11.0L);
        Sheet(mapsheets::Smo5, "PRAHA 3-7", 250.0L, 999.0L, 200.0L);
        ResultOf(point.Sheets, mapsheets::Zm100).Names[0] = "stale";
    }

    // Fills slot 0 and sets Count to 1. The two south distances differ on purpose, so that a row
    // shows which one it took: SMO-5 has 999 and 200 and must print 200.00, ZM 1:200 000 has
    // 190.004 and 189 and must print 190.00.
    void Sheet(mapsheets::MapSeries series, const std::string& name, long double fromWest,
               long double aboveSouth, long double fromSouth) {
        mapsheets::reclist& sheets = ResultOf(point.Sheets, series);
        sheets.Count = 1;
        sheets.Names[0] = name;
        sheets.FromWest[0] = fromWest;
        sheets.AboveSouth[0] = aboveSouth;
        sheets.FromSouth[0] = fromSouth;
    }

    // The angles have lost their blanks. The last two fields are Y and X again, swapped and
    // negated, so X 1058218.922 comes back at the end as -1058218.922.
    static constexpr const char* ExportFields =
        "15°00'00.00\",50°00'00.00\",1058218.922,703110.915,-703110.915,-1058218.922";
    // GoogleTest builds a new fixture for each test, so a test may set the height or rename a
    // sheet without touching the others.
    batch::ConvertedPoint point{};
};

TEST_F(RowTest, PlainRowIsTheExportLine) {
    EXPECT_EQ(batch::testing::Row(point, false), ExportFields);
}

TEST_F(RowTest, FullRowAddsHeightAndFirstSheetOfEachSeries) {
    // Each series takes three columns, so the three series without a sheet leave nine commas in a
    // row. Positions are rounded to two decimals: -3.457 becomes -3.46.
    const std::string sheets = ",12,239.49,190.00"
                               ",,,,,,,,," // ZM 1:100 000, 1:50 000, 1:25 000: none
                               ",11-11-23 + 11-11-22,-3.46,12.50"
                               ",PRAHA 3-7,250.00,200.00";
    // No height is set yet; its column is empty but keeps its comma, so the later columns do not
    // shift.
    EXPECT_EQ(batch::testing::Row(point, true), std::string(ExportFields) + "," + sheets);
    point.Height = -44.7954L;
    EXPECT_EQ(batch::testing::Row(point, true), std::string(ExportFields) + ",-44.795" + sheets);
}

TEST_F(RowTest, CsvRowQuotesTheAnglesAndTheSheetNamesButNoNumber) {
    ResultOf(point.Sheets, mapsheets::Smo5).Names[0] = "A \"B\", C";
    // The seconds mark that ends an angle is itself a quote: it is doubled and the enclosing quote
    // follows, which makes three in a row.
    EXPECT_EQ(batch::testing::Row(point, false, true),
              "\"15°00'00.00\"\"\",\"50°00'00.00\"\"\",1058218.922,703110.915,-703110.915,"
              "-1058218.922");
    // Empty columns stay bare, without a pair of quotes. Inside the SMO-5 name each quote is
    // doubled, while the comma needs no more than the enclosing quotes.
    EXPECT_TRUE(batch::testing::Row(point, true, true)
                    .ends_with(",\"12\",239.49,190.00,,,,,,,,,,\"11-11-23 + 11-11-22\",-3.46,12.50,"
                               "\"A \"\"B\"\", C\",250.00,200.00"));
}

TEST_F(RowTest, WindowsLineIsCodePage1250WithCrLf) {
    ResultOf(point.Sheets, mapsheets::Smo5).Names[0] = "ČESKÉ BUDĚJOVICE 1-1";
    std::string bytes = batch::testing::Row(point, true);
    batch::EncodeLine(bytes, true);
    // Each character is now one byte: an angle takes 12 and its comma 1, so two angles make 26.
    // The literals are split after each hex escape because the escape would otherwise swallow the
    // digits that follow it.
    EXPECT_EQ(bytes.substr(0, 26), "15\xB0"
                                   "00'00.00\",50\xB0"
                                   "00'00.00\",");
    EXPECT_TRUE(bytes.ends_with(",\xC8"
                                "ESK\xC9 BUD\xCC"
                                "JOVICE 1-1,250.00,200.00\r\n"));
    // The first line feed found is also the last byte, so the line holds exactly one.
    EXPECT_EQ(bytes.find('\n'), bytes.size() - 1);
}

TEST(EncodeLineTest, Utf8LineEndsInLineFeedOnly) {
    for (const bool windows : {false, true}) {
        std::string line = "50°";
        batch::EncodeLine(line, windows);
        // The degree sign is the two bytes C2 B0 in UTF-8 and the single byte B0 in Windows-1250.
        EXPECT_EQ(line, windows ? "50\xB0\r\n" : "50\xC2\xB0\n");
    }
}

TEST(HeaderTest, ColumnsOfEachOptionAndCsvWithoutBlanks) {
    struct Case {
        bool Id, Full, Etrs89, Csv;
        std::string_view Header;
    };
    // The ID leads and the ETRS89 columns close the line, after the sheets when those are present
    // too. CSV changes no name, it just drops the blank after each comma.
    const Case cases[] = {
        {false, false, false, false, "ZD, ZS, XJTSK, YJTSK, X_ArcView, Y_ArcView"},
        {false, true, false, false,
         "ZD, ZS, XJTSK, YJTSK, X_ArcView, Y_ArcView, H, "
         "ZM200, ZM200_Z, ZM200_J, ZM100, ZM100_Z, ZM100_J, ZM50, ZM50_Z, ZM50_J, "
         "ZM25, ZM25_Z, ZM25_J, ZM10, ZM10_Z, ZM10_J, SMO5, SMO5_Z, SMO5_J"},
        {true, false, true, false,
         "ID, ZD, ZS, XJTSK, YJTSK, X_ArcView, Y_ArcView, ETRS89_LON, ETRS89_LAT, ETRS89_H"},
        {false, false, false, true, "ZD,ZS,XJTSK,YJTSK,X_ArcView,Y_ArcView"},
        {true, true, true, true,
         "ID,ZD,ZS,XJTSK,YJTSK,X_ArcView,Y_ArcView,H,"
         "ZM200,ZM200_Z,ZM200_J,ZM100,ZM100_Z,ZM100_J,ZM50,ZM50_Z,ZM50_J,"
         "ZM25,ZM25_Z,ZM25_J,ZM10,ZM10_Z,ZM10_J,SMO5,SMO5_Z,SMO5_J,"
         "ETRS89_LON,ETRS89_LAT,ETRS89_H"},
    };
    for (const Case& c : cases) {
        cli::Options options;
        options.Id = c.Id;
        options.Full = c.Full;
        options.Etrs89 = c.Etrs89;
        options.Csv = c.Csv;
        EXPECT_EQ(batch::HeaderText(options), c.Header);
    }
}

TEST(IdEncodingFaultTest, BytesThatAreNoUtf8AndLettersTheCodePageLacks) {
    struct Case {
        std::string_view Id;
        bool Windows;
        // No value means that the ID can be written in the chosen encoding.
        std::optional<std::string_view> Fault;
    };
    // The byte E8 is a letter in Windows-1250, but in UTF-8 it opens a three-byte sequence that
    // breaks off here. The ID is refused for both outputs, since it is read as UTF-8 whichever
    // encoding is written.
    const Case cases[] = {
        {"Český Krumlov", false, std::nullopt},
        {"Český Krumlov", true, std::nullopt},
        {"Ж-1", false, std::nullopt},
        {"Ж-1", true, "the ID 'Ж-1' holds 'Ж' (U+0416), which Windows-1250 cannot write"},
        {"pt😀", true,
         "the ID 'pt😀' holds '😀' (U+1F600), which "
         "Windows-1250 cannot write"},
        // A hidden control that the code page lacks is shown escaped, in the ID and on its own.
        {"a\xE2\x80\xAE"
         "b",
         true,
         "the ID 'a\\u202Eb' holds '\\u202E' (U+202E), which Windows-1250 "
         "cannot write"},
        {"Brno\xE8", false, "the ID 'Brno\\xE8' is not UTF-8 text"},
        {"Brno\xE8", true, "the ID 'Brno\\xE8' is not UTF-8 text"},
    };
    for (const Case& c : cases) {
        const std::optional<std::string> fault = batch::IdEncodingFault(c.Id, c.Windows);
        EXPECT_EQ(fault, c.Fault) << c.Id;
    }
}

// The row as first written, from a text per field: the reference for AppendRowText, which appends
// every field to one row.
std::string RowTextFromFieldTexts(const batch::ConvertedPoint& point, bool full) {
    std::string row =
        trmap::ExportLine(point.Longitude, point.Latitude, trmap::FormatFixed(point.Plane.X, 20, 3),
                          trmap::FormatFixed(point.Plane.Y, 20, 3));
    if (!full) {
        return row;
    }
    // Written with or without a height, so that a full row has the same number of columns for
    // every point.
    row += ",";
    if (point.Height) {
        row += trmap::FormatFixed(*point.Height, 0, 3);
    }
    // The order of this list is the order of the columns and has to agree with the header, from
    // ZM200 to SMO5.
    for (const mapsheets::MapSeries series : {mapsheets::Zm200, mapsheets::Zm100, mapsheets::Zm50,
                                              mapsheets::Zm25, mapsheets::Zm10, mapsheets::Smo5}) {
        const auto shown = trmap::FirstShownSheet(point.Sheets, series);
        if (!shown) {
            // One comma each for the empty name, Z and J.
            row += ",,,";
            continue;
        }
        row.append(",").append(shown->Name).append(",").append(trmap::FormatFixed(shown->Z, 0, 2));
        row.append(",").append(trmap::FormatFixed(shown->J, 0, 2));
    }
    return row;
}

// The fields of a CSV line as RFC 4180 reads them: quoted fields lose their quotes, a doubled
// quote inside one is one quote.
std::vector<std::string> CsvFields(std::string_view line) {
    // Starts with one empty field, so that back() is valid from the first character and an empty
    // line gives one field.
    std::vector<std::string> fields(1);
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        // Has to be tested before the closing quote. Of the three quotes after 00.00, the first
        // two give one seconds mark and the third closes the field.
        if (quoted && c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
            fields.back() += '"';
            ++i;
        } else if (c == '"' && (quoted || fields.back().empty())) {
            // A quote opens a field only while the field is empty; later in an unquoted field it
            // is kept as text.
            quoted = !quoted;
        } else if (c == ',' && !quoted) {
            fields.emplace_back();
        } else {
            fields.back() += c;
        }
    }
    return fields;
}

// Splitting without regard to quotes is enough for the reference row, because no name or angle
// used below contains a comma.
std::vector<std::string> SplitAtCommas(std::string_view line) {
    std::vector<std::string> fields;
    for (std::size_t comma = line.find(','); comma != std::string_view::npos;
         comma = line.find(',')) {
        fields.emplace_back(line.substr(0, comma));
        line.remove_prefix(comma + 1);
    }
    // The rest after the last comma is a field even when it is empty, so n commas give n + 1
    // fields.
    fields.emplace_back(line);
    return fields;
}

// Random points: coordinates of the country and far beyond it, with and without a height,
// series with no sheet, one or two, names with blanks and accents, positions of either sign,
// NaN and infinities. The CSV row, read as CSV, holds the same fields.
TEST(RowTextDifferential, EqualsTheRowOfFieldTexts) {
    using Limits = std::numeric_limits<long double>;
    // The last two values test the formatting: 1e25 has 26 digits before the point, and -0.0049
    // rounds to a zero that came from a negative number.
    const long double odd[] = {
        Limits::quiet_NaN(), Limits::infinity(), -Limits::infinity(), -0.0L, 1e25L, -0.0049L};
    const char* const names[] = {
        "12", "12-24-17", "PRAHA 3-7", "11-11-23 + 11-11-22", "ČESKÉ BUDĚJOVICE 1-1", ""};
    const char* const angles[] = {"  15\u00B0 00' 00.00\"", "   7\u00B0 30' 60.00\"", ""};
    // The fixed seed gives the same points on each run. All draws share this generator, so adding
    // or moving one changes every point after it.
    std::mt19937_64 random(20240614);
    const auto uniform = [&random](long double low, long double high) {
        // Scales a 64-bit draw by 2^-64 to a fraction of the span: a draw of 2^63 between -500 and
        // 2000 gives 750.
        return low + (high - low) * ldexpl(static_cast<long double>(random()), -64);
    };
    const auto value = [&](long double low, long double high) {
        return random() % 50 == 0 ? odd[random() % std::size(odd)] : uniform(low, high);
    };
    long disagreements = 0;
    constexpr int Points = 20000;
    for (int i = 0; i < Points; ++i) {
        batch::ConvertedPoint point{};
        point.Plane.X = value(-1.4e6L, 1.4e6L);
        point.Plane.Y = value(-1e6L, 1e6L);
        if (random() % 3 != 0) {
            point.Height = value(-500.0L, 2000.0L);
        }
        point.Longitude = angles[random() % std::size(angles)];
        point.Latitude = angles[random() % std::size(angles)];
        for (mapsheets::reclist& sheets : point.Sheets) {
            sheets.Count = static_cast<std::int32_t>(random() % 3);
            // Both slots are filled whatever Count says, so a sheet beyond Count would show up as
            // a difference.
            for (int slot = 0; slot < 2; ++slot) {
                sheets.Names[slot] = names[random() % std::size(names)];
                sheets.FromWest[slot] = value(-100.0L, 1000.0L);
                sheets.AboveSouth[slot] = value(-100.0L, 1000.0L);
                sheets.FromSouth[slot] = value(-100.0L, 1000.0L);
            }
        }
        for (const bool full : {false, true}) {
            const std::string row = batch::testing::Row(point, full);
            const std::string expected = RowTextFromFieldTexts(point, full);
            // The counter rises only when the rows differ, and just the first ten differences,
            // plain and CSV together, are printed. NaN needs no special care, since texts are
            // compared.
            if (row != expected && ++disagreements <= 10) {
                ADD_FAILURE() << "row [" << row << "] expected [" << expected << "]";
            }
            const std::string csv = batch::testing::Row(point, full, true);
            if (CsvFields(csv) != SplitAtCommas(expected) && ++disagreements <= 10) {
                ADD_FAILURE() << "CSV row [" << csv << "] expected the fields of [" << expected
                              << "]";
            }
        }
    }
    // Each point is rendered four times, short and full, plain and CSV: 80000 rows in all.
    EXPECT_EQ(disagreements, 0) << "of " << 4 * Points << " rows";
}

} // namespace
