#pragma once
// Frames are stored as what changed since the frame before: most frames of a battle
// differ from the last one only in the clock, so most take two bytes.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "battle/frame_input.h"

namespace ironfield {

class ByteReader;

// The frame that the first recorded frame is compared with.
FrameInput FirstFrameBase(uint32_t startClock, const RuleOptions& options);

class FrameEncoder {
public:
    FrameEncoder() = default;
    explicit FrameEncoder(const FrameInput& base) : last_(base) {}
    void Add(const FrameInput& frame);
    const std::string& Bytes() const { return bytes_; }
    uint32_t Count() const { return count_; }

private:
    FrameInput last_;
    std::string bytes_;
    uint32_t count_ = 0;
};

// Decodes `count` frames; false when the bytes run out or hold what no encoder writes.
bool DecodeFrames(ByteReader& in, uint32_t count, FrameInput base, std::vector<FrameInput>& frames);

}  // namespace ironfield
