#pragma once

namespace ironfield {

// Bot route points of the loaded map.
struct BotState {};

}  // namespace ironfield
