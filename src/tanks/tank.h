#pragma once

namespace ironfield {

// The tank catalogue and the battle's tanks.
struct TankState {};

}  // namespace ironfield
