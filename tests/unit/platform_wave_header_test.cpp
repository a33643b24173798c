// WAV files are walked chunk by chunk before the mixer decodes them: a chunk longer
// than the file (a damaged size asks the decoder for gigabytes) is refused.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "assets_fixture.h"
#include "platform/wave_header.h"

namespace ironfield {
namespace {

// Writes the low byte first, as RIFF sizes are stored: 0x12345678 gives 78 56 34 12.
std::string Le32(uint32_t v) {
    std::string s;
    for (int i = 0; i < 4; ++i) s.push_back(char((v >> (8 * i)) & 0xFF));
    return s;
}

// The claimed size is written apart from the body, so a case can make a chunk claim more or fewer
// bytes than follow it.
std::string Chunk(const std::string& id, const std::string& body, uint32_t claimed) {
    return id + Le32(claimed) + body;
}

// The RIFF size is four bytes for WAVE plus all chunks, so in these cases only the inner chunk
// sizes are ever wrong.
std::string Wave(const std::string& chunks) { return "RIFF" + Le32(uint32_t(4 + chunks.size())) + "WAVE" + chunks; }

// One format chunk whose claim equals its 16 bytes serves every case that needs a format.
const std::string kFormat = Chunk("fmt ", std::string("\x01\x00\x01\x00\x22\x56\x00\x00\x44\xac\x00\x00\x02\x00\x10\x00", 16), 16);

TEST(WaveHeader, ChunksMustLieInsideTheFile) {
    struct Case {
        const char* what;
        std::string bytes;
        const char* reason;  // null: accepted
    };
    // An odd-sized chunk is followed by one pad byte. The 3-byte LIST chunk with its pad must be
    // walked past to reach fmt, while a final odd data chunk may lack its pad. A fmt claim just
    // one byte too long is refused even though data follows it.
    const Case cases[] = {
        {"whole", Wave(kFormat + Chunk("data", "abcd", 4)), nullptr},
        {"odd chunk padded", Wave(Chunk("LIST", std::string("xyz\0", 4), 3) + kFormat + Chunk("data", "abc", 3)), nullptr},
        {"last pad missing", Wave(kFormat + Chunk("data", "abc", 3)), nullptr},
        {"empty", "", "не звук WAV"},
        {"a picture", "BM" + std::string(60, '\0'), "не звук WAV"},
        {"not WAVE", "RIFF" + Le32(4) + "AVI " + kFormat, "не звук WAV"},
        {"data claims 4 GB", Wave(kFormat + Chunk("data", "abcd", 0xFFFFFBB2u)), "длиннее файла"},
        {"format claims one more", Wave(Chunk("fmt ", std::string(16, '\1'), 17) + Chunk("data", "ab", 2)),
         "длиннее файла"},
        {"no data", Wave(kFormat), "нет формата или данных"},
        {"no format", Wave(Chunk("data", "abcd", 4)), "нет формата или данных"},
    };
    for (const Case& c : cases) {
        std::string problem;
        const bool ok = CheckWaveFile(c.bytes, problem);
        EXPECT_EQ(ok, c.reason == nullptr) << c.what << ": " << problem;
        if (c.reason) {
            // The reason is a fragment of the message, so only containment is checked, not the
            // whole text.
            EXPECT_NE(problem.find(c.reason), std::string::npos) << c.what << ": " << problem;
        }
    }
}

class WaveAssets : public AssetsTest {};

TEST_F(WaveAssets, TheGamesOwnSoundsPass) {
    // The shipped sounds must pass, so the check refuses none of the files the game itself plays.
    for (const char* name : {"click_tick.wav", "click_tock.wav", "weapon_fire.wav"}) {
        std::ifstream in(Path(std::string("sounds/") + name), std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::string problem;
        EXPECT_TRUE(CheckWaveFile(bytes, problem)) << name << ": " << problem;
    }
}

}  // namespace
}  // namespace ironfield
