/*
 * Tests ReplaceFile and ReadWholeFile in a TempFolder. One test covers the leftover-file sweep of
 * a save, the other the read size limit. FilesIn lists a folder's names in sorted order so the
 * results can be compared exactly.
 */
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "base/files.h"
#include "headless_game.h"

namespace ironfield {
namespace {

std::vector<std::string> FilesIn(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
}

TEST(Files, TemporaryFilesLeftByInterruptedSavesGoWhenTheFolderIsNextWritten) {
    TempFolder folder;
    const auto& dir = folder.path();
    // Only names of the exact ".saving-" plus six characters plus ".tmp" form are removed, and a
    // locked one survives. The short .saving-abc.tmp, a name with something before the dot, and
    // notes.tmp all stay.
    for (const char* name : {".saving-abc123.tmp", ".saving-Zz9Yy8.tmp", ".saving-inuse1.tmp", "keep.saving-abc123.tmp",
                             ".saving-abc.tmp", "notes.tmp"})
        WriteText(dir / name, "x");
    // A save still running in another game holds its file locked.
    const int held = ::open((dir / ".saving-inuse1.tmp").c_str(), O_RDONLY);
    ASSERT_GE(held, 0);
    // The exclusive flock stands in for a save still running in another game.
    ASSERT_EQ(::flock(held, LOCK_EX), 0);

    Error error;
    ASSERT_TRUE(ReplaceFile(dir / "m.wrp", "abc", 3, error)) << error.description;
    EXPECT_EQ(FilesIn(dir), (std::vector<std::string>{".saving-abc.tmp", ".saving-inuse1.tmp",
                                                      "keep.saving-abc123.tmp", "m.wrp", "notes.tmp"}));
    EXPECT_EQ(ReadText(dir / "m.wrp"), "abc");
    ::close(held);
}

TEST(Files, ReadsStopAtTheirLimit) {
    TempFolder folder;
    WriteText(folder.path() / "f", std::string(100, 'a'));
    std::string out;
    Error error;
    EXPECT_TRUE(ReadWholeFile(folder.path() / "f", 100, out, error));
    EXPECT_EQ(out.size(), 100u);
    // A file one byte over the limit fails with EFBIG and leaves the output empty.
    EXPECT_FALSE(ReadWholeFile(folder.path() / "f", 99, out, error));
    EXPECT_EQ(error.number, EFBIG);
    EXPECT_TRUE(out.empty());
}

}  // namespace
}  // namespace ironfield
