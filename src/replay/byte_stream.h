#pragma once
// Little-endian numbers and variable-length integers in a byte string, written and
// read back with every read checked against the end.
#include <bit>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>

namespace ironfield {

class ByteWriter {
public:
    template <typename T>
        requires std::is_integral_v<T>
    void Fixed(T value) {
        using U = std::make_unsigned_t<T>;
        const U bits = static_cast<U>(value);
        for (size_t i = 0; i < sizeof(T); ++i) bytes_.push_back(char(uint8_t(bits >> (8 * i))));
    }
    void Float(float value) { Fixed(std::bit_cast<uint32_t>(value)); }
    // Seven bits a byte, the high bit set while more follow.
    void Varint(uint64_t value) {
        while (value >= 0x80) {
            bytes_.push_back(char(uint8_t(value) | 0x80));
            value >>= 7;
        }
        bytes_.push_back(char(uint8_t(value)));
    }
    // Small numbers of either sign in few bytes.
    void Signed(int64_t value) { Varint((uint64_t(value) << 1) ^ uint64_t(value >> 63)); }
    void Text(std::string_view text) {
        Varint(text.size());
        bytes_.append(text);
    }
    void Raw(std::string_view data) { bytes_.append(data); }

    const std::string& Bytes() const { return bytes_; }
    std::string& Bytes() { return bytes_; }

private:
    std::string bytes_;
};

// Reads stop at the end: a read past it returns 0 and marks the stream as failed.
class ByteReader {
public:
    explicit ByteReader(std::string_view bytes) : bytes_(bytes) {}

    template <typename T>
        requires std::is_integral_v<T>
    T Fixed() {
        using U = std::make_unsigned_t<T>;
        if (!Has(sizeof(T))) return 0;
        U bits = 0;
        for (size_t i = 0; i < sizeof(T); ++i) bits = U(bits | U(U(uint8_t(bytes_[at_ + i])) << (8 * i)));
        at_ += sizeof(T);
        return static_cast<T>(bits);
    }
    float Float() { return std::bit_cast<float>(Fixed<uint32_t>()); }
    uint64_t Varint() {
        uint64_t value = 0;
        for (int shift = 0; shift < 64; shift += 7) {
            if (!Has(1)) return 0;
            const uint8_t b = uint8_t(bytes_[at_++]);
            value |= uint64_t(b & 0x7F) << shift;
            if (!(b & 0x80)) return value;
        }
        failed_ = true;  // more than ten bytes: not a number this format writes
        return 0;
    }
    int64_t Signed() {
        const uint64_t v = Varint();
        return int64_t(v >> 1) ^ -int64_t(v & 1);
    }
    // A text of at most `limit` bytes.
    std::string Text(size_t limit) {
        const uint64_t size = Varint();
        if (size > limit || !Has(size_t(size))) {
            failed_ = true;
            return {};
        }
        std::string text(bytes_.substr(at_, size_t(size)));
        at_ += size_t(size);
        return text;
    }
    std::string_view Raw(size_t size) {
        if (!Has(size)) return {};
        std::string_view data = bytes_.substr(at_, size);
        at_ += size;
        return data;
    }

    size_t Left() const { return bytes_.size() - at_; }
    bool Failed() const { return failed_; }
    void Fail() { failed_ = true; }

private:
    bool Has(size_t size) {
        if (failed_ || size > bytes_.size() - at_) {
            failed_ = true;
            return false;
        }
        return true;
    }

    std::string_view bytes_;
    size_t at_ = 0;
    bool failed_ = false;
};

}  // namespace ironfield
