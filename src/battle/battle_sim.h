#pragma once
// Everything the battle rules read and write, in one value: the map's cells and
// objects, the tanks, participants and teams, shells, sprites, texts, route points,
// the countdowns and the random generator. One step per frame advances it
// (battle_step.h); the same map, seed, options and inputs give the same battle.
// Map names, previews, the editor's brush and the map surface live outside.
#include <array>
#include <cstdint>
#include <vector>

#include "base/random.h"
#include "battle/frame_input.h"
#include "bots/waypoints.h"
#include "tanks/tank.h"
#include "world/combat.h"
#include "world/map_model.h"
#include "world/participants.h"

namespace ironfield {

enum class BattleMode : uint8_t {
    None,        // no battle: the editor paints, or the menus run
    Battle,      // a battle from the menu
    TestBattle,  // the editor's test drive
};

// The battle's own clocks and switches.
struct BattleFlow {
    bool CountdownActive = false;  // the start countdown runs: nothing moves
    uint32_t CountdownStart = 0;
    bool EndCountdownActive = false;  // the battle is decided; the closing countdown runs
    uint32_t EndCountdownStart = 0;
    bool ShowStats = false;  // T held
    bool ShowTankPanel = true;
    bool ShowMinimap = true;
    int32_t WorldTicks = 0;

    bool operator==(const BattleFlow&) const = default;
};

// What the rules see of the current frame's input. Kept with the battle because the
// rules release keys (a released key acts once per press) and read the mouse as it
// was when they last looked.
struct RuleInput {
    uint32_t Clock = 0;
    int32_t TickRate = 0;
    std::array<bool, 256> KeyStates{};
    int32_t MouseX = 0, MouseY = 0;  // updated on ticks only, and not during the countdown
    bool TextFieldFocused = false;

    bool operator==(const RuleInput&) const = default;
};

struct BattleSim {
    MapState map;
    TankState tanks;
    BotState bots;
    BattleState battle;
    std::vector<Projectile> Projectiles = std::vector<Projectile>(1);
    std::vector<Sprite> Sprites = std::vector<Sprite>(1);
    std::vector<Effect> Effects = std::vector<Effect>(1);
    BattleFlow flow;
    BattleMode mode = BattleMode::None;
    RuleOptions options;
    RuleInput input;
    bool Reversing = false;       // the reverse key drives the player's tank: steering may mirror
    float TurretAimTarget = 0;    // direction from the player's tank to the mouse
    Random random;

    // Two runs of the same battle compare equal field by field, generator included.
    bool operator==(const BattleSim&) const = default;
};

// The player's tank, or null when there is none.
Tank* PlayerTankOf(BattleSim& sim);
const Tank* PlayerTankOf(const BattleSim& sim);

// Participant p, or null when p names none.
Participant* ParticipantAt(BattleSim& sim, int16_t p);
const Participant* ParticipantAt(const BattleSim& sim, int16_t p);

// The tank of participant p, or null when p names no participant or it has no tank.
Tank* TankOfParticipant(BattleSim& sim, int16_t p);

}  // namespace ironfield
