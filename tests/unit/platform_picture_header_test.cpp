// Picture headers against the decoders: headers that claim too much are refused
// before decoding, and a mutation table over the headers of real pictures checks
// that whatever the decoder accepts has the size the header check read.
#include <gtest/gtest.h>

#include <cerrno>
#include <fstream>
#include <sstream>

#include "assets_fixture.h"
#include "platform/image_files.h"
#include "platform/picture_header.h"

namespace ironfield {
namespace {

std::string Le32(uint32_t v) { return {char(v), char(v >> 8), char(v >> 16), char(v >> 24)}; }
std::string Be16(uint32_t v) { return {char(v >> 8), char(v)}; }
std::string Be32(uint32_t v) { return Be16(v >> 16) + Be16(v); }

std::string Bmp(int32_t width, int32_t height) {
    return "BM" + Le32(0) + Le32(0) + Le32(54) + Le32(40) + Le32(uint32_t(width)) + Le32(uint32_t(height)) +
           std::string(28, '\0');
}
std::string BmpCore(uint16_t width, uint16_t height) {
    return "BM" + Le32(0) + Le32(0) + Le32(26) + Le32(12) + std::string{char(width), char(width >> 8)} +
           std::string{char(height), char(height >> 8)} + std::string(4, '\0');
}
std::string Png(uint32_t width, uint32_t height) {
    return std::string("\x89PNG\r\n\x1A\n", 8) + Be32(13) + "IHDR" + Be32(width) + Be32(height) + std::string(9, '\0');
}
// A comment segment and fill bytes before the frame header, as a decoder meets them.
std::string Jpeg(uint32_t width, uint32_t height) {
    return std::string("\xFF\xD8\xFF\xFE", 4) + Be16(6) + "note" + "\xFF\xFF\xC0" + Be16(17) + "\x08" + Be16(height) +
           Be16(width) + std::string(12, '\0');
}

TEST(PlatformPictureHeader, SizesBeyondWhatTheGameUsesAreRefusedBeforeDecoding) {
    struct Case {
        const char* what;
        std::string bytes;
        int number;
    };
    const Case cases[] = {
        {"BMP of 100000 x 100000", Bmp(100000, 100000), EFBIG},
        {"BMP stored top row first, 5000 high", Bmp(10, -5000), EFBIG},
        {"BMP of the oldest layout, 5000 wide", BmpCore(5000, 10), EFBIG},
        {"BMP whose height is the most negative number", Bmp(10, INT32_MIN), EFBIG},
        {"BMP without width", Bmp(0, 10), EINVAL},
        {"PNG of 5000 x 1", Png(5000, 1), EFBIG},
        {"PNG wider than any int", Png(0xFFFFFFFF, 1), EFBIG},
        {"JPEG of 60000 x 60000", Jpeg(60000, 60000), EFBIG},
        {"JPEG one row over", Jpeg(16, 4097), EFBIG},
        {"JPEG whose size comes later than its data", std::string("\xFF\xD8\xFF\xDA", 4) + Be16(2), EINVAL},
        {"BMP header cut short", Bmp(10, 10).substr(0, 20), EINVAL},
        {"no picture at all", "GIF89a", EINVAL},
        // Found by fuzzing: such a chunk kept the decoder busy for fifteen seconds.
        {"PNG whose data chunk claims a gigabyte",
         Png(8, 8) + Be32(0x3B0000A1) + "IDAT" + std::string(24, '\x11') + Be32(0) + "IEND" + Be32(0), EINVAL},
        {"PNG cut in its header chunk", Png(8, 8).substr(0, 28), EINVAL},
        // Found by fuzzing: a JPEG header that the library's own format test refused sent
        // such a file on to its vector-graphics decoder, which drew it (and leaked).
        {"JPEG header over a vector drawing",
         std::string("\xFF\xD8\xFF\xCE", 4) + std::string(60, '\x0D') +
             "<svg xmlns='http://www.w3.org/2000/svg' width='8' height='8'><rect width='8' height='8'/></svg>",
         EINVAL},
    };
    for (const Case& c : cases) {
        Surface kept(2, 2, 0xABCDEF);
        int number = 0;
        std::string text;
        EXPECT_FALSE(DecodeImage(c.bytes, kept, number, text)) << c.what;
        EXPECT_EQ(number, c.number) << c.what << ": " << text;
        EXPECT_EQ(kept.pixels, std::vector<uint32_t>(4, 0xABCDEF)) << c.what;
    }
}

std::string ReadFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Where each JPEG segment before the picture data starts, and the frame header.
std::vector<size_t> JpegSegments(const std::string& bytes, size_t& frame) {
    std::vector<size_t> starts;
    for (size_t at = 2; at + 4 <= bytes.size() && uint8_t(bytes[at]) == 0xFF;) {
        const uint8_t marker = uint8_t(bytes[at + 1]);
        starts.push_back(at);
        if (marker == 0xC0 || marker == 0xC2) frame = at;
        if (marker == 0xDA) break;
        at += 2 + (uint8_t(bytes[at + 2]) << 8 | uint8_t(bytes[at + 3]));
    }
    return starts;
}

class PictureMutations : public AssetsTest {
protected:
    // Runs one picture through the header check and the decoder.
    void Check(const std::string& bytes, const std::string& what) {
        PictureHeader header;
        const bool read = ReadPictureHeader(bytes, header);
        Surface out;
        int number = 0;
        std::string text;
        const bool decoded = DecodeImage(bytes, out, number, text);
        ++runs;
        if (decoded) {
            ASSERT_TRUE(read) << what;
            ASSERT_EQ(out.width, header.width) << what;
            ASSERT_EQ(out.height, header.height) << what;
            ++decodedRuns;
        }
        if (read && (header.width > kMaxPictureSide || header.height > kMaxPictureSide)) {
            ASSERT_EQ(number, EFBIG) << what;
        }
    }
    // Bit flips and extreme values at each position, and every cut within the first bytes.
    void Mutate(const std::string& original, const std::vector<size_t>& positions, const std::string& name) {
        for (size_t at : positions) {
            for (int mutation = 0; mutation < 4; ++mutation) {
                std::string bytes = original;
                const uint8_t b = uint8_t(bytes[at]);
                const uint8_t values[] = {uint8_t(b ^ 0x01), uint8_t(b ^ 0x80), 0x00, 0xFF};
                bytes[at] = char(values[mutation]);
                Check(bytes, name + " byte " + std::to_string(at) + " mutation " + std::to_string(mutation));
                if (HasFatalFailure()) return;
            }
        }
        for (size_t length = 0; length < std::min<size_t>(original.size(), 64); ++length)
            Check(original.substr(0, length), name + " cut at " + std::to_string(length));
    }
    int runs = 0, decodedRuns = 0;
};

TEST_F(PictureMutations, WhatTheDecoderAcceptsHasTheSizeTheHeaderCheckRead) {
    const std::string bmp = ReadFile(Path("images/textures_16bit/wall_1.bmp"));
    const std::string sprite = ReadFile(Path("images/sprites/explosion_1/3.bmp"));
    std::string jpeg = ReadFile(Path("images/Ironfield_bg_1.jpg"));
    ASSERT_GT(bmp.size(), 54u);
    ASSERT_GT(jpeg.size(), 1000u);
    // The background shrunk to its first 16 x 16 pixels keeps the mutations quick:
    // the decoder stops after the pixels the frame header asks for.
    size_t frame = 0;
    std::vector<size_t> segments = JpegSegments(jpeg, frame);
    ASSERT_GT(frame, 0u);
    jpeg.replace(frame + 5, 4, Be16(16) + Be16(16));
    Surface picture(3, 2, 0x123456);
    const std::string png = testing::TempDir() + "platform_mutation.png";
    ASSERT_TRUE(SavePngFile(picture, png));

    // The decoders' complaints about broken data are expected here by the hundred.
    testing::internal::CaptureStderr();
    std::vector<size_t> header(54);
    for (size_t i = 0; i < header.size(); ++i) header[i] = i;
    Mutate(bmp, header, "texture");
    Mutate(sprite, header, "sprite frame");
    Mutate(ReadFile(png), std::vector<size_t>(header.begin(), header.begin() + 33), "png");
    // In the JPEG: the start, each segment's marker and length, and the frame header.
    std::vector<size_t> jpegPositions{0, 1};
    for (size_t start : segments)
        for (size_t i = 0; i < 4; ++i) jpegPositions.push_back(start + i);
    for (size_t i = 4; i < 19; ++i) jpegPositions.push_back(frame + i);
    Mutate(jpeg, jpegPositions, "background");
    testing::internal::GetCapturedStderr();
    EXPECT_GT(decodedRuns, runs / 4) << "most mutations still decode, so the check meets the decoder";
}

}  // namespace
}  // namespace ironfield
