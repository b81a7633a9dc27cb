/*
 * Checks that output written through a sink reaches its target file only on commit, and that
 * dropping the sink uncommitted leaves the folder as it was. Each test gets its own empty folder,
 * creates a sink for one file there, writes, then commits or resets. It compares the file's bytes
 * and the folder's entry count after the sink is destroyed, so a leftover temporary file would
 * show up.
 */
#include "batch/replacing_file_sink.h"

#include "support/utf8_path.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <variant>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

class ReplacingFileSinkTest : public testing::Test {
protected:
    void SetUp() override {
        // The process id and test name keep tests running in parallel processes out of each
        // other's folders.
        Folder = fs::temp_directory_path() /
                 ("diru_replacing_" + std::to_string(::getpid()) + "_" +
                  testing::UnitTest::GetInstance()->current_test_info()->name());
        // A run that died before TearDown may have left a folder of the same name, which would
        // upset the counts.
        fs::remove_all(Folder);
        fs::create_directories(Folder);
    }
    void TearDown() override { fs::remove_all(Folder); }

    // FILE, named in UTF-8 as sjtsk is given it, and its path.
    std::string Name() const { return support::Utf8Name(Folder) + "/body č.csv"; }
    fs::path Path() const { return support::PathFromUtf8(Name()); }

    static std::string Content(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    // Every file in the folder: nothing is left beside FILE.
    std::size_t Files() const {
        // A default-constructed directory_iterator is the end, so the distance is the number of
        // direct entries.
        return static_cast<std::size_t>(std::distance(fs::directory_iterator(Folder), {}));
    }

    // ASSERT macros need a void function, so a failure is recorded here and null returned for the
    // caller to check.
    std::unique_ptr<batch::ReplacingFileSink> Create() const {
        auto created = batch::ReplacingFileSink::Create(Name());
        if (const auto* failure = std::get_if<batch::FileError>(&created)) {
            ADD_FAILURE() << failure->Text();
            return nullptr;
        }
        return std::move(std::get<0>(created));
    }

    fs::path Folder;
};

TEST_F(ReplacingFileSinkTest, CommitPutsTheBytesInPlaceOfTheOldFile) {
    // The temporary stream closes at the end of the statement, so the old bytes are on disk before
    // the sink exists.
    std::ofstream(Path(), std::ios::binary) << "P0,earlier points\n";
    auto sink = Create();
    ASSERT_TRUE(sink);
    ASSERT_TRUE(sink->Write("a\r\n"));
    // A lone 0xE8 is not valid UTF-8, so this also shows that bytes pass through unchanged.
    ASSERT_TRUE(sink->Write("\xE8\r\n"));
    EXPECT_EQ(Content(Path()), "P0,earlier points\n") << "replaced before the end";
    // Commit yields a false value on success, the opposite of Write.
    EXPECT_FALSE(sink->Commit());
    EXPECT_EQ(Content(Path()), "a\r\n\xE8\r\n");
    sink.reset();
    EXPECT_EQ(Files(), 1U);
}

TEST_F(ReplacingFileSinkTest, WithoutACommitTheOldFileStaysAndNothingIsLeft) {
    std::ofstream(Path(), std::ios::binary) << "P0,earlier points\n";
    auto sink = Create();
    ASSERT_TRUE(sink);
    ASSERT_TRUE(sink->Write("half a run"));
    sink.reset();
    EXPECT_EQ(Content(Path()), "P0,earlier points\n");
    EXPECT_EQ(Files(), 1U);
}

TEST_F(ReplacingFileSinkTest, ANewFileIsMadeOnlyByTheCommit) {
    auto sink = Create();
    ASSERT_TRUE(sink);
    ASSERT_TRUE(sink->Write("x\n"));
    EXPECT_FALSE(fs::exists(Path()));
    sink.reset();
    EXPECT_EQ(Files(), 0U);
    // Committing without any Write still succeeds.
    sink = Create();
    EXPECT_FALSE(sink->Commit());
    EXPECT_EQ(Content(Path()), "");
}

TEST_F(ReplacingFileSinkTest, SaysWhyItCannotWrite) {
    const std::string missing = support::Utf8Name(Folder) + "/no folder/out.csv";
    auto created = batch::ReplacingFileSink::Create(missing);
    ASSERT_TRUE(std::holds_alternative<batch::FileError>(created));
    EXPECT_EQ(std::get<batch::FileError>(created).Text(),
              "cannot write '" + missing + "': No such file or directory");
    created = batch::ReplacingFileSink::Create(support::Utf8Name(Folder));
    ASSERT_TRUE(std::holds_alternative<batch::FileError>(created));
    EXPECT_EQ(std::get<batch::FileError>(created).Text(),
              "cannot write '" + support::Utf8Name(Folder) + "': it is a directory");
}

#ifndef _WIN32
// A device is written to, not replaced.
TEST_F(ReplacingFileSinkTest, WritesToADeviceDirectly) {
    auto created = batch::ReplacingFileSink::Create("/dev/null");
    ASSERT_TRUE(std::holds_alternative<std::unique_ptr<batch::ReplacingFileSink>>(created));
    auto& sink = std::get<0>(created);
    EXPECT_TRUE(sink->Write("x\n"));
    EXPECT_FALSE(sink->Commit());
    // Had the commit renamed a regular file over the device, this would fail.
    EXPECT_TRUE(fs::is_character_file("/dev/null"));
}
#endif

} // namespace
