// A battle made from the input: a map of any size and any cells, route points, the
// options and the player's keys frame by frame, run for a bounded number of frames
// through the battle's step. The simulation's invariants are checked after every
// frame, and the battle recorded, read back and replayed must end with the live hash.
#include <algorithm>
#include <cmath>

#include "base/key_codes.h"
#include "battle/battle_sim.h"
#include "battle/battle_step.h"
#include "fuzz_support.h"
#include "replay/frame_codec.h"
#include "replay/recorded_battle.h"
#include "replay/recording_file.h"
#include "replay/replay_run.h"
#include "tanks/catalogue.h"
#include "world/combat.h"

using namespace ironfield;

namespace {

constexpr size_t kMaxFrames = 400;
constexpr uint32_t kCountdownMs = 10000;

class Bytes {
public:
    Bytes(const uint8_t* data, size_t size) : data_(data), size_(size) {}
    uint8_t Next() { return at_ < size_ ? data_[at_++] : 0; }
    size_t Left() const { return size_ - at_; }

private:
    const uint8_t* data_;
    size_t size_;
    size_t at_ = 0;
};

BattleSetup SetupFrom(Bytes& in) {
    BattleSetup s;
    // Most inputs play on a small map, which runs fast; the top sixteen values give the
    // sizes up to the largest.
    const uint8_t size = in.Next();
    s.mapIndex = int16_t(size >= 0xF0 ? (size - 0xF0) * kMaxMapIndex / 0x0F : size % 40);
    const uint8_t options = in.Next();
    s.options.Use_Sound = false;
    s.options.AutoScrollOnMove = options & 1;
    s.options.Control_AutoBreak = options & 2;
    s.options.Arcade = options & 4;
    s.options.DebugMode = options & 8;
    s.options.BackwardReverse = options & 16;
    s.options.TowerToCursor = options & 32;
    s.options.DrawTrack = options & 64;
    const uint8_t rate = in.Next();
    s.choice.tickRate = rate == 255 ? kMaxTickRate : rate % 41;
    s.choice.tankType = int16_t(1 + in.Next() % kTankTypeCount);
    s.choice.playerName = "fuzz";
    for (int i = 0; i < 4; ++i) s.seed = s.seed << 8 | in.Next();
    s.startClock = uint32_t(in.Next()) << 24;
    // The cells repeat a pattern of the input's bytes: every kind id, known or not.
    const size_t cells = size_t(s.mapIndex + 1) * size_t(s.mapIndex + 1);
    std::vector<uint8_t> pattern(1 + in.Next() % 64);
    for (uint8_t& kind : pattern) kind = in.Next();
    s.grid.resize(cells);
    for (size_t c = 0; c < cells; ++c) s.grid[c] = pattern[c % pattern.size()];
    const size_t points = in.Next() % 48;
    for (size_t i = 0; i < points; ++i) {
        BotWaypoint w;
        w.Route = int16_t(in.Next() % 4);
        w.CellX = int16_t(in.Next() % (s.mapIndex + 1));
        w.CellY = int16_t(in.Next() % (s.mapIndex + 1));
        w.HullAngle = float(in.Next()) / 40.0f;
        w.TurretAngle = float(in.Next()) / 40.0f;
        s.waypoints.push_back(w);
    }
    return s;
}

// One frame from two bytes: the keys held, whether a tick is due, the mouse.
FrameInput FrameFrom(Bytes& in, FrameInput f, const BattleSetup& s) {
    static constexpr int kKeys[] = {KeyW, KeyS, KeyA, KeyD, KeySpace, KeyQ, KeyLeft, KeyRight};
    const uint8_t keys = in.Next(), other = in.Next();
    for (int k = 0; k < 8; ++k) f.KeyStates[size_t(kKeys[k])] = keys & (1 << k);
    f.KeyStates[KeyDelete] = (other & 0x3F) == 0x3F;
    f.KeyStates[KeyT] = other & 2;
    f.KeyStates[KeyV] = (other & 0x0C) == 0x0C;
    f.KeyStates[KeyM] = (other & 0x14) == 0x14;
    f.TickDue = !(other & 1);
    f.TickRate = s.choice.tickRate;
    f.Clock += f.TickDue ? 50 : 17;
    if (other & 0x40) {
        f.MouseX = int32_t(keys) * 6 - 20;
        f.MouseY = int32_t(other) * 4 - 20;
    }
    f.NoticeOpen = (other & 0xE0) == 0xE0;
    return f;
}

void CheckInvariants(const BattleSim& sim, const std::vector<int16_t>& destroyedHitPoints) {
    const auto& tanks = sim.tanks.Tanks;
    const auto& participants = sim.battle.Participants;
    FUZZ_CHECK(tanks.size() <= 11 && participants.size() <= 11 && sim.battle.Teams.size() <= 3);
    FUZZ_CHECK(sim.Sprites.size() <= kMaxSpriteIndex + 1 && sim.Effects.size() <= kMaxEffectIndex + 1);
    for (size_t i = 1; i < tanks.size(); ++i) {
        const Tank& t = tanks[i];
        FUZZ_CHECK(t.Destroyed || t.HitPoints > 0);
        // A wreck's hit points only fall, unless debug mode refills the player's tank.
        const bool refilled = sim.options.DebugMode && t.ParticipantIndex == 1;
        if (i < destroyedHitPoints.size() && destroyedHitPoints[i] != INT16_MAX && !refilled) {
            FUZZ_CHECK(t.Destroyed && t.HitPoints <= destroyedHitPoints[i]);
        }
        FUZZ_CHECK(t.ParticipantIndex >= 1 && size_t(t.ParticipantIndex) < participants.size());
        FUZZ_CHECK(t.BotPoint >= 0 && size_t(t.BotPoint) < sim.bots.BotWaypoints.size());
        for (size_t s = 1; s < t.SeenTanks.size(); ++s)
            FUZZ_CHECK(t.SeenTanks[s] >= 1 && size_t(t.SeenTanks[s]) < tanks.size());
    }
    for (size_t p = 1; p < participants.size(); ++p) {
        const Participant& who = participants[p];
        FUZZ_CHECK(who.TankIndex >= 1 && size_t(who.TankIndex) < tanks.size());
        FUZZ_CHECK(who.SpawnIndex >= 1 && size_t(who.SpawnIndex) < sim.map.SpawnPoints.size());
        FUZZ_CHECK(who.Team >= 1 && size_t(who.Team) < sim.battle.Teams.size());
    }
    // Every shell in the list flies over the map; a spent one has left it.
    const float right = float(sim.map.MapWidth * kCellSize), bottom = float(sim.map.MapHeight * kCellSize);
    for (size_t i = 1; i < sim.Projectiles.size(); ++i) {
        const Projectile& s = sim.Projectiles[i];
        FUZZ_CHECK(s.Active && s.X >= 0 && s.X <= right && s.Y >= 0 && s.Y <= bottom);
        FUZZ_CHECK(s.Owner >= 1 && size_t(s.Owner) < participants.size());
    }
    for (size_t b = 1; b < sim.map.Bases.size(); ++b)
        for (size_t k = 1; k < sim.map.Bases[b].Present.size(); ++k)
            FUZZ_CHECK(sim.map.Bases[b].Present[k] >= 1 && size_t(sim.map.Bases[b].Present[k]) < tanks.size());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Bytes in(data, size);
    const BattleSetup setup = SetupFrom(in);
    const Log log;
    BattleSim sim;
    BattleEvents events;
    if (!SetUpRecordedBattle(sim, setup, log, events)) return 0;

    FrameInput frame = FirstFrameBase(setup.startClock, setup.options);
    frame.Clock += kCountdownMs;  // the first frame ends the start countdown
    FrameEncoder encoder(FirstFrameBase(setup.startClock, setup.options));
    std::vector<int16_t> destroyedHitPoints(sim.tanks.Tanks.size(), INT16_MAX);
    for (size_t n = 0; n < kMaxFrames && (n == 0 || in.Left() > 0); ++n) {
        if (n > 0) frame = FrameFrom(in, frame, setup);
        encoder.Add(frame);
        events.Clear();
        StepBattleFrame(sim, frame, events);
        CheckInvariants(sim, destroyedHitPoints);
        for (size_t i = 1; i < sim.tanks.Tanks.size() && i < destroyedHitPoints.size(); ++i)
            if (sim.tanks.Tanks[i].Destroyed) destroyedHitPoints[i] = sim.tanks.Tanks[i].HitPoints;
    }

    const BattleEnding live = EndingOf(sim, encoder.Count());
    Recording recording;
    std::string problem;
    FUZZ_CHECK(DecodeRecording(EncodeRecording(setup, encoder, live), recording, problem));
    BattleSim replayed;
    const BattleEnding again = ReplayBattle(replayed, recording, log);
    FUZZ_CHECK(again.hash == live.hash && again.ticks == live.ticks && again.winner == live.winner);
    return 0;
}
