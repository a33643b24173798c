#include "editor/map_size.h"


#include "base/numeric.h"

namespace ironfield {

namespace {

constexpr int16_t kDefaultSize = 100;
constexpr int16_t kSmallest = 50;
constexpr int16_t kLargest = 250;

bool Digit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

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
    MapSizeChoice choice;
    if (v == 0) {
        choice.size = kDefaultSize;
        choice.fieldText = std::to_string(kDefaultSize);
    } else if (v > kLargest) {
        choice.size = kLargest;
        choice.fieldText = std::to_string(kLargest);
        choice.notice = EditorNotice{"Ошибка размера карты",
                                     {"Карта не должна превышать размер 250х250.",
                                      "Будет установлен максимальный размер карты."},
                                     true};
    } else if (v >= kSmallest) {
        choice.size = int16_t(RoundHalfEven(v));
    } else {
        choice.size = kSmallest;
        choice.fieldText = std::to_string(kSmallest);
        choice.notice = EditorNotice{"Ошибка размера карты",
                                     {"Карта не должна быть меньше размера 50х50.",
                                      "Будет установлен минимальный размер карты."},
                                     true};
    }
    return choice;
}

}  // namespace ironfield
