/*
 * Tests the game log. StartLog replaces any earlier file and writes a start line. WriteLog adds
 * stamped CRLF lines and drops unknown levels. A log that cannot be opened is reported once on
 * stderr, and its path is cleared so later writes do nothing. Writing stops before the file would
 * pass kMaxLogBytes.
 */
#include <sys/stat.h>

#include <regex>

#include "base/log.h"
#include "headless_game.h"

namespace ironfield {
namespace {

TEST(Log, LineFormatsAndFreshStart) {
    TempFolder folder;
    Log log;
    log.path = folder.path() / "log.txt";
    // Local time with tm_mon 2 meaning March; tm_isdst -1 lets mktime decide daylight saving.
    std::tm moment{};
    moment.tm_year = 2026 - 1900;
    moment.tm_mon = 2;
    moment.tm_mday = 7;
    moment.tm_hour = 9;
    moment.tm_min = 5;
    moment.tm_sec = 3;
    moment.tm_isdst = -1;
    std::time_t t = std::mktime(&moment);
    // A fixed clock makes every stamp the same, so the whole file can be compared.
    log.clock = [t] { return t; };

    WriteText(log.path, "old run\r\n");
    StartLog(log);
    WriteLog(log, "Загружена текстура [wall_1] id:1", LogNormal);
    // An empty message still gets its stamp, a LogException line gets an EXCEPTION! prefix, and
    // level 2 writes nothing.
    WriteLog(log, "", LogNormal);
    WriteLog(log, "Ошибка загрузки карты [x] #2: No such file or directory", LogException);
    WriteLog(log, "never", 2);
    EXPECT_EQ(ReadText(log.path),
              "Log started at 07.03.2026 09:05:03\r\n"
              "[07.03.2026 09:05:03] Загружена текстура [wall_1] id:1\r\n"
              "[07.03.2026 09:05:03] \r\n"
              "[07.03.2026 09:05:03] EXCEPTION! Ошибка загрузки карты [x] #2: No such file or directory\r\n");
}

TEST(Log, ALogThatCannotBeStartedIsSaidOnceAndTheGameRunsWithout) {
    TempFolder folder;
    ASSERT_EQ(mkfifo((folder.path() / "pipe.txt").c_str(), 0644), 0);
    std::filesystem::create_directories(folder.path() / "folder.txt");
    // A missing folder, a pipe and a folder are all places the log cannot be written to as a file.
    for (const std::filesystem::path& place :
         {std::filesystem::path("/nonexistent-folder/log.txt"), folder.path() / "pipe.txt", folder.path() / "folder.txt"}) {
        SCOPED_TRACE(place);
        Log log;
        log.path = place;
        testing::internal::CaptureStderr();
        StartLog(log);  // a pipe without a reader must not hold the game up
        WriteLog(log, "text", LogNormal);
        WriteLog(log, "more", LogException);
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_NE(said.find("cannot write the log " + place.string()), std::string::npos) << said;
        // Exactly one newline, at the very end: three places, each tried with one start and two
        // writes, each produce a single message.
        EXPECT_EQ(said.find('\n'), said.size() - 1) << "said once: " << said;
        EXPECT_TRUE(log.path.empty());
    }
}

TEST(Log, StopsTakingLinesAtItsSizeLimit) {
    TempFolder folder;
    Log log;
    log.path = folder.path() / "log.txt";
    StartLog(log);
    const std::string line(1000, 'x');
    for (int i = 0; i < 1100; ++i) WriteLog(log, line, LogNormal);
    const auto size = std::filesystem::file_size(log.path);
    EXPECT_LE(size, kMaxLogBytes);
    // A line is its 1000 characters plus a 22-character stamp and CRLF, 1024 bytes, so less than
    // 1100 bytes can be left unused.
    EXPECT_GT(size, kMaxLogBytes - 1100);  // full up to less than one line
    const std::string text = ReadText(log.path);
    EXPECT_EQ(text.substr(text.size() - 2), "\r\n") << "no line is cut";
}

}  // namespace
}  // namespace ironfield
