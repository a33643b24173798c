#pragma once
// The size rules of a new map: the size field's number is the highest cell index,
// 50 to 250 (maps are square); no number means 100, and a number out of range is
// set to the nearest limit with a notice.
#include <cstdint>
#include <optional>
#include <string>

#include "editor/editor_state.h"

namespace ironfield {

struct MapSizeChoice {
    int16_t size = 100;
    std::optional<std::string> fieldText;  // what the size field shows now, when it changes
    std::optional<Notice> notice;
};

// The number the text starts with (after blanks: a sign, digits, a fraction); 0 when none.
double LeadingNumber(const std::string& text);

MapSizeChoice ChooseMapSize(const std::string& fieldText);

}  // namespace ironfield
