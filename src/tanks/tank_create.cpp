/*
 * Makes battle tanks as whole copies of a catalogue entry, then sets position, facing and owner
 * fields. Type keys map to catalogue indices regardless of letter case, and a random draw picks a
 * key.
 */
#include "tanks/tank_create.h"

#include "base/numeric.h"
#include "tanks/catalogue.h"

namespace ironfield {

int16_t CreateTankOfType(TankState& tanks, const BattleState& battle, int16_t type, int16_t participant, float x,
                         float y, float angle) {
    if (type < 1 || type > kTankTypeCount) type = 1;
    // A blank owner for an index that names no participant, instead of reading past the list.
    const Participant noOwner;
    const bool known = participant > 0 && static_cast<size_t>(participant) < battle.Participants.size();
    const Participant& owner = known ? battle.Participants[static_cast<size_t>(participant)] : noOwner;

    // The copy is appended, and t refers into Tanks only until the next append.
    Tank& t = tanks.Tanks.emplace_back(tanks.TankTypes[static_cast<size_t>(type)]);
    t.X = x;
    t.Y = y;
    t.HullAngle = angle;
    t.TurretAngle = angle;
    t.IsBot = FlagToFile(owner.IsBot);
    t.ParticipantIndex = participant;
    t.CanMove = true;
    t.CouldMove = true;
    t.PlayerName = owner.Name;
    t.Team = owner.Team;
    // The catalogue's HitPoints is the starting value, so a new tank starts at full health.
    t.MaxHitPoints = t.HitPoints;
    t.SpottedTicks = 100;
    t.SpottedCountdown = 0;
    t.SeenTanks.assign(1, 0);
    // Element 0 is never a tank, so the first tank made gets index 1.
    return static_cast<int16_t>(tanks.Tanks.size() - 1);
}

int16_t TankTypeOfKey(std::string_view key) {
    std::string lower(key);
    for (char& c : lower) {
        // Only ASCII capitals are lowered.
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    for (int16_t i = 1; i <= kTankTypeCount; ++i) {
        if (lower == kTankTypeKeys[i]) return i;
    }
    return 1;
}

int16_t CreateTank(TankState& tanks, const BattleState& battle, std::string_view key, int16_t participant, float x,
                   float y, float angle) {
    return CreateTankOfType(tanks, battle, TankTypeOfKey(key), participant, x, y, angle);
}

std::string_view TankKeyForDraw(float r) {
    static constexpr std::string_view kDrawOrder[] = {"kv-1", "pz1c", "t-54", "isu-152", "tiger-2"};
    // A value outside [0, 1) (or not a number) still names a type instead of reading past the table.
    const double scaled = 5.0 * static_cast<double>(r);
    // r = 0.45 gives 2.25 and index 2, "t-54". r = 1 gives index 4. A negative value or NaN fails
    // both tests and gives 0.
    const int n = scaled >= 5 ? 4 : scaled >= 0 ? FloorInt(scaled) : 0;
    return kDrawOrder[n];
}

std::string RandomTankKey(Random& random) { return std::string(TankKeyForDraw(random.Next())); }

}  // namespace ironfield
