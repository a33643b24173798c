/*
 * Builds the tank screen's information sheet and large drawing for the catalogue entry at
 * SelectedTankType. SelectedType bounds-checks the index, TankInfoLines formats the figures,
 * DrawTankPreview and DrawTankInfo draw them, and KeyTankPreviewAndInfo feeds the same inputs into
 * a PictureKey.
 */
#include "view/tank_preview.h"

#include "base/numeric.h"
#include "base/text.h"
#include "view/tank_shape.h"

namespace ironfield {
namespace {

constexpr double kDegreesPerRadian = 57.29;
constexpr float kSpeedToDisplay = 8;  // pixels per tick shown as km/h and m/s

std::string Floor(double v) { return std::to_string(FloorInt(v)); }

// The entry that the tank screen shows, or none when the index is outside the catalogue.
const TankType* SelectedType(const TankState& tanks) {
    const int16_t i = tanks.SelectedTankType;
    if (i < 0 || static_cast<size_t>(i) >= tanks.TankTypes.size()) return nullptr;
    // Negative indexes and ones past the end give null, and the callers then draw nothing.
    return &tanks.TankTypes[static_cast<size_t>(i)];
}

}  // namespace

std::vector<std::string> TankInfoLines(const TankType& t) {
    // Truncated to two decimals: 0.05 gives 2.8645, which is floored at x100 to 286 and shown as
    // 2.86.
    const std::string convergence = FormatFloat(
        static_cast<float>(FloorInt(static_cast<double>(t.AimConvergence) * kDegreesPerRadian * 100)) / 100);
    // Reload ticks are halved, floored and divided by 10, so 45 ticks give 2.2 s. Damage shows a
    // floored lower bound and an unfloored upper bound, so 100 with spread 30 reads 85-115.
    // ShellType 1 picks the armour-piercing label, and any other value the high-explosive one.
    return {
        "HP: " + std::to_string(t.HitPoints),
        "Бронирование лба: " + std::to_string(t.ArmorFront) + " мм",
        "Бронирование бортов: " + std::to_string(t.ArmorSide) + " мм",
        "Бронирование кормы: " + std::to_string(t.ArmorRear) + " мм",
        "Максимальная скорость вперед: " + Floor(t.MaxSpeedForward * kSpeedToDisplay) + " км/ч",
        "Максимальная скорость назад: " + Floor(t.MaxSpeedBackward * kSpeedToDisplay) + " км/ч",
        "Скорость перезарядки: " + FormatFloat(static_cast<float>(FloorInt(t.ReloadTicks / 2.0)) / 10) + " сек",
        "Урон: " + Floor(t.Damage - t.DamageSpread / 2.0) + "-" + FormatFloat(t.Damage + t.DamageSpread / 2.0f),
        t.ShellType == 1 ? "Тип снаряда: бронебойный" : "Тип снаряда: фугасный",
        "Количество снарядов: " + std::to_string(t.Ammo),
        // The unit is written with a Latin "c", as the game has always shown it.
        "Скорость снаряда: " + Floor(t.ShellSpeed * kSpeedToDisplay) + " м/cек",
        "Скорость сведения: " + convergence + " гр/сек",
        "Максимальный угол сведения: " + Floor(t.DispersionMax * kDegreesPerRadian) + " гр",
        "Минимальный угол сведения: " + Floor(t.DispersionMin * kDegreesPerRadian) + " гр",
        "Масса танка: " + std::to_string(t.Mass),
        "Штраф движения на местности: " + FormatFloat(t.TerrainFactor),
        "Размер танка: " + std::to_string(t.Size),
        "Скорость поворота: " + Floor(t.HullTurnRate * kDegreesPerRadian) + " гр/сек",
    };
}

void DrawTankPreview(Surface& target, const TankState& tanks) {
    const TankType* type = SelectedType(tanks);
    if (type == nullptr) return;
    // The pen is 7 pixels wide and the colour a fixed green, so neither needs to enter the key.
    const TankPose pose{{720, 500}, 3, 4, 4};
    DrawTankShape(target, *type, pose, 7, Rgb(64, 192, 0));
}

void DrawTankInfo(TextCache& text, Surface& target, const TankState& tanks) {
    const TankType* type = SelectedType(tanks);
    if (type == nullptr) return;
    DrawText(text, target, type->FullName, 100, 100, Rgb(255, 255, 255), -1, 32, "Console", true);
    float y = 170;
    for (const std::string& line : TankInfoLines(*type)) {
        // Lines follow 20 pixels apart from y 170, below the 32-point name.
        DrawText(text, target, line, 100, y, ColorText, -1, 12, "Console", true);
        y += 20;
    }
}

void KeyTankPreviewAndInfo(const TankState& tanks, PictureKey& key) {
    const TankType* type = SelectedType(tanks);
    // The presence flag keeps a missing entry's key apart from any real entry's key, which adds
    // shape, name and lines after the flag.
    key.Add(type != nullptr);
    if (type == nullptr) return;
    KeyTankShape(*type, key);
    key.Add(type->FullName);
    for (const std::string& line : TankInfoLines(*type)) key.Add(line);
}

}  // namespace ironfield
