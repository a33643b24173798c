#include <nlohmann/json.hpp>

#include "e2e_support.h"

namespace ironfield {
namespace {

// A grass field with a green flag and a row of barrels in front of it.
std::string FieldWithFlag() {
    const int n = 51;
    std::string bytes = WalledMap(n);
    bytes[size_t(5 * n + 10)] = char(12);
    for (int x = 8; x < 13; ++x) bytes[size_t(9 * n + x)] = char(15);
    return bytes;
}

class ReplayRun : public GameRun {
protected:
    // Runs the game with these arguments in the game folder; returns its exit status.
    int Binary(const std::string& arguments) {
        return Program(std::string(IRONFIELD_BINARY) + " --headless --dir '" + dir.string() + "' " + arguments);
    }
    // Runs ironfield-check on a recording.
    int Check(const std::string& file) { return Program(std::string(IRONFIELD_CHECK_BINARY) + " " + file); }
    int Program(const std::string& commandLine) {
        const std::string command = "cd '" + dir.string() + "' && timeout 300 " + commandLine + " > '" +
                                    (dir / "out.txt").string() + "' 2> '" + (dir / "err.txt").string() + "'";
        const int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    // A battle from the menus: drive, shoot, Escape; the state once back in the menu.
    void PlayBattle() {
        Write(dir / "maps" / "field.wrp", FieldWithFlag());
        Write(dir / "maps" / "field.wpb", NoRoutePoints());
        const std::string script = std::string(kPastLoading) +
                                   "click 600 370\nwait 3\n"   // "Одиночная игра"
                                   "click 600 820\nwait 3\n"   // "В бой!" -> map selection
                                   "click 700 720\nwait 640\n"  // "В бой!" and the countdown
                                   "key 32\nwait 30\nkeydown 87\nwait 40\nkey 32\nkeyup 87\nwait 60\n"
                                   "key 27\nwait 3\nstate after.json\nclose\n";
        ASSERT_EQ(Run(script), 0) << Read(dir / "stderr.txt");
    }
};

TEST_F(ReplayRun, ABattleFromTheMenuReplaysHeadlessAndAsATimedemo) {
    PlayBattle();
    // The menu draws its background from the generator, so the state's hash there is
    // no longer the battle's; its tick count still is.
    const nlohmann::json state = nlohmann::json::parse(Read(dir / "after.json"));
    EXPECT_EQ(std::string(state["hash"]).size(), 16u);

    // Exit status 0: the replayed battle ended with the hash the live one was recorded with.
    ASSERT_EQ(Binary("--replay replays/last.irr"), 0) << Read(dir / "err.txt");
    const std::string line = Read(dir / "out.txt");
    EXPECT_EQ(line.rfind("хеш=", 0), 0u) << line;
    EXPECT_NE(line.find(" тиков=" + std::to_string(int(state["world_ticks"])) + " "), std::string::npos) << line;
    EXPECT_NE(line.find(" победитель=нет\n"), std::string::npos) << line;  // no team scored

    // The checker built without the interface gives the same line and verdict.
    ASSERT_EQ(Check("replays/last.irr"), 0) << Read(dir / "err.txt");
    EXPECT_EQ(Read(dir / "out.txt"), line);

    ASSERT_EQ(Binary("--timedemo replays/last.irr"), 0) << Read(dir / "err.txt");
    const std::string timedemo = Read(dir / "out.txt");
    EXPECT_EQ(timedemo.rfind(line, 0), 0u) << timedemo;
    EXPECT_NE(timedemo.find("кадров/с="), std::string::npos) << timedemo;
    EXPECT_NE(timedemo.find("медиана="), std::string::npos) << timedemo;
}

TEST_F(ReplayRun, FilesThatAreNoWholeRecordingAreRefusedWithTheReason) {
    PlayBattle();
    const std::string good = Read(dir / "replays" / "last.irr");
    std::string flipped = good;
    flipped[good.size() / 2] = char(flipped[good.size() / 2] ^ 4);
    struct Case {
        std::string bytes;
        const char* reason;
    };
    for (const Case& c : {Case{good.substr(0, good.size() - 3), "обрезана"}, Case{flipped, "повреждена"},
                          Case{FieldWithFlag(), "это не запись боя"}}) {
        Write(dir / "bad.irr", c.bytes);
        for (const char* flag : {"--replay", "--timedemo"}) {
            EXPECT_EQ(Binary(std::string(flag) + " bad.irr"), 1) << flag;
            EXPECT_NE(Read(dir / "err.txt").find(c.reason), std::string::npos) << Read(dir / "err.txt");
        }
        EXPECT_EQ(Check("bad.irr"), 1);
        EXPECT_NE(Read(dir / "err.txt").find(c.reason), std::string::npos) << Read(dir / "err.txt");
    }
    EXPECT_EQ(Binary("--replay missing.irr"), 1);
    EXPECT_NE(Read(dir / "err.txt").find("missing.irr"), std::string::npos);
}

}  // namespace
}  // namespace ironfield
