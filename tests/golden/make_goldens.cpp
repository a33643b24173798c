// Records the pinned battles of tests/golden again and rewrites their manifest.
//
//   make_goldens <tests/golden folder> <folder of the shipped maps>
//
// Run it (`make goldens`) only when a change of what a battle does is intended: every
// hash it writes then differs from the pinned one, and the diff of the manifest shows
// which battles changed. Each battle is played here by the rules alone, frame by frame
// as the battle screen plays it (about sixty frames and twenty ticks a second), with
// the player's keys and mouse scripted from what the battle shows; a small map's
// battle is searched over seeds until it shows the fact it is named for.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "battle/battle_hash.h"
#include "battle/battle_sim.h"
#include "battle/battle_step.h"
#include "golden/golden_facts.h"
#include "replay/frame_codec.h"
#include "replay/recorded_battle.h"
#include "replay/recording_file.h"
#include "replay/replay_run.h"
#include "tanks/controls.h"
#include "world/geometry.h"
#include "world/map_file.h"

namespace ironfield {
namespace {

constexpr uint32_t kStartClock = 1000000;
constexpr int32_t kTickRate = 20;
constexpr int32_t kTickMs = 1000 / kTickRate;
constexpr int32_t kCountdownMs = 10000;
// Catalogue indices of the player's tank.
constexpr int16_t kKv1 = 1;     // armour-piercing
constexpr int16_t kT54 = 2;
constexpr int16_t kIsu152 = 4;  // high-explosive

// The player's hands: called on every tick frame once the countdown is over, with the
// milliseconds of battle so far; sets the held keys and the cursor of `in`.
using Pilot = std::function<void(const BattleSim& sim, int32_t battleMs, FrameInput& in)>;

struct Plan {
    std::string file;
    std::string fact;
    BattleSetup setup;
    Pilot pilot;
    int32_t escapeAtMs = 0;       // battle time at which the player leaves with Escape
    uint32_t seedsToTry = 1;      // seeds setup.seed, setup.seed + 1, ... until the fact shows
};

void Hold(FrameInput& in, int key, bool held) { in.KeyStates[size_t(key)] = held; }

// The cursor on a point of the map, in back-buffer pixels.
void PointAt(const BattleSim& sim, FrameInput& in, float x, float y) {
    in.MouseX = int32_t(x - sim.map.CameraX);
    in.MouseY = int32_t(y - sim.map.CameraY);
}

// Plays the plan with its set-up's seed; the recording and the battle's facts.
Recording Play(const Plan& plan, GoldenFacts& facts) {
    BattleSim sim;
    BattleEvents events;
    const Log log;
    events.log = &log;
    Recording r;
    r.setup = plan.setup;
    if (!SetUpRecordedBattle(sim, r.setup, log, events)) {
        std::fprintf(stderr, "%s: the battle does not start\n", plan.file.c_str());
        std::exit(1);
    }
    FactWatch watch(FactWatchesObjects(plan.fact));
    FrameInput in = FirstFrameBase(r.setup.startClock, r.setup.options);
    in.TickRate = kTickRate;
    in.MouseX = 720;
    in.MouseY = 450;
    uint32_t clock = r.setup.startClock, lastTick = clock;
    // Sixty frames a second: 17, 17 and 16 milliseconds.
    for (uint32_t frame = 0;; ++frame) {
        clock += frame % 3 == 2 ? 16 : 17;
        in.Clock = clock;
        in.TickDue = int32_t(clock - lastTick) >= kTickMs;
        if (in.TickDue) lastTick = clock;
        const int32_t battleMs = int32_t(clock - r.setup.startClock) - kCountdownMs;
        if (in.TickDue && battleMs >= 0) {
            plan.pilot(sim, battleMs, in);
            if (plan.escapeAtMs > 0 && battleMs >= plan.escapeAtMs) Hold(in, KeyEscape, true);
        }
        r.frames.push_back(in);
        events.Clear();
        StepBattleFrame(sim, in, events);
        watch.Frame(sim, in);
        // The battle screen lets go of a key the rules used up, and leaves when the
        // results are due or the battle was left.
        for (int key : events.keysUsed) in.KeyStates[size_t(key) % 256] = false;
        if (events.resultsDue || events.battleLeft) break;
        if (battleMs > 20 * 60 * 1000) {
            std::fprintf(stderr, "%s: the battle never ends\n", plan.file.c_str());
            std::exit(1);
        }
    }
    r.ending = EndingOf(sim, uint32_t(r.frames.size()));
    facts = watch.Facts(sim);
    return r;
}

std::string Encode(const Recording& r) {
    FrameEncoder encoder(FirstFrameBase(r.setup.startClock, r.setup.options));
    for (const FrameInput& f : r.frames) encoder.Add(f);
    return EncodeRecording(r.setup, encoder, r.ending);
}

BattleSetup Setup(int16_t n, std::vector<uint8_t> grid, std::vector<BotWaypoint> waypoints, int16_t tank) {
    BattleSetup s;
    s.mapIndex = n;
    s.grid = std::move(grid);
    s.waypoints = std::move(waypoints);
    s.seed = 1;
    s.startClock = kStartClock;
    s.choice = {"Тестер", tank, kTickRate};
    return s;
}

// ---- Small maps ----

// A walled field of side n + 1: five green flags in row 4 facing down the field, five
// red flags in row n - 4, route points down the middle. With `penned`, the red flags
// stand inside walls that no shell crosses, so the battle is never decided by tanks.
struct Field {
    int16_t n;
    std::vector<uint8_t> grid;
    std::vector<BotWaypoint> points{1};

    Field(int16_t side, bool penned) : n(int16_t(side - 1)), grid(size_t(side) * size_t(side), KindGrass) {
        for (int y = 0; y <= n; ++y)
            for (int x = 0; x <= n; ++x)
                if (x == 0 || y == 0 || x == n || y == n) Set(x, y, KindWall);
        const int left = n / 2 - 6;
        for (int i = 0; i < 5; ++i) {
            Set(left + 3 * i, 4, KindSpawnGreen);
            Set(left + 3 * i, n - 4, KindSpawnRed);
        }
        if (penned)
            for (int x = left - 2; x <= left + 14; ++x) {
                Set(x, n - 7, KindWall);
                if (x == left - 2 || x == left + 14)
                    for (int y = n - 7; y < n; ++y) Set(x, y, KindWall);
            }
        const Log log;
        BotState bots;
        for (int y = 8; y <= n - 10; y += 4) AddWaypoint(bots, log, int16_t(n / 2), int16_t(y), 0, 0, 0, 1, 0);
        for (int y = n - 10; y >= 8; y -= 4) AddWaypoint(bots, log, int16_t(n / 2 - 5), int16_t(y), 0, 0, 0, 2, 0);
        points = bots.BotWaypoints;
    }
    void Set(int x, int y, uint8_t kind) { grid[size_t(y) * size_t(n + 1) + size_t(x)] = kind; }
    // A row of `kind` across the field at row y, from x0 to x1.
    void Row(int y, int x0, int x1, uint8_t kind) {
        for (int x = x0; x <= x1; ++x) Set(x, y, kind);
    }
};

// Waits, then holds the trigger with the turret as it stands: the shells fly straight
// down the field from the player's flag.
void FireAhead(const BattleSim&, int32_t battleMs, FrameInput& in) { Hold(in, KeySpace, battleMs >= 500); }

// Drives a little, then fires at the row ahead while the turret sweeps to and fro.
void DriveAndSweep(const BattleSim&, int32_t battleMs, FrameInput& in) {
    Hold(in, KeyW, battleMs < 1500);
    Hold(in, KeyQ, battleMs >= 1500 && battleMs < 2500);
    const int32_t phase = (battleMs / 1500) % 4;
    Hold(in, KeyLeft, battleMs >= 2500 && phase == 1);
    Hold(in, KeyRight, battleMs >= 2500 && phase == 3);
    Hold(in, KeySpace, battleMs >= 2500);
}

// Stays on the flag by the base and keeps firing down the field.
void HoldTheBase(const BattleSim&, int32_t battleMs, FrameInput& in) {
    Hold(in, KeySpace, battleMs % 4000 < 200);
    Hold(in, KeyT, battleMs > 30000 && battleMs < 32000);  // a look at the table of scores
}

// Joins the fight: forward along the field, turret on the nearest living enemy.
void JoinTheFight(const BattleSim& sim, int32_t battleMs, FrameInput& in) {
    const Tank* me = PlayerTankOf(sim);
    if (!me) return;
    const Tank* target = nullptr;
    float best = 1e9f;
    for (size_t i = 1; i < sim.tanks.Tanks.size(); ++i) {
        const Tank& t = sim.tanks.Tanks[i];
        if (t.Destroyed || t.Team == me->Team) continue;
        const float d = PointDistance(me->X, me->Y, t.X, t.Y);
        if (d < best) best = d, target = &t;
    }
    Hold(in, KeyW, battleMs > 2000 && best > 250);
    Hold(in, KeyQ, best <= 250);
    Hold(in, KeySpace, target != nullptr);
    if (target) PointAt(sim, in, target->X, target->Y);
}

// Drives in circles, backwards and forwards, firing now and then.
void DriveAbout(const BattleSim&, int32_t battleMs, FrameInput& in) {
    const int32_t second = battleMs / 1000;
    Hold(in, KeyW, second % 6 < 3);
    Hold(in, KeyS, second % 6 >= 4);
    Hold(in, KeyD, second % 4 == 1);
    Hold(in, KeyA, second % 5 == 2);
    Hold(in, KeySpace, battleMs % 2500 < 100);
    Hold(in, KeyM, battleMs % 7000 < 60);  // the minimap off and on
    in.MouseX = 200 + (battleMs / 10) % 1000;
    in.MouseY = 300 + (battleMs / 30) % 300;
}

// The bots alone: the player's tank stands on its flag.
void StandStill(const BattleSim&, int32_t, FrameInput&) {}

std::vector<Plan> SmallMapPlans() {
    std::vector<Plan> plans;
    {
        // Bricks a few rows ahead of the flags; a high-explosive shell's burst breaks
        // into the bricks beside the one it hits.
        Field f(36, true);
        f.Row(9, 2, f.n - 2, KindBrick);
        f.Row(10, 2, f.n - 2, KindBrick);
        Plan p{"burst.irr", "burst", Setup(f.n, f.grid, f.points, kIsu152), FireAhead, 40000, 20};
        plans.push_back(p);
    }
    {
        // A block of barrels ahead of the flags: the first shell's explosion weakens
        // the barrels around, a later one sets several off at once.
        Field f(36, true);
        for (int y = 9; y <= 11; ++y) f.Row(y, 3, f.n - 3, KindBarrels);
        Plan p{"barrel-chain.irr", "barrel-chain", Setup(f.n, f.grid, f.points, kKv1), DriveAndSweep, 40000,
                20};
        p.setup.options.Arcade = true;
        plans.push_back(p);
    }
    {
        // A base between the green flags, the red team penned: the green team holds it.
        Field f(36, true);
        f.Set(f.n / 2, 6, KindBase);
        Plan p{"base-capture.irr", "base-capture", Setup(f.n, f.grid, f.points, kKv1), HoldTheBase, 0, 20};
        plans.push_back(p);
    }
    {
        // An open field: the teams meet in the middle until one is gone.
        Field f(30, false);
        Plan p{"last-team.irr", "last-team", Setup(f.n, f.grid, f.points, kIsu152), JoinTheFight, 0, 40};
        p.setup.options.TowerToCursor = true;
        p.setup.options.Control_AutoBreak = true;
        plans.push_back(p);
    }
    {
        // The bots of a side in one another's line of fire.
        Field f(30, false);
        Plan p{"ally-fire.irr", "ally-fire", Setup(f.n, f.grid, f.points, kKv1), StandStill, 0, 60};
        plans.push_back(p);
    }
    {
        // Driving about with tracks drawn and mirrored reversing, the clock wrapping
        // past its 32 bits, then Escape.
        Field f(36, true);
        f.Row(12, 5, 12, KindWood);
        f.Row(14, 20, 30, KindBags);
        Plan p{"escape.irr", "escape", Setup(f.n, f.grid, f.points, kT54), DriveAbout, 25000, 1};
        p.setup.startClock = 4294960000u;
        p.setup.options.DrawTrack = true;
        p.setup.options.BackwardReverse = true;
        p.setup.options.Arcade = true;
        plans.push_back(p);
    }
    return plans;
}

// ---- Shipped maps ----

// Patrols: forward, a turn, forward, firing whenever loaded at whatever it faces. Now
// and then the cursor rests on an edge of the screen and the view scrolls.
void Patrol(const BattleSim&, int32_t battleMs, FrameInput& in) {
    const int32_t second = battleMs / 1000;
    in.MouseX = second == 20 || second == 21 ? 1439 : second == 30 ? 0 : 720;
    in.MouseY = second == 25 ? 899 : second == 35 ? 0 : 450;
    Hold(in, KeyW, second % 8 < 5);
    Hold(in, KeyA, second % 8 == 5);
    Hold(in, KeyRight, second % 10 == 7);
    Hold(in, KeySpace, second % 3 == 0);
}

std::vector<Plan> ShippedMapPlans(const std::filesystem::path& mapsDir) {
    struct Shipped {
        const char* name;
        const char* file;
    };
    const Shipped maps[] = {{"Поле", "field"}, {"Река", "river"}, {"Город", "town"}};
    std::vector<Plan> plans;
    const Log log;
    for (const Shipped& m : maps) {
        int16_t n = 0;
        std::vector<uint8_t> grid;
        BotState bots;
        if (!ReadMapGrid(log, mapsDir, m.name, n, grid) || !LoadWaypoints(bots, log, mapsDir, m.name)) {
            std::fprintf(stderr, "%s: map %s not read\n", mapsDir.string().c_str(), m.name);
            std::exit(1);
        }
        for (uint32_t seed : {1u, 2u}) {
            Plan p{std::string(m.file) + "-seed" + std::to_string(seed) + ".irr", "fight",
                   Setup(n, grid, bots.BotWaypoints, seed == 1 ? kKv1 : kIsu152), Patrol, 90000, 1};
            p.setup.seed = seed;
            p.setup.options.Arcade = seed == 2;
            plans.push_back(p);
        }
    }
    return plans;
}

void PrintFacts(const GoldenFacts& f) {
    std::printf("    barrels in a frame %d, objects hurt in a frame %d, high-explosive %d, ally kills %d, tank hit %d,\n"
                "    Escape %d, decided %d, results %d, base held %d, teams living %d of %d\n",
                f.mostBarrelsInAFrame, f.mostObjectsHurtInAFrame, f.playerFiresHighExplosive, f.allyKills, f.tankHit,
                f.leftWithEscape, f.decided, f.resultsDue, f.baseHeld, f.teamsLiving, f.teams);
}

int Run(const std::filesystem::path& out, const std::filesystem::path& mapsDir) {
    std::vector<Plan> plans = ShippedMapPlans(mapsDir);
    for (Plan& p : SmallMapPlans()) plans.push_back(std::move(p));
    std::string manifest =
        "# The pinned battles: file, the hash of the battle's final state, the fact it shows.\n"
        "# Written by make_goldens (make goldens); see the README before changing it.\n";
    for (Plan& plan : plans) {
        const uint32_t first = plan.setup.seed;
        bool shown = false;
        Recording r;
        GoldenFacts facts;
        for (uint32_t seed = first; seed < first + plan.seedsToTry && !shown; ++seed) {
            plan.setup.seed = seed;
            r = Play(plan, facts);
            shown = ShowsFact(facts, plan.fact);
        }
        if (!shown) {
            std::fprintf(stderr, "%s: no seed from %u to %u shows %s\n", plan.file.c_str(), first,
                         first + plan.seedsToTry - 1, plan.fact.c_str());
            return 1;
        }
        // The file must read back and replay to the battle just played.
        const std::string bytes = Encode(r);
        Recording read;
        std::string problem;
        BattleSim replayed;
        if (!DecodeRecording(bytes, read, problem) || ReplayBattle(replayed, read, Log{}).hash != r.ending.hash) {
            std::fprintf(stderr, "%s: the recording does not replay the battle %s\n", plan.file.c_str(), problem.c_str());
            return 1;
        }
        Error error;
        if (bytes.empty() || !WriteRecordingFile(out / plan.file, bytes, error)) {
            std::fprintf(stderr, "%s: not written: %s\n", plan.file.c_str(), error.description.c_str());
            return 1;
        }
        manifest += plan.file + " " + HashText(r.ending.hash) + " " + plan.fact + "\n";
        std::printf("%-20s %s %-12s seed %u, %u frames, %d ticks, %zu bytes\n", plan.file.c_str(),
                    HashText(r.ending.hash).c_str(), plan.fact.c_str(), plan.setup.seed, r.ending.frames,
                    r.ending.ticks, bytes.size());
        PrintFacts(facts);
    }
    std::ofstream(out / "goldens.txt", std::ios::binary) << manifest;
    return 0;
}

}  // namespace
}  // namespace ironfield

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_goldens <tests/golden folder> <folder of the shipped maps>\n");
        return 2;
    }
    return ironfield::Run(argv[1], argv[2]);
}
