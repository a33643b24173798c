/*
 * Walks a RIFF WAVE file's chunk headers without decoding them, rejecting a file that is too
 * short, has a chunk running past the end, or lacks a fmt or data chunk.
 */
#include "platform/wave_header.h"

#include <cstdint>

namespace ironfield {

namespace {

// Reads a little-endian 32-bit value; the loop's at + 8 <= size check guarantees the four bytes
// exist.
uint32_t Get32(std::string_view bytes, size_t at) {
    uint32_t v = 0;
    for (size_t i = 0; i < 4; ++i) v |= uint32_t(uint8_t(bytes[at + i])) << (8 * i);
    return v;
}

}  // namespace

bool CheckWaveFile(std::string_view bytes, std::string& problem) {
    if (bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE") {
        problem = "не звук WAV";
        return false;
    }
    bool format = false, data = false;
    // Chunks follow one another, each padded to an even length; the last one's pad byte
    // may be missing.
    for (size_t at = 12; at + 8 <= bytes.size();) {
        const std::string_view id = bytes.substr(at, 4);
        // The size is held in 64 bits so that at + 8 + size cannot wrap: a size of 0xFFFFFFFF in a
        // 100-byte file fails the next test.
        const uint64_t size = Get32(bytes, at + 4);
        if (at + 8 + size > bytes.size()) {
            problem = "часть звука WAV длиннее файла";
            return false;
        }
        format = format || id == "fmt ";
        data = data || id == "data";
        at += 8 + size + (size & 1);
    }
    if (!format || !data) {
        problem = "в звуке WAV нет формата или данных";
        return false;
    }
    return true;
}

}  // namespace ironfield
