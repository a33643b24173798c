/*
 * Computes a 64-bit XXH3 fingerprint of a BattleSim by feeding its records, in a fixed order, into
 * one streaming hash state. Hasher's overloads break each record down into arithmetic fields,
 * strings, vectors and arrays. BattleHash then walks the map, tanks, bots, teams, moving objects,
 * flow, mode, options, input and the generator's text state. The field order inside each All call
 * and the order of the calls are part of the result, so reordering either changes every hash.
 */
#include "battle/battle_hash.h"

#include <xxhash.h>

#include <bit>
#include <cstdio>
#include <memory>
#include <type_traits>

#include "battle/battle_sim.h"

namespace ironfield {

namespace {

// Feeds values into the hash field by field, so that padding never counts and a
// float's bits count exactly.
class Hasher {
public:
    // The state is created here and freed by the unique_ptr's deleter. The reset readies it, so
    // Digest with nothing added gives the hash of no bytes.
    Hasher() : state_(XXH3_createState(), &XXH3_freeState) { XXH3_64bits_reset(state_.get()); }
    uint64_t Digest() const { return XXH3_64bits_digest(state_.get()); }

    template <typename T>
        requires std::is_arithmetic_v<T>
    void Add(T value) {
        // A bool is fed as one byte, 0 or 1, whatever its representation in memory.
        if constexpr (std::is_same_v<T, bool>) {
            const uint8_t b = value ? 1 : 0;
            Bytes(&b, 1);
        } else if constexpr (std::is_same_v<T, float>) {
            // A float counts by its bit pattern, so 0.0 and -0.0 hash differently.
            const uint32_t bits = std::bit_cast<uint32_t>(value);
            Bytes(&bits, sizeof bits);
        } else {
            // Other arithmetic types are fed as their native bytes, so the digest depends on the
            // machine's byte order and on each field's declared width.
            Bytes(&value, sizeof value);
        }
    }
    void Add(const std::string& text) {
        // The length prefix keeps "ab","c" and "a","bc" apart: they give different byte streams.
        Add(uint64_t(text.size()));
        Bytes(text.data(), text.size());
    }
    template <typename T>
    void Add(const std::vector<T>& list) {
        // Vectors are prefixed with their element count, which includes any unused entry at index
        // 0.
        Add(uint64_t(list.size()));
        for (const T& item : list) Add(item);
    }
    template <typename T, size_t N>
    void Add(const std::array<T, N>& list) {
        // A fixed-size array gets no length prefix, since N is part of its type.
        for (const T& item : list) Add(item);
    }
    template <typename... T>
    void All(const T&... values) {
        (Add(values), ...);
    }

    void Add(const MapObject& o) {
        All(o.X, o.Y, o.CellX, o.CellY, o.Texture, o.KindKey, o.Active, o.MaxHitPoints, o.HitPoints, o.Destructible,
            o.SpeedFactor, o.StopsShells, o.DamageStage, o.BlocksTanks, o.Crushable, o.DestroyedKind,
            o.DestroyOverlay, o.ExplosionDamage);
    }
    void Add(const SpawnPoint& s) { All(s.Occupied, s.Counter1, s.Counter2, s.CellX, s.CellY, s.Team); }
    void Add(const Base& b) { All(b.CellX, b.CellY, b.TeamCounters, b.CaptureLimit, b.Present); }
    void Add(const ShapePoint& p) { All(p.Collide, p.Track, p.Angle, p.Radius, p.Color); }
    void Add(const DetailPoint& p) { All(p.Angle, p.Distance, p.Width, p.FromPivot); }
    void Add(const Tank& t) {
        All(t.X, t.Y, t.TypeFactor, t.HullShape, t.TurretShape, t.MuzzleAngle, t.MuzzleDistance, t.DetailPoints,
            t.Size, t.HullAngle, t.TurretAngle, t.PivotAngle, t.PivotDistance, t.PlayerName, t.Loaded,
            t.ReloadCounter, t.ReloadTicks, t.ShellSpeed, t.Damage, t.DamageSpread, t.HullTurned, t.ArmorFront,
            t.ArmorSide, t.ArmorRear, t.ArmorExtra, t.TurretTurnRate, t.MaxSpeedForward, t.MaxSpeedBackward,
            t.AccelForward, t.AccelBackward, t.Speed, t.BrakeDecel, t.HullTurnRate, t.Mass, t.SeenTanks,
            t.ViewRange, t.SpottedTicks, t.SpottedCountdown, t.Destroyed, t.MaxHitPoints, t.PointValue,
            t.HitPoints, t.Dispersion, t.DispersionHullTurn, t.DispersionTurretTurn, t.AimConvergence,
            t.DispersionMax, t.DispersionMin, t.Ammo, t.ShellType, t.IsBot, t.BotState, t.BotRoute, t.BotPoint,
            t.BotPreviousPoint, t.FullName, t.ShortName, t.TerrainFactor, t.MarkerShown, t.MarkerSize,
            t.MarkerColor, t.Blocked, t.CanMove, t.CouldMove, t.Driven, t.Team, t.ParticipantIndex, t.RecordTag,
            t.LastObstacle);
    }
    void Add(const Team& t) { All(t.Name, t.Colour, t.Score, t.Kills); }
    void Add(const Participant& p) {
        // Two bytes hold every spawn index a map can have (at most 251 x 251).
        All(p.Name, p.IsPlayer, p.TankIndex, p.Team, p.IsBot, uint16_t(p.SpawnIndex), p.DamageFromObjects, p.ObjectDamage,
            p.TankDamage, p.DamageFromTanks, p.DistanceDriven, p.Kills, p.AllyKills);
    }
    void Add(const BotWaypoint& w) {
        All(w.Route, w.CellX, w.CellY, w.Reserved1, w.Targeted, w.RecordTag, w.Reserved2, w.HullAngle,
            w.TurretAngle, w.Reserved3);
    }
    void Add(const Projectile& p) { All(p.X, p.Y, p.Angle, p.Speed, p.Damage, p.DamageSpread, p.Active, p.Owner); }
    void Add(const Sprite& s) { All(s.X, s.Y, s.FirstFrame, s.FrameCount, s.Frame, s.Key, s.Active, s.Loop); }
    void Add(const Effect& e) {
        All(e.X, e.Y, e.Text, e.Red, e.Green, e.Blue, e.FontSize, e.Lifetime, e.Age, e.Active);
    }
    void Add(const RuleOptions& o) {
        All(o.Use_Sound, o.AutoScrollOnMove, o.Control_AutoBreak, o.Arcade, o.DebugMode, o.BackwardReverse,
            o.TowerToCursor, o.DrawTrack);
    }

private:
    void Bytes(const void* data, size_t size) { XXH3_64bits_update(state_.get(), data, size); }

    std::unique_ptr<XXH3_state_t, decltype(&XXH3_freeState)> state_;
};

void AddMap(Hasher& h, const MapState& m) {
    h.All(m.MapWidth, m.MapHeight, m.MapGrid, m.MapObjects, m.SpawnPoints, m.Bases, m.CameraX, m.CameraY,
          m.ViewCellsX, m.ViewCellsY, m.SelectedObject);
}

void AddFlow(Hasher& h, const BattleFlow& f) {
    h.All(f.CountdownActive, f.CountdownStart, f.EndCountdownActive, f.EndCountdownStart, f.ShowStats,
          f.ShowTankPanel, f.ShowMinimap, f.WorldTicks);
}

void AddInput(Hasher& h, const RuleInput& i) {
    h.All(i.Clock, i.TickRate, i.KeyStates, i.MouseX, i.MouseY, i.TextFieldFocused);
}

}  // namespace

uint64_t BattleHash(const BattleSim& sim) {
    Hasher h;
    AddMap(h, sim.map);
    h.All(sim.tanks.TankTypes, sim.tanks.Tanks);
    h.All(sim.bots.BotWaypoints, sim.bots.CurrentRoute);
    h.All(sim.battle.Teams, sim.battle.Participants, sim.battle.PlayerParticipant, sim.battle.PlayerTank);
    h.All(sim.Projectiles, sim.Sprites, sim.Effects);
    AddFlow(h, sim.flow);
    // The mode goes in as one byte, so its enum's underlying type does not matter.
    h.All(uint8_t(sim.mode), sim.options);
    AddInput(h, sim.input);
    // The generator goes in as its serialized text, so two states hash alike only when they would
    // draw the same numbers next.
    h.All(sim.Reversing, sim.TurretAimTarget, sim.random.EngineState());
    return h.Digest();
}

std::string HashText(uint64_t hash) {
    char text[17];
    // Always 16 zero-padded digits; the buffer holds them plus the terminator.
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return text;
}

}  // namespace ironfield
