// The Windows window's own parts that the Qt suites cannot reach: the export file written
// through the Windows API (its header, fresh lines, replacing, failures with the system's reason
// and the window's Czech words for it, names with Czech letters), the Save dialog's filters and
// the one the user chose.
#include "window/form/export_file.h"
#include "window/form/file_error_text.h"
#include "window/win32/modal_dialogs.h"
#include "window/win32/wide_text.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <dlgs.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <system_error>
#include <thread>

namespace {

namespace fs = std::filesystem;
using trmap::form::ExportTextFile;
using trmap::form::FileStart;

constexpr std::string_view Header = "ZD, ZS, XJTSK, YJTSK, X_ArcView, Y_ArcView";
// The degree sign is one byte in the file, 0xB0.
constexpr std::string_view Row = "15°00'00.00\",50°00'00.00\",1058218.922,703110.915,-703110.915,"
                                 "-1058218.922";
const std::string HeaderLine = std::string(Header) + "\r\n";
const std::string RowLine = "15\xB0"
                            "00'00.00\",50\xB0"
                            "00'00.00\",1058218.922,703110.915,-703110.915,-1058218.922\r\n";

class WindowsExportFile : public ::testing::Test {
protected:
    void SetUp() override {
        Folder = fs::temp_directory_path() /
                 ("diru-export-" + std::to_string(::GetCurrentProcessId()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(Folder);
        fs::create_directories(Folder);
    }
    void TearDown() override { fs::remove_all(Folder); }

    // The file's name in UTF-8, as the form binds it.
    std::string Name(std::u8string_view file) const {
        const std::u8string path = (Folder / file).u8string();
        return std::string(path.begin(), path.end());
    }
    fs::path Path(std::u8string_view file) const { return Folder / file; }

    static std::optional<std::string> Contents(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        if (!in) {
            return std::nullopt;
        }
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    static void Write(const fs::path& file, const std::string& bytes) {
        std::ofstream(file, std::ios::binary) << bytes;
    }

    fs::path Folder;
};

struct KeptFileCase {
    const char* Label;
    std::optional<std::string> Before; // nothing: no file
    std::string After;
};

// The fallback file of a cancelled dialog is never emptied; the rows start on a line of their
// own, under a header of their own unless the file begins with one.
TEST_F(WindowsExportFile, KeptFileGetsItsRowsOnFreshLinesUnderAHeader) {
    const KeptFileCase cases[] = {
        {"no file", std::nullopt, HeaderLine + RowLine},
        {"empty file", "", HeaderLine + RowLine},
        {"exports of an earlier run", HeaderLine + RowLine, HeaderLine + RowLine + RowLine},
        {"last line without its end", HeaderLine + RowLine.substr(0, RowLine.size() - 2),
         HeaderLine + RowLine + RowLine},
        {"notes", "notes\r\n", "notes\r\n" + HeaderLine + RowLine},
        {"notes without a line end", "notes", "notes\r\n" + HeaderLine + RowLine},
        {"notes under the header", HeaderLine + "notes", HeaderLine + "notes\r\n" + RowLine},
    };
    for (const KeptFileCase& kept : cases) {
        SCOPED_TRACE(kept.Label);
        fs::remove(Path(u8"kampelot.txt"));
        if (kept.Before) {
            Write(Path(u8"kampelot.txt"), *kept.Before);
        }
        ExportTextFile file;
        file.Bind(Name(u8"kampelot.txt"));
        file.AppendRow(Header, Row, FileStart::Keep);
        EXPECT_EQ(Contents(Path(u8"kampelot.txt")), kept.After);
    }
}

TEST_F(WindowsExportFile, ChosenFileIsReplacedThenContinued) {
    Write(Path(u8"results.txt"), "old content, longer than what replaces it\r\n");
    ExportTextFile file;
    file.Bind(Name(u8"results.txt"));
    file.AppendRow(Header, Row, FileStart::Replace);
    EXPECT_EQ(Contents(Path(u8"results.txt")), HeaderLine + RowLine);
    file.AppendRow(Header, Row, FileStart::Continue);
    EXPECT_EQ(Contents(Path(u8"results.txt")), HeaderLine + RowLine + RowLine);
}

// The save dialog returns any name the user can type; the file gets exactly that name.
TEST_F(WindowsExportFile, NameWithCzechLettersIsTheFilesName) {
    ExportTextFile file;
    file.Bind(Name(u8"výsledky měření.txt"));
    file.AppendRow(Header, Row, FileStart::Replace);
    EXPECT_EQ(Contents(Path(u8"výsledky měření.txt")), HeaderLine + RowLine);
}

// The system's code, with its text, is the one std::errc names, so that the window tells the
// reason in the Czech words the conversion of a file has for it.
TEST_F(WindowsExportFile, MissingFolderFailsWithTheSystemsReasonAndWritesNothing) {
    ExportTextFile file;
    file.Bind(Name(u8"missing/results.txt"));
    try {
        file.AppendRow(Header, Row, FileStart::Replace);
        FAIL() << "no failure";
    } catch (const trmap::form::FileAccessError& failure) {
        EXPECT_FALSE(std::string(failure.what()).empty());
        EXPECT_EQ(std::string(failure.what()).find("Chyba systému"), std::string::npos)
            << failure.what();
        EXPECT_EQ(failure.Code, std::errc::no_such_file_or_directory) << failure.Code.value();
        EXPECT_EQ(trmap::form::WriteErrorText(Name(u8"missing/results.txt"), failure.Code,
                                              failure.what()),
                  "Do souboru nelze zapsat:\n" + Name(u8"missing/results.txt") +
                      "\n\nSoubor nebo složka neexistuje.");
    }
    EXPECT_FALSE(fs::exists(Path(u8"missing")));
}

// A file another program holds open without sharing it for writing, as Excel holds a workbook.
TEST_F(WindowsExportFile, FileHeldByAnotherProgramIsToldInCzech) {
    const HANDLE held = ::CreateFileW(Path(u8"results.txt").c_str(), GENERIC_WRITE, 0, nullptr,
                                      CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    ExportTextFile file;
    file.Bind(Name(u8"results.txt"));
    try {
        file.AppendRow(Header, Row, FileStart::Keep);
        ADD_FAILURE() << "no failure";
    } catch (const trmap::form::FileAccessError& failure) {
        EXPECT_EQ(trmap::form::CzechReason(failure.Code, failure.what()),
                  "Soubor používá jiný program.")
            << failure.Code.value() << ": " << failure.what();
    }
    ::CloseHandle(held);
}

// The form asks whether a chosen file exists, and names files by their full paths.
TEST_F(WindowsExportFile, ExistenceAndFullPathOfNamesWithCzechLetters) {
    Write(Path(u8"výsledky.txt"), "earlier\r\n");
    EXPECT_TRUE(trmap::form::Exists(Name(u8"výsledky.txt")));
    EXPECT_FALSE(trmap::form::Exists(Name(u8"jiné výsledky.txt")));

    const fs::path former = fs::current_path();
    fs::current_path(Folder);
    EXPECT_EQ(trmap::form::FullPathOf("kampelot.txt"), Name(u8"kampelot.txt"));
    EXPECT_EQ(trmap::form::FullPathOf("měření/../výsledky.txt"), Name(u8"výsledky.txt"));
    fs::current_path(former);
}

// A text with the nulls inside it, the literal's own last one left out.
template <std::size_t Size> std::wstring WithNulls(const wchar_t (&text)[Size]) {
    return std::wstring(text, Size - 1);
}

TEST(SaveDialogFilter, NameThenItsPatternsJoinedBySemicolons) {
    EXPECT_EQ(trmap::win32::SaveDialogFilter("Textový soubor (*.txt *.TXT)"),
              WithNulls(L"Textový soubor (*.txt *.TXT)\0*.txt;*.TXT\0\0"));
    EXPECT_EQ(trmap::win32::SaveDialogFilter("Everything"), WithNulls(L"Everything\0*.*\0\0"));
    EXPECT_EQ(trmap::win32::SaveDialogFilter("Soubor CSV (*.csv);;Všechny soubory (*)"),
              WithNulls(L"Soubor CSV (*.csv)\0*.csv\0Všechny soubory (*)\0*\0\0"));
}

// The user's hand on the system's Save dialog titled `title`, on a thread of its own while the
// dialog blocks the test's: selects the filter at `filter` (from 0) in the type list, types `name`
// and saves. Closes the dialog when it does not go, so that a fault fails the test, not hangs it.
// Whether the dialog opened.
bool ChooseInSaveDialog(const std::wstring& title, int filter, const std::wstring& name) {
    // Shown, with its filters in the type list.
    HWND dialog = nullptr;
    HWND types = nullptr;
    for (int wait = 0; wait < 500; ++wait) {
        ::Sleep(20);
        dialog = ::FindWindowW(L"#32770", title.c_str());
        types = dialog != nullptr ? ::GetDlgItem(dialog, cmb1) : nullptr;
        if (types != nullptr && ::IsWindowVisible(dialog) &&
            ::SendMessageW(types, CB_GETCOUNT, 0, 0) == 3) {
            break;
        }
        dialog = nullptr;
    }
    if (dialog == nullptr) {
        return false;
    }
    // What the list tells its dialog when the user picks an entry with the mouse.
    ::SendMessageW(types, CB_SETCURSEL, static_cast<WPARAM>(filter), 0);
    for (const WORD notification : {CBN_SELCHANGE, CBN_SELENDOK}) {
        ::SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(cmb1, notification),
                       reinterpret_cast<LPARAM>(types));
    }
    // The name field: a combo box in the Explorer style, an edit field in the older one.
    ::SetDlgItemTextW(dialog, cmb13, name.c_str());
    ::SetDlgItemTextW(dialog, edt1, name.c_str());
    ::PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED),
                   reinterpret_cast<LPARAM>(::GetDlgItem(dialog, IDOK)));
    for (int wait = 0; wait < 250 && ::IsWindow(dialog); ++wait) {
        ::Sleep(20);
    }
    if (::IsWindow(dialog)) {
        ::PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    }
    return true;
}

// The filter the user leaves selected comes back with the name, counted from 0, for the form to
// choose the file's form by. Needs a display (tools/test-windows-installer runs it on one).
TEST(SaveDialog, ReportsTheFilterTheUserChose) {
    const HWND probe = ::CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr,
                                         nullptr, nullptr);
    if (probe == nullptr) {
        GTEST_SKIP() << "no display to open the dialog on";
    }
    ::DestroyWindow(probe);
    const fs::path folder = fs::temp_directory_path();
    for (const int filter : {0, 1, 2}) {
        SCOPED_TRACE(filter);
        const std::wstring title = L"Výstupní soubor " + std::to_wstring(filter);
        bool opened = false;
        std::thread user([&] {
            opened = ChooseInSaveDialog(title, filter, (folder / L"výstup.csv").wstring());
        });
        // On a thread of its own, whose queue holds nothing another test left (a WM_QUIT of a
        // closed window ends a dialog at once).
        std::optional<trmap::form::SaveFileChoice> chosen;
        std::thread asking([&] {
            trmap::win32::ModalDialogs dialogs(nullptr);
            chosen = dialogs.AskSaveFileName(
                trmap::win32::Utf8(title),
                "Soubor CSV (*.csv *.CSV);;CSV pro Excel (*.csv *.CSV);;Všechny soubory (*)", "csv",
                {});
        });
        asking.join();
        user.join();
        if (!opened && !chosen) {
            GTEST_SKIP() << "no display to open the dialog on";
        }
        ASSERT_TRUE(chosen);
        EXPECT_EQ(chosen->Filter, filter);
        EXPECT_EQ(fs::path(trmap::win32::Wide(chosen->Name)).filename(), fs::path(L"výstup.csv"));
    }
}

TEST(WideText, CzechTextsSurviveTheRoundTrip) {
    for (const std::string text : {"", "PŘEVOD ZEMĚPISNÝCH SOUŘADNIC", "15° 00' 04.20\""}) {
        EXPECT_EQ(trmap::win32::Utf8(trmap::win32::Wide(text)), text);
    }
    EXPECT_EQ(trmap::win32::Wide("Šířka:"), std::wstring(L"\u0160\u00ed\u0159ka:"));
}

} // namespace
