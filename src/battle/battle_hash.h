#pragma once
// A fingerprint of a battle's whole state: two battles with the same hash took the
// same course, bit for bit. Replays compare it with the one the live battle ended with.
#include <cstdint>
#include <string>

namespace ironfield {

struct BattleSim;

// 64 bits over every record the rules read or write, the random generator's state
// included. The map's look-up order is left out: it speeds up finding a cell's
// object and differs from one loading of a map to the next without changing a rule.
uint64_t BattleHash(const BattleSim& sim);

// The hash as 16 lower-case hex digits.
std::string HashText(uint64_t hash);

}  // namespace ironfield
