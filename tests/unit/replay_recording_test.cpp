/*
 * Tests the replay recording format and its checks. SmallSetup and AwkwardFrames build a battle
 * setup and 400 frames with extreme values, and EncodeFrames turns them into file bytes through
 * FrameEncoder and EncodeRecording. DecodeRecording must either give back every field or refuse
 * with a readable reason, whether the bytes were damaged after encoding or the values were bad
 * before it. Other tests check the size of a long busy battle, the output and exit code of
 * CheckRecording, each field EndingMismatch compares, how SaveLastRecording replaces last.irr
 * while another thread reads it, and random damage that must never crash the reader or the replay.
 * Each test builds its own data, so no state is shared between them.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <cstdio>
#include <functional>
#include <random>
#include <string>
#include <thread>

#include "base/key_codes.h"
#include "battle/battle_sim.h"
#include "headless_game.h"
#include "replay/frame_codec.h"
#include "replay/recording_file.h"
#include "replay/replay_check.h"
#include "replay/replay_report.h"
#include "replay/replay_run.h"

namespace ironfield {
namespace {

// The grid has (n + 1) squared cells, all 4 except one: for n = 60 that is 61 * 61 = 3721 cells,
// and row 3, column 3 is index 61 * 3 + 3 = 186. The waypoint is added after whatever a default
// BattleSetup holds; the round trip test reads it back at index 1.
BattleSetup SmallSetup(int16_t n = 60) {
    BattleSetup s;
    s.mapIndex = n;
    // Both factors are widened to size_t before multiplying, so the largest map (n = 250, 251 *
    // 251 = 63001) is computed without int arithmetic.
    s.grid.assign(size_t(n + 1) * size_t(n + 1), 4);
    s.grid[size_t(n + 1) * 3 + 3] = 12;  // a green flag
    s.waypoints.push_back(BotWaypoint{1, 5, 6, 0, false, 7, 0, 1.5f, -2.25f, 0});
    s.seed = 0xDEADBEEF;
    s.startClock = 4294960000u;  // the clock wraps during the battle
    s.options.Arcade = true;
    s.choice = {"Игрок", 4, 19};
    return s;
}

// Frames that change each field in turn, with the awkward values: the clock wrapping,
// the mouse jumping far and back, many keys at once, the options switching.
std::vector<FrameInput> AwkwardFrames(const BattleSetup& setup) {
    std::vector<FrameInput> frames;
    // Starts from the same base EncodeFrames seeds the encoder with, so the first frame differs
    // from that base only by what the loop changes.
    FrameInput f = FirstFrameBase(setup.startClock, setup.options);
    for (int i = 0; i < 400; ++i) {
        // Every seventh frame (i = 0, 7, 14, ...) leaves the clock still, which tests a zero step.
        // The other frames add 17 to 21, for example 18 at i = 1.
        f.Clock += uint32_t(i % 7 == 0 ? 0 : 17 + i % 5);
        f.TickDue = i % 3 == 0;
        // Zero for the first ten frames and exactly kMaxTickRate at frame 200, the limit that the
        // unplayable case "tick rate past the pacing" passes by one. Elsewhere it is 20 or 21.
        f.TickRate = i < 10 ? 0 : (i == 200 ? kMaxTickRate : 20 + i % 2);
        // Swings between the largest and smallest int32 every 11 frames (largest at 0, 22, 44,
        // smallest at 11, 33), which is the widest possible jump. The minimum is written as
        // -2147483647 - 1 because 2147483648 does not fit in an int literal.
        if (i % 11 == 0) f.MouseX = i % 22 == 0 ? 2147483647 : -2147483647 - 1;
        if (i % 4 == 0) f.MouseY = i;
        // Toggles key i % 256 on every ninth frame, so keys are both pressed and released over the
        // run.
        if (i % 9 == 0) f.KeyStates[size_t(i % 256)] = !f.KeyStates[size_t(i % 256)];
        // All keys go down at frame 150 and all come up at frame 151, the largest key change
        // possible between two frames.
        if (i == 150) f.KeyStates.fill(true);
        if (i == 151) f.KeyStates.fill(false);
        f.NoticeOpen = i >= 300 && i < 310;
        f.TextFieldFocused = i == 320;
        if (i == 250) f.Options.DebugMode = f.Options.DrawTrack = true;
        frames.push_back(f);
    }
    return frames;
}

// ending is taken by value and its frame count is replaced by the encoder's, so whatever count the
// caller passes is ignored. The round trip test passes 0 and reads back 400.
std::string EncodeFrames(const BattleSetup& setup, const std::vector<FrameInput>& frames, BattleEnding ending) {
    FrameEncoder encoder(FirstFrameBase(setup.startClock, setup.options));
    for (const FrameInput& f : frames) encoder.Add(f);
    ending.frames = encoder.Count();
    return EncodeRecording(setup, encoder, ending);
}

// Field-by-field equality, so the round trip test can report the first frame that decodes
// differently.
bool SameFrame(const FrameInput& a, const FrameInput& b) {
    return a.Clock == b.Clock && a.TickDue == b.TickDue && a.TickRate == b.TickRate && a.MouseX == b.MouseX &&
           a.MouseY == b.MouseY && a.KeyStates == b.KeyStates && a.NoticeOpen == b.NoticeOpen &&
           a.TextFieldFocused == b.TextFieldFocused && a.Options == b.Options;
}

TEST(ReplayRecording, EverythingWrittenReadsBackTheSame) {
    const BattleSetup setup = SmallSetup();
    const std::vector<FrameInput> frames = AwkwardFrames(setup);
    // The frame count given here is 0, but it is read back as 400 because EncodeFrames overwrites
    // it.
    const std::string bytes = EncodeFrames(setup, frames, BattleEnding{0x0123456789ABCDEFull, 0, 133, 2});

    Recording r;
    std::string problem;
    ASSERT_TRUE(DecodeRecording(bytes, r, problem)) << problem;
    EXPECT_EQ(r.setup.mapIndex, 60);
    EXPECT_EQ(r.setup.grid, setup.grid);
    ASSERT_EQ(r.setup.waypoints.size(), 2u);
    EXPECT_EQ(r.setup.waypoints[1].RecordTag, 7);
    // -2.25f is an exact binary fraction, so the exact float comparison holds.
    EXPECT_EQ(r.setup.waypoints[1].TurretAngle, -2.25f);
    EXPECT_EQ(r.setup.seed, 0xDEADBEEFu);
    EXPECT_EQ(r.setup.startClock, 4294960000u);
    EXPECT_TRUE(r.setup.options == setup.options);
    // A non-ASCII player name checks that multi-byte text survives the trip.
    EXPECT_EQ(r.setup.choice.playerName, "Игрок");
    EXPECT_EQ(r.setup.choice.tankType, 4);
    EXPECT_EQ(r.setup.choice.tickRate, 19);
    EXPECT_EQ(r.ending.hash, 0x0123456789ABCDEFull);
    EXPECT_EQ(r.ending.frames, 400u);
    EXPECT_EQ(r.ending.ticks, 133);
    EXPECT_EQ(r.ending.winner, 2);
    ASSERT_EQ(r.frames.size(), frames.size());
    for (size_t i = 0; i < frames.size(); ++i) ASSERT_TRUE(SameFrame(r.frames[i], frames[i])) << "frame " << i;
}

TEST(ReplayRecording, TenMinutesOnTheLargestMapStayUnderAMegabyte) {
    // Sixty frames a second, a tick every third, the mouse never still on a tick, and
    // the driving keys changing every second: far busier than a player.
    const BattleSetup setup = SmallSetup(250);
    // A fixed seed makes the 36000 frames (10 * 60 * 60) the same on every run.
    std::mt19937 random(5);
    std::vector<FrameInput> frames;
    FrameInput f = FirstFrameBase(setup.startClock, setup.options);
    for (int i = 0; i < 10 * 60 * 60; ++i) {
        f.Clock += 16 + uint32_t(random() % 3);
        f.TickDue = i % 3 == 0;
        f.TickRate = 19 + int32_t(random() % 3);
        // The mouse moves only on tick frames, one frame in three.
        if (f.TickDue) {
            f.MouseX = int32_t(random() % 1440);
            f.MouseY = int32_t(random() % 900);
        }
        // Every 60th frame, once a second at sixty frames a second, rerolls each driving key.
        if (i % 60 == 0)
            for (int key : {KeyW, KeyA, KeyD, KeyS, KeySpace}) f.KeyStates[size_t(key)] = random() % 2;
        frames.push_back(f);
    }
    // The bytes must stay under 1,000,000 on a 251 * 251 grid.
    EXPECT_LT(EncodeFrames(setup, frames, BattleEnding{}).size(), 1000000u);
}

// Header fields: magic 0..7, version 8..11, body size 12..15, packed size 16..19,
// checksum 20..27.
std::string Written(std::FILE* file) {
    // Rewinds the temporary file so its written bytes can be read back, then closes it, so each
    // FILE can be passed here only once.
    std::string text;
    std::rewind(file);
    for (int c = std::fgetc(file); c != EOF; c = std::fgetc(file)) text += char(c);
    std::fclose(file);
    return text;
}

// Replays once to get the true ending, then checks the recording twice: unchanged, and with the
// stored hash off by one bit. The exit code is 0 or 1, stdout must hold the ending line in both
// cases, and stderr is empty only when the ending matched.
TEST(ReplayRecording, TheCheckPrintsTheEndingAndSaysWhetherTheBattleEndedAsPlayed) {
    Recording recording;
    recording.setup = SmallSetup();
    recording.frames = AwkwardFrames(recording.setup);
    BattleSim sim;
    recording.ending = ReplayBattle(sim, recording, Log{});
    const std::string line = EndingLine(recording.ending, sim) + "\n";
    for (bool asPlayed : {true, false}) {
        SCOPED_TRACE(asPlayed);
        Recording checked = recording;
        if (!asPlayed) checked.ending.hash ^= 1;
        std::FILE* out = std::tmpfile();
        std::FILE* err = std::tmpfile();
        ASSERT_TRUE(out && err);
        EXPECT_EQ(CheckRecording(checked, "check", out, err), asPlayed ? 0 : 1);
        EXPECT_EQ(Written(out), line);
        const std::string reason = Written(err);
        if (asPlayed)
            EXPECT_EQ(reason, "");
        else
            EXPECT_EQ(reason.rfind("check: бой при повторе пошел не так", 0), 0u) << reason;
    }
}

TEST(ReplayRecording, BrokenFilesAreRefusedWithTheirReason) {
    const BattleSetup setup = SmallSetup();
    const std::string good = EncodeFrames(setup, AwkwardFrames(setup), BattleEnding{});
    // Copies the good bytes and XORs the given bits into one byte. The offsets in the cases follow
    // the header layout described above Written.
    auto flipped = [&](size_t at, uint8_t bits) {
        std::string b = good;
        b[at] = char(uint8_t(b[at]) ^ bits);
        return b;
    };
    struct Case {
        const char* what;
        std::string bytes;
        const char* reason;
    };
    // The cases cover too short, a wrong magic, a wrong version, and checksum failures. A changed
    // body size or a single extra byte fails the checksum rather than being read as a shorter or
    // longer file.
    const Case cases[] = {
        {"empty", "", "это не запись боя"},
        {"a map file", std::string(2601, '\x04'), "это не запись боя"},
        {"magic only", good.substr(0, 8), "запись боя обрезана"},
        {"header cut", good.substr(0, 20), "запись боя обрезана"},
        {"body cut", good.substr(0, good.size() - 1), "запись боя обрезана"},
        {"half", good.substr(0, good.size() / 2), "запись боя обрезана"},
        {"magic bit", flipped(3, 0x20), "это не запись боя"},
        {"newer version", flipped(8, 0x02), "другой версией игры (формат 3"},
        {"body size", flipped(13, 0x01), "контрольная сумма"},
        {"checksum", flipped(25, 0x80), "контрольная сумма"},
        {"packed byte", flipped(good.size() / 2, 0x10), "контрольная сумма"},
        {"last byte", flipped(good.size() - 1, 0x01), "контрольная сумма"},
        {"bytes after", good + "x", "контрольная сумма"},
    };
    for (const Case& c : cases) {
        Recording r;
        r.setup.seed = 77;
        std::string problem;
        EXPECT_FALSE(DecodeRecording(c.bytes, r, problem)) << c.what;
        EXPECT_NE(problem.find(c.reason), std::string::npos) << c.what << ": " << problem;
        EXPECT_EQ(r.setup.seed, 77u) << c.what << ": a refused file leaves the recording as it was";
    }
}

// Values no battle can have, under a valid checksum: each refused by name before the
// battle sees it (a huge tick rate would overflow the catalogue's per-tick figures).
TEST(ReplayRecording, UnplayableValuesAreRefused) {
    struct Case {
        const char* what;
        std::function<void(BattleSetup&, std::vector<FrameInput>&, BattleEnding&)> damage;
        const char* reason;
    };
    // Reasons quote the bad value. The frame case damages f[7] and expects "кадре 8", so frames
    // are counted from one in the message. With 400 frames, 401 ticks is one more than can have
    // run.
    const Case cases[] = {
        {"huge tick rate", [](auto& s, auto&, auto&) { s.choice.tickRate = 2147483647; }, "частота тиков 2147483647"},
        {"tick rate past the pacing", [](auto& s, auto&, auto&) { s.choice.tickRate = kMaxTickRate + 1; }, "частота тиков 1001"},
        {"negative tick rate", [](auto& s, auto&, auto&) { s.choice.tickRate = -1; }, "частота тиков -1"},
        {"no tank", [](auto& s, auto&, auto&) { s.choice.tankType = 0; }, "номер танка 0"},
        {"sixth tank", [](auto& s, auto&, auto&) { s.choice.tankType = 6; }, "номер танка 6"},
        {"angle not a number", [](auto& s, auto&, auto&) { s.waypoints[1].HullAngle = std::nanf(""); }, "угол точки маршрута 1"},
        {"infinite angle", [](auto& s, auto&, auto&) { s.waypoints[1].TurretAngle = HUGE_VALF; }, "угол точки маршрута 1"},
        {"negative ticks", [](auto&, auto&, auto& e) { e.ticks = -3; }, "тиков -3"},
        {"more ticks than frames", [](auto&, auto&, auto& e) { e.ticks = 401; }, "тиков 401"},
        {"third team", [](auto&, auto&, auto& e) { e.winner = 3; }, "победитель 3"},
        {"frame's tick rate", [](auto&, auto& f, auto&) { f[7].TickRate = 1 << 30; }, "частота тиков 1073741824 в кадре 8"},
    };
    for (const Case& c : cases) {
        BattleSetup setup = SmallSetup();
        std::vector<FrameInput> frames = AwkwardFrames(setup);
        BattleEnding ending;
        // The damage is applied before encoding, so the checksum covers the bad values and the
        // refusal must come from the value checks, not the checksum.
        c.damage(setup, frames, ending);
        Recording r;
        std::string problem;
        EXPECT_FALSE(DecodeRecording(EncodeFrames(setup, frames, ending), r, problem)) << c.what;
        EXPECT_NE(problem.find(c.reason), std::string::npos) << c.what << ": " << problem;
    }
}

TEST(ReplayRecording, TheWholeStoredEndingMustMatchTheReplay) {
    // The fields are hash, frames, ticks and winner, as the cases below show by changing them one
    // at a time.
    const BattleEnding recorded{0xABCull, 400, 133, 2};
    struct Case {
        const char* what;
        BattleEnding replayed;
        const char* reason;  // null: a match
    };
    // Hashes are reported as 16 zero-padded lowercase hex digits: 0xABD prints as
    // 0000000000000abd.
    const Case cases[] = {
        {"the same", recorded, nullptr},
        {"hash", {0xABDull, 400, 133, 2}, "хеш 0000000000000abd"},
        {"ticks", {0xABCull, 400, 132, 2}, "тиков 132"},
        {"winner", {0xABCull, 400, 133, 0}, "победитель 0"},
        {"frames", {0xABCull, 399, 133, 2}, "кадров 399"},
    };
    for (const Case& c : cases) {
        // An empty string means the two endings agree.
        const std::string mismatch = EndingMismatch(recorded, c.replayed);
        if (!c.reason)
            EXPECT_EQ(mismatch, "") << c.what;
        else
            EXPECT_NE(mismatch.find(c.reason), std::string::npos) << c.what << ": " << mismatch;
    }
}

// A reader that looks at last.irr while battle after battle is saved must always find
// a whole recording there; the one replaced is kept as previous.irr.
TEST(ReplayRecording, LastRecordingIsWholeAtEveryMomentOfASave) {
    TempFolder folder;
    const std::filesystem::path replays = folder.path() / "replays";
    std::vector<std::string> versions;
    // The two versions differ only in seed, so their bytes differ and each file's content shows
    // which save wrote it.
    for (uint32_t i = 0; i < 2; ++i) {
        BattleSetup setup = SmallSetup();
        setup.seed = i;
        versions.push_back(EncodeFrames(setup, AwkwardFrames(setup), BattleEnding{}));
    }
    Error error;
    ASSERT_TRUE(SaveLastRecording(replays, versions[0], error)) << error.description;
    EXPECT_FALSE(std::filesystem::exists(replays / "previous.irr"));

    std::atomic<bool> saving{true};
    std::atomic<int> looks{0}, broken{0};
    // Reads last.irr in a loop for as long as the main thread keeps saving, counting any read that
    // fails.
    std::thread reader([&] {
        while (saving) {
            Recording r;
            std::string problem;
            if (!ReadRecordingFile(replays / "last.irr", r, problem)) ++broken;
            ++looks;
        }
    });
    // Save i writes versions[i % 2]: save 40 leaves versions[0] in last.irr, and save 39's file,
    // versions[1], becomes previous.irr.
    for (int i = 1; i <= 40; ++i) ASSERT_TRUE(SaveLastRecording(replays, versions[size_t(i % 2)], error)) << error.description;
    saving = false;
    reader.join();
    EXPECT_EQ(broken, 0) << "of " << looks << " looks";
    EXPECT_EQ(ReadText(replays / "last.irr"), versions[0]);
    EXPECT_EQ(ReadText(replays / "previous.irr"), versions[1]);

    // A previous.irr that cannot be replaced still lets the new battle be saved.
    std::filesystem::remove(replays / "previous.irr");
    // A non-empty directory named previous.irr cannot be replaced by a file.
    std::filesystem::create_directories(replays / "previous.irr" / "in the way");
    EXPECT_FALSE(SaveLastRecording(replays, versions[1], error));
    EXPECT_NE(error.description.find("previous.irr"), std::string::npos) << error.description;
    EXPECT_EQ(ReadText(replays / "last.irr"), versions[1]);
}

// Random damage of two kinds: to the file (which the checksum must catch), and to the
// body under a valid checksum (which the reader must refuse or read into something the
// battle can run). Neither may crash, hang or read out of bounds.
TEST(ReplayRecording, MutatedFilesNeverCrashTheReaderOrTheReplay) {
    BattleSetup setup = SmallSetup(50);
    setup.choice.tankType = 1;
    const std::vector<FrameInput> frames = AwkwardFrames(setup);
    const std::string good = EncodeFrames(setup, frames, BattleEnding{});
    std::string body, problem;
    // Extracts the body so it can be damaged and then repacked with PackRecordingBody, which gives
    // it a valid checksum again.
    ASSERT_TRUE(UnpackRecordingBody(good, body, problem)) << problem;

    std::mt19937 random(13);
    // Picks one of five damages at a random position: flip one bit, overwrite a byte, cut the
    // rest, insert 1 to 8 copies of a random byte, or erase 1 to 8 bytes. std::string::erase stops
    // at the end of the string, and an empty input stays empty except for an insertion.
    auto mutate = [&](std::string bytes) {
        const int kind = int(random() % 5);
        const size_t at = bytes.empty() ? 0 : random() % bytes.size();
        switch (kind) {
            case 0: if (!bytes.empty()) bytes[at] = char(uint8_t(bytes[at]) ^ uint8_t(1u << (random() % 8))); break;
            case 1: if (!bytes.empty()) bytes[at] = char(random() % 256); break;
            case 2: bytes.resize(at); break;
            case 3: bytes.insert(at, 1 + random() % 8, char(random() % 256)); break;
            default: if (!bytes.empty()) bytes.erase(at, 1 + random() % 8); break;
        }
        return bytes;
    };
    int refusedFiles = 0, readBodies = 0;
    for (int i = 0; i < 500; ++i) {
        Recording r;
        refusedFiles += DecodeRecording(mutate(good), r, problem) ? 0 : 1;
    }
    // The fixed seed makes the same 500 file mutations happen on each run, and the test expects
    // all of them to be refused.
    EXPECT_EQ(refusedFiles, 500);
    for (int i = 0; i < 1500; ++i) {
        Recording r;
        // Because of the repacking the checksum passes, so only the reader's own value checks can
        // refuse these bodies.
        if (!DecodeRecording(PackRecordingBody(mutate(body)), r, problem)) continue;
        ++readBodies;
        // Rules every accepted body must keep: a grid of (mapIndex + 1) squared cells, and as many
        // frames as the ending claims.
        ASSERT_EQ(r.setup.grid.size(), size_t(r.setup.mapIndex + 1) * size_t(r.setup.mapIndex + 1));
        ASSERT_EQ(r.frames.size(), r.ending.frames);
        // Replays only when the loop index is a multiple of ten and the body was accepted.
        if (i % 10 == 0) {
            BattleSim sim;
            ReplayBattle(sim, r, Log{});
        }
    }
    EXPECT_GT(readBodies, 0);  // some damage lands where any value is a valid one
}

}  // namespace
}  // namespace ironfield
