/*
 * Turns the text of the new-map size field into a map size from 50 to 250. LeadingNumber reads the
 * number the text starts with. ChooseMapSize then picks the default, the rounded value or the
 * nearest limit, with the field text and a notice when the choice differs from what was typed.
 */
#include "editor/map_size.h"


#include "base/numeric.h"

namespace ironfield {

namespace {

constexpr int16_t kDefaultSize = 100;
constexpr int16_t kSmallest = 50;
constexpr int16_t kLargest = 250;

bool Digit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

// Only plain decimal notation is read, with no exponent: "  -7.5x" gives -7.5, and text that
// starts with no digit gives 0, the same as "0".
double LeadingNumber(const std::string& text) {
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    double sign = 1;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) sign = text[i++] == '-' ? -1 : 1;
    double value = 0;
    for (; i < text.size() && Digit(text[i]); ++i) value = value * 10 + (text[i] - '0');
    if (i < text.size() && text[i] == '.') {
        double scale = 0.1;
        for (++i; i < text.size() && Digit(text[i]); ++i, scale /= 10) value += (text[i] - '0') * scale;
    }
    return sign * value;
}

MapSizeChoice ChooseMapSize(const std::string& fieldText) {
    const double v = LeadingNumber(fieldText);
    // A size out of range is set to the limit it passed, and the field shows it.
    auto limited = [](int16_t size, std::optional<Notice> notice) {
        return MapSizeChoice{size, std::to_string(size), std::move(notice)};
    };
    // An empty field and a field reading 0 both come here; both get 100, and the field is
    // rewritten to "100".
    if (v == 0) return limited(kDefaultSize, std::nullopt);
    if (v > kLargest)
        return limited(kLargest, Notice{"Ошибка размера карты",
                                        {"Карта не должна превышать размер 250х250.",
                                         "Будет установлен максимальный размер карты."},
                                        true});
    // An in-range value keeps the field text as typed and is only rounded; 49.9 is below 50, so it
    // falls to the limit case below instead.
    if (v >= kSmallest) return MapSizeChoice{int16_t(RoundHalfEven(v)), std::nullopt, std::nullopt};
    // Every value left here is below 50, negative numbers included, so each one becomes 50 with a
    // notice.
    return limited(kSmallest, Notice{"Ошибка размера карты",
                                     {"Карта не должна быть меньше размера 50х50.",
                                      "Будет установлен минимальный размер карты."},
                                     true});
}

}  // namespace ironfield
