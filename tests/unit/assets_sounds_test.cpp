/*
 * Reads three sound files whole, parses them with a small RIFF reader and checks that each is
 * 16-bit PCM, that its length falls in a set range, that it is loud enough and that it ends near
 * silence. ParseWav fills a Wav from the fmt and data chunks using Le for every little-endian
 * field, and it reports problems through an error string.
 */
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "assets_fixture.h"

namespace ironfield {
namespace {

// The samples are always read as 16-bit values, whatever bits says; the test checks bits
// separately.
struct Wav {
    int format = 0, channels = 0, rate = 0, bits = 0;
    std::vector<int16_t> samples;
};

// Little-endian read of the given number of bytes, highest byte first into the shift; bytes 0x10
// 0x27 give 10000.
uint32_t Le(const std::vector<uint8_t>& b, size_t at, int bytes) {
    uint32_t v = 0;
    for (int k = bytes - 1; k >= 0; --k) v = v << 8 | b[at + size_t(k)];
    return v;
}

// Walks the RIFF chunks; an unparseable file leaves `error` set.
Wav ParseWav(const std::vector<uint8_t>& b, std::string& error) {
    Wav w;
    if (b.size() < 12 || std::string(b.begin(), b.begin() + 4) != "RIFF" || std::string(b.begin() + 8, b.begin() + 12) != "WAVE") {
        error = "not a RIFF WAVE file";
        return w;
    }
    // A size mismatch is recorded but parsing goes on; any later error replaces this message.
    if (Le(b, 4, 4) + 8 != b.size()) error = "RIFF size does not match the file";
    bool haveFormat = false, haveData = false;
    for (size_t at = 12; at + 8 <= b.size();) {
        std::string id(b.begin() + long(at), b.begin() + long(at) + 4);
        size_t size = Le(b, at + 4, 4);
        if (at + 8 + size > b.size()) {
            error = "chunk " + id + " runs past the end";
            return w;
        }
        // The fmt fields sit at fixed offsets from the chunk start: format at 8, channels at 10,
        // rate at 12, bits at 22. A fmt chunk shorter than 16 bytes is ignored.
        if (id == "fmt " && size >= 16) {
            w.format = int(Le(b, at + 8, 2));
            w.channels = int(Le(b, at + 10, 2));
            w.rate = int(Le(b, at + 12, 4));
            w.bits = int(Le(b, at + 22, 2));
            haveFormat = true;
        } else if (id == "data") {
            // An odd trailing data byte is dropped.
            for (size_t i = 0; i + 1 < size; i += 2) w.samples.push_back(int16_t(Le(b, at + 8 + i, 2)));
            haveData = true;
        }
        // Chunks are padded to an even length, so an odd size skips one extra byte.
        at += 8 + size + (size & 1);
    }
    if (!haveFormat || !haveData) error = "fmt or data chunk missing";
    return w;
}

using AssetsSounds = AssetsTest;

TEST_F(AssetsSounds, SoundsAre16BitPcmOfTheirLengths) {
    struct Expect {
        const char* file;
        double minSeconds, maxSeconds;
    };
    const Expect table[] = {
        {"sounds/click_tick.wav", 0.01, 0.15},
        {"sounds/click_tock.wav", 0.01, 0.15},
        {"sounds/weapon_fire.wav", 0.45, 0.8},
    };
    int peaks[3] = {};
    for (int i = 0; i < 3; ++i) {
        std::ifstream in(Path(table[i].file), std::ios::binary);
        ASSERT_TRUE(in) << table[i].file;
        std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::string error;
        Wav w = ParseWav(bytes, error);
        ASSERT_EQ(error, "") << table[i].file;
        EXPECT_EQ(w.format, 1) << table[i].file;
        EXPECT_EQ(w.bits, 16) << table[i].file;
        ASSERT_GE(w.channels, 1);
        ASSERT_GT(w.rate, 8000);
        // Samples are interleaved across channels, so 88200 stereo samples at 44100 Hz last 1.0 s.
        double seconds = double(w.samples.size()) / w.channels / w.rate;
        EXPECT_GE(seconds, table[i].minSeconds) << table[i].file;
        EXPECT_LE(seconds, table[i].maxSeconds) << table[i].file;
        for (int16_t s : w.samples) peaks[i] = std::max(peaks[i], std::abs(int(s)));
        EXPECT_GT(peaks[i], 3000) << table[i].file << " is nearly silent";
        // A last sample far from zero would end the sound with an audible click.
        EXPECT_LT(std::abs(int(w.samples.back())), 300) << table[i].file << " ends with a click";
    }
    EXPECT_LT(peaks[1], peaks[0]) << "the hover tick should be softer than the press click";
}

}  // namespace
}  // namespace ironfield
