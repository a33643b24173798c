#pragma once
// What a picture is drawn from, written down value by value. Two frames whose keys are
// equal draw the same picture, so a screen at rest need not draw it again. Beside each
// drawing routine that a resting screen uses stands a Key routine that adds exactly what
// the drawing reads; the bytes are compared whole, so no two different keys are taken
// for one.
#include <cstdint>
#include <cstring>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/surface.h"

namespace ironfield {

class PictureKey {
public:
    // Numbers, flags and enumerations by their bytes (a float by its bits).
    template <class T>
        requires(std::is_arithmetic_v<T> || std::is_enum_v<T>)
    PictureKey& Add(T value) {
        Append(&value, sizeof value);
        return *this;
    }
    // A text with its length, so that "ab" + "c" and "a" + "bc" differ.
    PictureKey& Add(std::string_view text) {
        Add(uint64_t(text.size()));
        Append(text.data(), text.size());
        return *this;
    }
    PictureKey& Add(const char* text) { return Add(std::string_view(text)); }
    // A picture by its size and every pixel.
    PictureKey& Add(const Surface& picture) {
        Add(picture.width).Add(picture.height);
        Append(picture.pixels.data(), picture.pixels.size() * sizeof(uint32_t));
        return *this;
    }
    // A picture that is loaded once and never drawn on afterwards, by where it lives.
    PictureKey& AddFixedPicture(const Surface* picture) {
        Add(reinterpret_cast<uintptr_t>(picture));
        return *this;
    }

    void Clear() { bytes_.clear(); }
    bool operator==(const PictureKey&) const = default;

private:
    void Append(const void* data, size_t size) {
        if (size == 0) return;
        const size_t at = bytes_.size();
        bytes_.resize(at + size);
        std::memcpy(bytes_.data() + at, data, size);
    }

    std::vector<uint8_t> bytes_;
};

}  // namespace ironfield
