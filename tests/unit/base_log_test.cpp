#include <regex>

#include "base/log.h"
#include "headless_game.h"

namespace ironfield {
namespace {

TEST(Log, LineFormatsAndFreshStart) {
    TempFolder folder;
    Log log;
    log.path = folder.path() / "log.txt";
    std::tm moment{};
    moment.tm_year = 2026 - 1900;
    moment.tm_mon = 2;
    moment.tm_mday = 7;
    moment.tm_hour = 9;
    moment.tm_min = 5;
    moment.tm_sec = 3;
    moment.tm_isdst = -1;
    std::time_t t = std::mktime(&moment);
    log.clock = [t] { return t; };

    WriteText(log.path, "old run\r\n");
    StartLog(log);
    WriteLog(log, "Загружена текстура [wall_1] id:1", LogNormal);
    WriteLog(log, "", LogNormal);
    WriteLog(log, "Ошибка загрузки карты [x] #2: No such file or directory", LogException);
    WriteLog(log, "never", 2);
    EXPECT_EQ(ReadText(log.path),
              "Log started at 07.03.2026 09:05:03\r\n"
              "[07.03.2026 09:05:03] Загружена текстура [wall_1] id:1\r\n"
              "[07.03.2026 09:05:03] \r\n"
              "[07.03.2026 09:05:03] EXCEPTION! Ошибка загрузки карты [x] #2: No such file or directory\r\n");
}

TEST(Log, UnwritableFolderIsSkipped) {
    Log log;
    log.path = "/nonexistent-folder/log.txt";
    StartLog(log);
    WriteLog(log, "text", LogNormal);
    SUCCEED();
}

}  // namespace
}  // namespace ironfield
