#include "tanks/catalogue.h"

#include <iterator>
#include <variant>
#include <vector>

#include "base/numeric.h"

namespace ironfield {
namespace {

// The outlines' colours, kept with the types (a battle draws them in the team colour).
constexpr Color kYellow = Rgb(255, 255, 0), kWhite = Rgb(255, 255, 255), kGreen = Rgb(0, 255, 0);
constexpr Color kRed = Rgb(255, 0, 0), kBlack = Rgb(0, 0, 0);

struct PointSpec {
    float angle;
    float radius;
    bool collide = false;
    bool track = false;
};

// One outline segment; its colour is kept on the first point only.
void AddSegment(std::vector<ShapePoint>& shape, PointSpec a, PointSpec b, Color color) {
    shape.push_back({a.collide, a.track, a.angle, a.radius, color});
    shape.push_back({b.collide, b.track, b.angle, b.radius, 0});
}

// The hull outline every type shares; r1 is the nose, r2 the corners, r3 the tail.
// Nose, tail and the four track ends are the points tested against the map.
std::vector<ShapePoint> HullShape(float r1, float r2, float r3) {
    std::vector<ShapePoint> s;
    AddSegment(s, {6.28318f, r1, true}, {6.78318f, r2}, kYellow);
    AddSegment(s, {5.78318f, r2}, {6.28318f, r1}, kYellow);
    AddSegment(s, {3.14159f, r3, true}, {2.64159f, r2}, kWhite);
    AddSegment(s, {3.14159f, r3}, {3.64159f, r2}, kWhite);
    AddSegment(s, {6.78318f, r2}, {2.64159f, r2}, kGreen);
    AddSegment(s, {5.78318f, r2}, {3.64159f, r2}, kGreen);
    AddSegment(s, {2.51327f, r2, true, true}, {0.628318f, r2, true, true}, kWhite);
    AddSegment(s, {5.65486f, r2, true, true}, {3.76991f, r2, true, true}, kWhite);
    return s;
}

// The barrel: two long sides marked as gun points and the muzzle end.
void AddGun(std::vector<ShapePoint>& s, float muzzle, float breech) {
    const float nearOffset = kPi / 38;
    const float farOffset = kPi / 12;
    AddSegment(s, {kTwoPi + nearOffset, muzzle, true}, {kTwoPi + farOffset, breech}, kRed);
    AddSegment(s, {kTwoPi - nearOffset, muzzle, true}, {kTwoPi - farOffset, breech}, kRed);
    AddSegment(s, {kTwoPi - nearOffset, muzzle}, {kTwoPi + nearOffset, muzzle}, kRed);
}

// The six-sided turret of kv-1 and tiger-2 with its gun: front, shoulder and rear radii.
std::vector<ShapePoint> RoundTurret(float front, float shoulder, float rear, float breech) {
    std::vector<ShapePoint> s;
    AddSegment(s, {0.643501f, front}, {5.6395f, front}, kBlack);
    AddSegment(s, {0.643501f, front}, {1.57075f, shoulder}, kBlack);
    AddSegment(s, {5.6395f, front}, {4.71225f, shoulder}, kBlack);
    AddSegment(s, {1.57075f, shoulder}, {2.736608f, rear}, kBlack);
    AddSegment(s, {4.71225f, shoulder}, {3.546392f, rear}, kBlack);
    AddSegment(s, {2.736608f, rear}, {3.546392f, rear}, kBlack);
    AddGun(s, 50, breech);
    return s;
}

std::vector<ShapePoint> GunOnly(float breech) {
    std::vector<ShapePoint> s;
    AddGun(s, 50, breech);
    return s;
}

// pz1c's small off-centre turret; its gun is part of the outline, with no gun marks.
std::vector<ShapePoint> Pz1cTurret() {
    std::vector<ShapePoint> s;
    AddSegment(s, {0.3366748f, 15}, {0.192048f, 27}, kBlack);
    AddSegment(s, {0.08314123f, 27}, {0.1488899f, 15}, kBlack);
    AddSegment(s, {0.08314123f, 27}, {0.192048f, 27}, kBlack);
    AddSegment(s, {0.5070985f, 15}, {1.703255f, 11}, kBlack);
    AddSegment(s, {1.703255f, 11}, {2.634402f, 15}, kBlack);
    AddSegment(s, {0.5070985f, 15}, {5.775901f, 15}, kBlack);
    AddSegment(s, {2.634402f, 15}, {3.648598f, 15}, kBlack);
    AddSegment(s, {5.775901f, 15}, {4.579745f, 11}, kBlack);
    AddSegment(s, {4.579745f, 11}, {3.648598f, 15}, kBlack);
    return s;
}

// The catalogue as tables, one row per tank in catalogue order (kv-1, t-54, pz1c,
// isu-152, tiger-2), so that the five tanks' figures stand side by side. A table of
// plain figures names the record's fields it fills in its columns.

// A field that a column fills: whole numbers are rounded half to even (the kv-1's
// mass of 43.5 is 44), fractions stored as they stand.
using Column = std::variant<int16_t Tank::*, float Tank::*>;

void Store(int16_t& field, float figure) { field = static_cast<int16_t>(RoundHalfEven(double(figure))); }
void Store(float& field, float figure) { field = figure; }

template <size_t N>
void Fill(Tank& t, const Column (&columns)[N], const float (&row)[N]) {
    for (size_t i = 0; i < N; ++i) std::visit([&](auto field) { Store(t.*field, row[i]); }, columns[i]);
}

// A figure per tick: as it stands, or a figure per `seconds` seconds turned into one
// per tick with the measured rate, value / (seconds x rate), the product taken in
// whole numbers first.
struct Rate {
    float value = 0;
    int32_t seconds = 0;  // 0: the value is per tick already
};

template <size_t N>
void FillPerTick(Tank& t, float Tank::* const (&columns)[N], const Rate (&row)[N], int32_t rate) {
    for (size_t i = 0; i < N; ++i) {
        const Rate& figure = row[i];
        t.*columns[i] = figure.seconds == 0 ? figure.value : figure.value / static_cast<float>(figure.seconds * rate);
    }
}

struct Names {
    const char* fullName;
    const char* shortName;
    bool markerShown;  // the minimap marks the tank with its marker
};
constexpr Names kNames[] = {
    {"КВ-1", "КВ-1", false},
    {"Т-54", "Т-54", true},
    {"Pz.KpfW.I Ausf.C", "Pz.1 C.", false},
    {"ИСУ-152", "ИСУ-152", false},
    {"Panzerkampfwagen VI «Tiger II» Ausf B", "Tiger II", false},
};

// The turret pivot is seen from the centre, the muzzle from the pivot.
constexpr Column kLookColumns[] = {&Tank::TypeFactor, &Tank::Size,          &Tank::MarkerSize,    &Tank::PivotAngle,
                                   &Tank::PivotDistance, &Tank::MuzzleAngle, &Tank::MuzzleDistance};
constexpr float kLooks[][std::size(kLookColumns)] = {
    // type factor size marker pivot angle  distance muzzle angle distance
    {1.3f,         40,  15,    0,           6,       0,           0},
    {3.5f,         37,  15,    0,           3,       0,           0},
    {1.2f,         30,  10,    4.0f,        4,       0.138006f,   32},
    {2.8f,         43,  15,    -0.523598f,  15,      0,           0},
    {3.6f,         45,  15,    0,           8,       0,           0},
};

// Hull radii: nose, corners, tail; a casemate hull has two extra segments. Turret
// radii (round turrets): front, shoulder, rear; the gun's breech.
enum class Turret : uint8_t { Round, GunOnly, Pz1c };
struct Outline {
    float nose, corners, tail;
    bool casemate;
    Turret turret;
    float front, shoulder, rear, breech;
};
constexpr Outline kOutlines[] = {
    // nose corners tail casemate turret           front shoulder rear breech
    {38,    40,     36,  false,   Turret::Round,   16,   12,      25,  15},
    {38,    40,     36,  false,   Turret::GunOnly, 0,    0,       0,   15},
    {28,    30,     26,  false,   Turret::Pz1c,    0,    0,       0,   0},
    {38,    40,     36,  true,    Turret::GunOnly, 0,    0,       0,   15},
    {38,    40,     36,  false,   Turret::Round,   20,   15,      31,  18},
};

// The turret's details, circles placed from the pivot: angle, distance, width.
const std::vector<DetailPoint> kDetails[] = {
    {{0, 3, 5, true}},
    {{1.963494f, 7, 4, true}, {4.319686f, 7, 4, true}},
    {{2.094393f, 2, 3, true}},
    {{5.497783f, 5, 5, true}, {1.570795f, 16, 4, true}, {3.14159f, 36, 4, true}, {2.748891f, 39, 4, true}},
    {{1.570795f, 5, 6, true}},
};

// Reloading takes a number of ticks, or of seconds turned into ticks with the rate.
struct Reload {
    int16_t ticks = 0;
    int16_t seconds = 0;  // 0: `ticks` holds
};
constexpr Reload kReloads[] = {{0, 4}, {0, 4}, {6}, {166}, {96}};

constexpr Column kGunColumns[] = {&Tank::Damage, &Tank::DamageSpread, &Tank::ShellType, &Tank::Ammo};
constexpr float kGuns[][std::size(kGunColumns)] = {
    // damage spread shell type ammo
    {63,      4,     1,         111},
    {167,     36,    1,         43},
    {45,      6,     1,         160},
    {445,     128,   2,         21},
    {445,     128,   1,         84},
};

constexpr Column kBodyColumns[] = {&Tank::ArmorFront, &Tank::ArmorSide, &Tank::ArmorRear, &Tank::ArmorExtra,
                                   &Tank::HitPoints,  &Tank::Mass,      &Tank::ViewRange, &Tank::PointValue};
constexpr float kBodies[][std::size(kBodyColumns)] = {
    // armour: front side rear extra  hit points mass   view range points
    {75,             75,  60,  75,    350,       43.5f, 310,       400},
    {160,            94,  55,  152,   750,       36,    390,       1150},
    {20,             10,  5,   12,    210,       8,     320,       350},
    {75,             75,  60,  75,    920,       46,    370,       1500},
    {130,            82,  82,  75,    920,       68,    380,       1700},
};

// Speeds in pixels, turns in radians; kv-1 and t-54 give some per second.
constexpr float Tank::* kMotionColumns[] = {&Tank::ShellSpeed,    &Tank::MaxSpeedForward, &Tank::MaxSpeedBackward,
                                            &Tank::AccelForward,  &Tank::AccelBackward,   &Tank::BrakeDecel,
                                            &Tank::HullTurnRate,  &Tank::TurretTurnRate};
constexpr Rate kMotions[][std::size(kMotionColumns)] = {
    // shell     top speed: forward back     acceleration: forward back  brake    hull turn     turret turn
    {{612, 1},   {2.4f},              {1.3f},  {0.05f},            {0.05f},  {6, 1},  {kPi, 10},    {kPi, 10}},
    {{25},       {50, 1},             {27, 1}, {3.5f, 1},          {2.5f, 1}, {8, 1}, {kPi, 5},     {kPi, 4}},
    {{25},       {5},                 {2.2f},  {0.18f},            {0.12f},  {0.55f}, {0.0523598f}, {0.0523598f}},
    {{17},       {1.8f},              {1.3f},  {0.08f},            {0.03f},  {0.3f},  {0.0139008f}, {0}},
    {{23},       {0.9f},              {0.8f},  {0.08f},            {0.03f},  {0.1f},  {0.0139008f}, {0.0130900f}},
};

// The spread of shots: as it starts, what turning the hull and the turret adds, how
// fast it settles, and its limits.
constexpr Column kAimColumns[] = {&Tank::Dispersion,     &Tank::DispersionHullTurn, &Tank::DispersionTurretTurn,
                                  &Tank::AimConvergence, &Tank::DispersionMax,      &Tank::DispersionMin};
constexpr float kAims[][std::size(kAimColumns)] = {
    // start  hull turn turret turn convergence max    min
    {0.04f,   0.004f,   0.003f,     0.0009f,    0.12f, 0.04f},
    {0.03f,   0.002f,   0.003f,     0.0005f,    0.08f, 0.03f},
    {0.05f,   0.005f,   0.005f,     0.005f,     0.18f, 0.05f},
    {0.17f,   0.07f,    0,          0.0004f,    0.17f, 0.07f},
    {0.17f,   0.07f,    0.04f,      0.0003f,    0.17f, 0.03f},
};

template <typename Table>
constexpr bool OneRowPerTank(const Table& table) {
    return std::size(table) == size_t(kTankTypeCount);
}
static_assert(OneRowPerTank(kNames) && OneRowPerTank(kLooks) && OneRowPerTank(kOutlines) && OneRowPerTank(kDetails) &&
              OneRowPerTank(kReloads) && OneRowPerTank(kGuns) && OneRowPerTank(kBodies) && OneRowPerTank(kMotions) &&
              OneRowPerTank(kAims));

std::vector<ShapePoint> TurretOf(const Outline& o) {
    switch (o.turret) {
        case Turret::Round: return RoundTurret(o.front, o.shoulder, o.rear, o.breech);
        case Turret::GunOnly: return GunOnly(o.breech);
        case Turret::Pz1c: return Pz1cTurret();
    }
    return {};
}

std::vector<ShapePoint> HullOf(const Outline& o) {
    std::vector<ShapePoint> hull = HullShape(o.nose, o.corners, o.tail);
    if (o.casemate) {
        AddSegment(hull, {1.57080f, 18}, {4.71239f, 18}, kWhite);
        AddSegment(hull, {0.523598f, 34}, {-0.523598f, 34}, kWhite);
    }
    return hull;
}

// Every entry starts from a blank record, so a refill never keeps anything of the last one.
Tank TypeOfRow(size_t row, int32_t rate) {
    Tank t;
    t.FullName = kNames[row].fullName;
    t.ShortName = kNames[row].shortName;
    t.MarkerShown = kNames[row].markerShown;
    t.MarkerColor = static_cast<int32_t>(Rgb(0, 255, 255));
    Fill(t, kLookColumns, kLooks[row]);
    t.HullShape = HullOf(kOutlines[row]);
    t.TurretShape = TurretOf(kOutlines[row]);
    t.DetailPoints = kDetails[row];
    const Reload& reload = kReloads[row];
    t.ReloadTicks = reload.seconds == 0 ? reload.ticks : static_cast<int16_t>(reload.seconds * rate);
    Fill(t, kGunColumns, kGuns[row]);
    Fill(t, kBodyColumns, kBodies[row]);
    FillPerTick(t, kMotionColumns, kMotions[row], rate);
    Fill(t, kAimColumns, kAims[row]);
    return t;
}

}  // namespace

void FillTankTypes(TankState& tanks, int32_t tickRate) {
    // Before the first tick has been measured the rate reads 0, and a zero rate
    // would divide by zero; the figures were tuned at kDesignTickRate.
    const int32_t r = tickRate > 0 ? tickRate : kDesignTickRate;
    for (size_t row = 0; row < size_t(kTankTypeCount); ++row) tanks.TankTypes[row + 1] = TypeOfRow(row, r);
}

}  // namespace ironfield
