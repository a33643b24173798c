/*
 * Recognises a BMP, JPEG or PNG by its leading signature bytes and reads the width and height the
 * file claims, without decoding any pixels. ReadPictureHeader picks the format from the first two,
 * three or eight bytes and hands the bytes to one reader per format, and each reader checks the
 * length before it reads a field. PngChunksInside is a separate check that walks a PNG's chunk
 * lengths.
 */
#include "platform/picture_header.h"

#include <cstdlib>

namespace ironfield {

namespace {

// The cast to unsigned char keeps bytes 0x80 and above from sign-extending; the wider readers
// build on it, so bytes 01 02 03 04 give 0x04030201 through Le32 and 0x01020304 through Be32.
uint32_t Byte(std::string_view b, size_t at) { return static_cast<unsigned char>(b[at]); }
uint32_t Le16(std::string_view b, size_t at) { return Byte(b, at) | Byte(b, at + 1) << 8; }
uint32_t Le32(std::string_view b, size_t at) { return Le16(b, at) | Le16(b, at + 2) << 16; }
uint32_t Be16(std::string_view b, size_t at) { return Byte(b, at) << 8 | Byte(b, at + 1); }
uint32_t Be32(std::string_view b, size_t at) { return Be16(b, at) << 16 | Be16(b, at + 2); }

// The info header's size tells the layout: 12 bytes hold 16-bit sizes, the larger
// ones signed 32-bit sizes.
bool ReadBmp(std::string_view b, PictureHeader& header) {
    if (b.size() < 26) return false;
    const uint32_t infoSize = Le32(b, 14);
    if (infoSize == 12) {
        header.width = Le16(b, 18);
        header.height = Le16(b, 20);
        return true;
    }
    // An info size from 13 to 15 is too short to hold the 32-bit size fields.
    if (infoSize < 16) return false;
    header.width = int32_t(Le32(b, 18));
    // Widening to 64 bits before llabs lets even -2147483648 be negated; a stored 0xFFFFFC00 reads
    // as -1024 and becomes 1024.
    header.height = std::llabs(int64_t(int32_t(Le32(b, 22))));
    return true;
}

bool ReadPng(std::string_view b, PictureHeader& header) {
    if (b.size() < 24 || b.substr(12, 4) != "IHDR") return false;
    header.width = Be32(b, 16);
    header.height = Be32(b, 20);
    return true;
}

}  // namespace

bool PngChunksInside(std::string_view b) {
    // Chunks start after the 8-byte signature; the walk stops once fewer than 8 bytes remain for a
    // length and type, and then returns true.
    for (size_t at = 8; at + 8 <= b.size();) {
        // Held in 64 bits so that at + 12 + length cannot wrap around for a claimed length near 4
        // GB.
        const uint64_t length = Be32(b, at);
        // Length, type, data and checksum.
        if (at + 12 + length > b.size()) return false;
        const std::string_view type = b.substr(at + 4, 4);
        // A chunk of length 13 at offset 8 moves the walk to offset 33.
        at += 12 + length;
        if (type == "IEND") break;
    }
    return true;
}

namespace {

bool IsStartOfFrame(uint32_t marker) {
    // 0xC4, 0xC8 and 0xCC lie in the range but are not frame markers.
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

// Walks the markers up to the first start of frame, which holds the size, the way
// the decoder does: bytes between markers are skipped, as are fill bytes.
bool ReadJpeg(std::string_view b, PictureHeader& header) {
    // Starts past the start-of-image marker that ReadPictureHeader has already matched.
    size_t at = 2;
    for (;;) {
        while (at < b.size() && Byte(b, at) != 0xFF) ++at;
        while (at < b.size() && Byte(b, at) == 0xFF) ++at;
        if (at >= b.size()) return false;
        const uint32_t marker = Byte(b, at++);
        if (marker == 0x00 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) continue;  // no segment
        if (marker == 0xD8 || marker == 0xD9 || marker == 0xDA) return false;  // no size before the data
        if (at + 2 > b.size()) return false;
        const uint32_t length = Be16(b, at);
        // The length counts its own two bytes, so a value below 2 could not move the walk past the
        // segment.
        if (length < 2) return false;
        if (IsStartOfFrame(marker)) {
            if (at + 7 > b.size()) return false;
            // After the length comes one precision byte, then height and width as 16 bits each,
            // hence the offsets 3 and 5.
            header.height = Be16(b, at + 3);
            header.width = Be16(b, at + 5);
            return true;
        }
        // at points at the length field, so adding the length lands on the byte after the segment.
        at += length;
    }
}

}  // namespace

bool ReadPictureHeader(std::string_view bytes, PictureHeader& header) {
    // Reset so that a false return leaves no size from an earlier call; the format is set before
    // the reader runs, so it is known even when the size is not.
    header = PictureHeader{};
    if (bytes.size() >= 2 && bytes.substr(0, 2) == "BM") {
        header.format = PictureFormat::Bmp;
        return ReadBmp(bytes, header);
    }
    if (bytes.size() >= 3 && Byte(bytes, 0) == 0xFF && Byte(bytes, 1) == 0xD8 && Byte(bytes, 2) == 0xFF) {
        header.format = PictureFormat::Jpeg;
        return ReadJpeg(bytes, header);
    }
    if (bytes.size() >= 8 && bytes.substr(0, 8) == std::string_view("\x89PNG\r\n\x1A\n", 8)) {
        header.format = PictureFormat::Png;
        return ReadPng(bytes, header);
    }
    return false;
}

}  // namespace ironfield
