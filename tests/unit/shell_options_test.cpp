/*
 * Checks the key=value options file. SplitKeyValue splits one line, LoadOptions fills an Options
 * from a file, and SaveOptions writes a fixed set of lines. Anything absent or unreadable keeps
 * its default, and problems go to game.log. Load writes the given text to options.set in the test
 * folder and reads it into fresh defaults.
 */
#include <sys/stat.h>

#include <functional>
#include <regex>

#include "headless_game.h"
#include "shell/options.h"

namespace ironfield {
namespace {

class OptionsTest : public HeadlessGameTest {
protected:
    std::filesystem::path File() const { return folder.path() / "options.set"; }
    Options Load(const std::string& content) {
        WriteText(File(), content);
        Options o;
        LoadOptions(o, game.log, File().string());
        return o;
    }
};

TEST(SplitKeyValue, Rules) {
    struct Case { const char* line; bool ok; const char* key; const char* value; };
    // The split happens at the first "=". An empty key fails, an empty value is allowed, later "="
    // signs stay in the value, and blanks stay in the key.
    for (Case c : {Case{"A=B", true, "A", "B"}, Case{"A=", true, "A", ""}, Case{"=B", false, "", ""},
                   Case{"AB", false, "", ""}, Case{"A=B=C", true, "A", "B=C"}, Case{"A =B", true, "A ", "B"}}) {
        std::string key, value;
        EXPECT_EQ(SplitKeyValue(c.line, "=", key, value), c.ok) << c.line;
        if (c.ok) {
            EXPECT_EQ(key, c.key);
            EXPECT_EQ(value, c.value);
        }
    }
}

TEST_F(OptionsTest, MissingOrEmptyFileKeepsDefaults) {
    Options o;
    LoadOptions(o, game.log, File().string());
    // DebugMode defaults to true, so it shows whether anything from a file was applied.
    EXPECT_TRUE(o.DebugMode);
    EXPECT_FALSE(std::filesystem::exists(game.log.path)) << "a missing file is no error";
    Options e = Load("");
    EXPECT_TRUE(e.DebugMode);
    EXPECT_TRUE(e.Use_SmoothGraphics);
    EXPECT_TRUE(e.Use_Sound);
    EXPECT_FALSE(e.ShowFPS);
    EXPECT_EQ(e.PlayerName, "");
}

TEST_F(OptionsTest, ValuesAndEdgeCases) {
    // The leading UTF-8 byte-order mark must not stick to the first key, so PlayerName is still
    // read.
    Options o = Load(
        "\xEF\xBB\xBFPlayerName=Иван Petrov\r\n"
        "ShowFPS=1\r\n"
        "showfps=0\r\n"           // keys are case-sensitive
        "Arcade=tRuE\n"           // LF alone is accepted
        "DebugMode=False\r\n"
        "Use_Sound=0\r\n"
        "DrawTrack=-1\r\n"
        "Use_SmoothGraphics=maybe\r\n"  // not a boolean: ignored and logged
        "TowerToCursor =True\r\n"  // a blank before '=' belongs to the key
        "=True\r\n"
        "Unknown=True\r\n"
        "BackwardReverse=True\r\nBackwardReverse=False\r\n");  // the last one wins
    EXPECT_EQ(o.PlayerName, "Иван Petrov");
    // "1" reads as true and the lower-case key does not override it. "tRuE" shows that values
    // ignore case, and "-1" reads as true as well.
    EXPECT_TRUE(o.ShowFPS);
    EXPECT_TRUE(o.Arcade);
    EXPECT_FALSE(o.DebugMode);
    EXPECT_FALSE(o.Use_Sound);
    EXPECT_TRUE(o.DrawTrack);
    EXPECT_TRUE(o.Use_SmoothGraphics);
    // "TowerToCursor " with its blank is not a known key, so TowerToCursor stays false. "=True"
    // and "Unknown" change nothing either.
    EXPECT_FALSE(o.TowerToCursor);
    EXPECT_FALSE(o.BackwardReverse);
    EXPECT_NE(ReadText(game.log.path).find("[Use_SmoothGraphics]: maybe"), std::string::npos);
}

// Each case puts something at the options path that is not a plain readable file. The load must
// give up, log an exception line with the path and a number, and leave DebugMode true.
TEST_F(OptionsTest, WhatIsNoOptionsFileIsAFailedReadAndTheDefaultsStay) {
    struct Case {
        const char* what;
        std::function<void(const std::filesystem::path&)> make;
    };
    const Case cases[] = {
        {"a folder", [](const auto& p) { std::filesystem::create_directories(p); }},
        {"a named pipe", [](const auto& p) { ASSERT_EQ(mkfifo(p.c_str(), 0644), 0); }},
        {"a link to an endless device", [](const auto& p) { std::filesystem::create_symlink("/dev/zero", p); }},
        {"a link loop", [](const auto& p) { std::filesystem::create_symlink(p.filename(), p); }},
        {"a file past 1 MB", [](const auto& p) { WriteText(p, "DebugMode=False\r\n" + std::string(1 << 20, '#')); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The path and the log are removed each time, so a folder, link or log line from one case
        // cannot serve the next.
        std::filesystem::remove_all(File());
        std::filesystem::remove(game.log.path);
        c.make(File());
        Options o;
        LoadOptions(o, game.log, File().string());
        EXPECT_TRUE(o.DebugMode);
        EXPECT_TRUE(std::regex_search(ReadText(game.log.path),
                                      std::regex("EXCEPTION! Ошибка загрузки настроек \\[.*options\\.set\\] #\\d+: ")));
    }
}

TEST_F(OptionsTest, PlayerNameMayBeEmptied) {
    Options o = Load("PlayerName=\r\n");
    EXPECT_EQ(o.PlayerName, "");
}

TEST_F(OptionsTest, SaveWritesExactlyElevenLinesInOrder) {
    // The old content, including an unknown key, must be replaced, not merged.
    WriteText(File(), "Junk=1\r\nPlayerName=old\r\n");
    Options o;
    o.PlayerName = "Ace";
    o.Arcade = true;
    o.DebugMode = false;
    SaveOptions(o, game.log, File().string());
    // Booleans are written as True or False, each line ends in CRLF, and unchanged fields keep
    // their defaults.
    EXPECT_EQ(ReadText(File()),
              "PlayerName=Ace\r\nUse_SmoothGraphics=True\r\nUse_Sound=True\r\nAutoScrollOnMove=False\r\n"
              "Control_AutoBreak=False\r\nArcade=True\r\nDebugMode=False\r\nBackwardReverse=False\r\n"
              "TowerToCursor=False\r\nDrawTrack=False\r\nShowFPS=False\r\n");
    Options back;
    LoadOptions(back, game.log, File().string());
    EXPECT_EQ(back.PlayerName, "Ace");
    EXPECT_TRUE(back.Arcade);
    EXPECT_FALSE(back.DebugMode);
}

TEST_F(OptionsTest, UnwritableFileIsLoggedAndTheGameGoesOn) {
    // A folder at the path makes writing fail, which must be logged rather than stop the game.
    std::filesystem::create_directories(File());  // a folder where the file should be
    SaveOptions(Options{}, game.log, File().string());
    EXPECT_TRUE(std::regex_search(ReadText(game.log.path), std::regex("EXCEPTION! Ошибка сохранения настроек \\[.*options\\.set\\] #\\d+: ")));
}

}  // namespace
}  // namespace ironfield
