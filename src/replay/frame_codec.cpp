/*
 * Each frame input is stored as a change from the frame before it: a flag byte with the three
 * booleans and one bit per changed field, a varint clock step, then signed deltas for tick rate
 * and mouse, the indices of toggled keys, and an option byte. DecodeFrames reads the same fields
 * in the same order. Encoder and decoder must start from equal bases (FirstFrameBase), or every
 * later frame drifts. The decoder carries its running frame from one frame to the next.
 */
#include "replay/frame_codec.h"

#include "replay/byte_stream.h"

namespace ironfield {

namespace {

// Bit 128 is never set by the encoder; DecodeFrames rejects any flag byte that has it.
enum FrameBits : uint8_t {
    kTickDue = 1,
    kNoticeOpen = 2,
    kTextFieldFocused = 4,
    kTickRateChanged = 8,
    kMouseMoved = 16,
    kKeysChanged = 32,
    kOptionsChanged = 64,
};

// Bit i here must match bit i in OptionsOfBits, or options change across a save and load.
uint8_t OptionBits(const RuleOptions& o) {
    return uint8_t(o.Use_Sound | o.AutoScrollOnMove << 1 | o.Control_AutoBreak << 2 | o.Arcade << 3 |
                   o.DebugMode << 4 | o.BackwardReverse << 5 | o.TowerToCursor << 6 | o.DrawTrack << 7);
}

RuleOptions OptionsOfBits(uint8_t b) {
    RuleOptions o;
    o.Use_Sound = b & 1;
    o.AutoScrollOnMove = b & 2;
    o.Control_AutoBreak = b & 4;
    o.Arcade = b & 8;
    o.DebugMode = b & 16;
    o.BackwardReverse = b & 32;
    o.TowerToCursor = b & 64;
    o.DrawTrack = b & 128;
    return o;
}

// Modulo 2^32, so that no step a damaged file holds can overflow.
int32_t AddWrapping(int32_t value, int64_t step) { return int32_t(uint32_t(value) + uint32_t(uint64_t(step))); }

}  // namespace

FrameInput FirstFrameBase(uint32_t startClock, const RuleOptions& options) {
    FrameInput base;
    base.Clock = startClock;
    base.Options = options;
    return base;
}

void FrameEncoder::Add(const FrameInput& f) {
    ByteWriter out;
    uint8_t bits = uint8_t((f.TickDue ? kTickDue : 0) | (f.NoticeOpen ? kNoticeOpen : 0) |
                           (f.TextFieldFocused ? kTextFieldFocused : 0));
    if (f.TickRate != last_.TickRate) bits |= kTickRateChanged;
    if (f.MouseX != last_.MouseX || f.MouseY != last_.MouseY) bits |= kMouseMoved;
    if (f.KeyStates != last_.KeyStates) bits |= kKeysChanged;
    if (!(f.Options == last_.Options)) bits |= kOptionsChanged;
    out.Fixed(bits);
    // The clock wraps like a 32-bit timer; the step is taken modulo 2^32.
    out.Varint(uint32_t(f.Clock - last_.Clock));
    if (bits & kTickRateChanged) out.Signed(int64_t(f.TickRate) - last_.TickRate);
    if (bits & kMouseMoved) {
        out.Signed(int64_t(f.MouseX) - last_.MouseX);
        out.Signed(int64_t(f.MouseY) - last_.MouseY);
    }
    if (bits & kKeysChanged) {
        std::string toggled;
        // Only keys whose state differs are listed. If keys 3 and 5 flipped, the text is length 2
        // followed by bytes 3 and 5.
        for (size_t k = 0; k < f.KeyStates.size(); ++k)
            if (f.KeyStates[k] != last_.KeyStates[k]) toggled.push_back(char(uint8_t(k)));
        out.Text(toggled);
    }
    if (bits & kOptionsChanged) out.Fixed(OptionBits(f.Options));
    bytes_ += out.Bytes();
    last_ = f;
    ++count_;
}

bool DecodeFrames(ByteReader& in, uint32_t count, FrameInput base, std::vector<FrameInput>& frames) {
    // Every frame takes at least two bytes: a count beyond that is a damaged file,
    // not a reason to reserve gigabytes.
    if (count > in.Left() / 2) return false;
    frames.clear();
    frames.reserve(count);
    FrameInput f = base;
    for (uint32_t i = 0; i < count; ++i) {
        const uint8_t bits = in.Fixed<uint8_t>();
        if (bits & 0x80) return false;
        f.TickDue = bits & kTickDue;
        f.NoticeOpen = bits & kNoticeOpen;
        f.TextFieldFocused = bits & kTextFieldFocused;
        f.Clock = uint32_t(f.Clock + uint32_t(in.Varint()));
        if (bits & kTickRateChanged) f.TickRate = AddWrapping(f.TickRate, in.Signed());
        if (bits & kMouseMoved) {
            f.MouseX = AddWrapping(f.MouseX, in.Signed());
            f.MouseY = AddWrapping(f.MouseY, in.Signed());
        }
        if (bits & kKeysChanged) {
            // A key listed twice flips twice, which leaves its state unchanged.
            const std::string toggled = in.Text(f.KeyStates.size());
            for (char k : toggled) f.KeyStates[uint8_t(k)] = !f.KeyStates[uint8_t(k)];
        }
        if (bits & kOptionsChanged) f.Options = OptionsOfBits(in.Fixed<uint8_t>());
        // A failed read returns 0, so the fields already set in this frame are harmless. The frame
        // is dropped here before it is pushed.
        if (in.Failed()) return false;
        frames.push_back(f);
    }
    return true;
}

}  // namespace ironfield
