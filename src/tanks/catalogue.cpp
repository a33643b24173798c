#include "tanks/catalogue.h"

#include <initializer_list>

#include "base/numeric.h"

namespace ironfield {
namespace {

constexpr Color kYellow = Rgb(255, 255, 0);
constexpr Color kWhite = Rgb(255, 255, 255);
constexpr Color kGreen = Rgb(0, 255, 0);
constexpr Color kRed = Rgb(255, 0, 0);
constexpr Color kBlack = Rgb(0, 0, 0);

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

std::vector<ShapePoint> GunOnly() {
    std::vector<ShapePoint> s;
    AddGun(s, 50, 15);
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

std::vector<DetailPoint> Details(std::initializer_list<DetailPoint> points) { return points; }

// Every entry starts from a blank record, so a refill never keeps anything of the last one.
Tank BlankType(std::string_view fullName, std::string_view shortName) {
    Tank t;
    t.FullName = fullName;
    t.ShortName = shortName;
    t.MarkerSize = 15;
    t.MarkerColor = static_cast<int32_t>(Rgb(0, 255, 255));
    return t;
}

Tank Kv1(int32_t r) {
    Tank t = BlankType("КВ-1", "КВ-1");
    t.TypeFactor = 1.3f;
    t.HullShape = HullShape(38, 40, 36);
    t.TurretShape = RoundTurret(16, 12, 25, 15);
    t.DetailPoints = Details({{0, 3, 5, true}});
    t.Size = 40;
    t.PivotDistance = 6;
    t.ReloadTicks = static_cast<int16_t>(4 * r);
    t.ShellSpeed = 612 / static_cast<float>(r);
    t.Damage = 63;
    t.DamageSpread = 4;
    t.ArmorFront = 75;
    t.ArmorSide = 75;
    t.ArmorRear = 60;
    t.ArmorExtra = 75;
    t.TurretTurnRate = kPi / static_cast<float>(10 * r);
    t.MaxSpeedForward = 2.4f;
    t.MaxSpeedBackward = 1.3f;
    t.AccelForward = 0.05f;
    t.AccelBackward = 0.05f;
    t.BrakeDecel = 6 / static_cast<float>(r);
    t.HullTurnRate = kPi / static_cast<float>(10 * r);
    t.Mass = static_cast<int16_t>(RoundHalfEven(43.5));
    t.ViewRange = 310;
    t.PointValue = 400;
    t.HitPoints = 350;
    t.Dispersion = 0.04f;
    t.DispersionHullTurn = 0.004f;
    t.DispersionTurretTurn = 0.003f;
    t.AimConvergence = 0.0009f;
    t.DispersionMax = 0.12f;
    t.DispersionMin = 0.04f;
    t.Ammo = 111;
    t.ShellType = 1;
    return t;
}

Tank T54(int32_t r) {
    const float rate = static_cast<float>(r);
    Tank t = BlankType("Т-54", "Т-54");
    t.TypeFactor = 3.5f;
    t.HullShape = HullShape(38, 40, 36);
    t.TurretShape = GunOnly();
    t.DetailPoints = Details({{1.963494f, 7, 4, true}, {4.319686f, 7, 4, true}});
    t.Size = 37;
    t.PivotDistance = 3;
    t.ReloadTicks = static_cast<int16_t>(4 * r);
    t.ShellSpeed = 25;
    t.Damage = 167;
    t.DamageSpread = 36;
    t.ArmorFront = 160;
    t.ArmorSide = 94;
    t.ArmorRear = 55;
    t.ArmorExtra = 152;
    t.TurretTurnRate = kPi / static_cast<float>(4 * r);
    t.MaxSpeedForward = 50 / rate;
    t.MaxSpeedBackward = 27 / rate;
    t.AccelForward = 3.5f / rate;
    t.AccelBackward = 2.5f / rate;
    t.BrakeDecel = 8 / rate;
    t.HullTurnRate = kPi / static_cast<float>(5 * r);
    t.Mass = 36;
    t.ViewRange = 390;
    t.PointValue = 1150;
    t.HitPoints = 750;
    t.Dispersion = 0.03f;
    t.DispersionHullTurn = 0.002f;
    t.DispersionTurretTurn = 0.003f;
    t.AimConvergence = 0.0005f;
    t.DispersionMax = 0.08f;
    t.DispersionMin = 0.03f;
    t.Ammo = 43;
    t.ShellType = 1;
    t.MarkerShown = true;
    return t;
}

Tank Pz1c() {
    Tank t = BlankType("Pz.KpfW.I Ausf.C", "Pz.1 C.");
    t.TypeFactor = 1.2f;
    t.HullShape = HullShape(28, 30, 26);
    t.TurretShape = Pz1cTurret();
    t.MuzzleAngle = 0.138006f;
    t.MuzzleDistance = 32;
    t.DetailPoints = Details({{2.094393f, 2, 3, true}});
    t.Size = 30;
    t.PivotAngle = 4.0f;
    t.PivotDistance = 4;
    t.ReloadTicks = 6;
    t.ShellSpeed = 25;
    t.Damage = 45;
    t.DamageSpread = 6;
    t.ArmorFront = 20;
    t.ArmorSide = 10;
    t.ArmorRear = 5;
    t.ArmorExtra = 12;
    t.TurretTurnRate = 0.0523598f;
    t.MaxSpeedForward = 5;
    t.MaxSpeedBackward = 2.2f;
    t.AccelForward = 0.18f;
    t.AccelBackward = 0.12f;
    t.BrakeDecel = 0.55f;
    t.HullTurnRate = 0.0523598f;
    t.Mass = 8;
    t.ViewRange = 320;
    t.PointValue = 350;
    t.HitPoints = 210;
    t.Dispersion = 0.05f;
    t.DispersionHullTurn = 0.005f;
    t.DispersionTurretTurn = 0.005f;
    t.AimConvergence = 0.005f;
    t.DispersionMax = 0.18f;
    t.DispersionMin = 0.05f;
    t.Ammo = 160;
    t.ShellType = 1;
    t.MarkerSize = 10;
    return t;
}

// A casemate gun: the turret does not turn, and the hull has two extra segments.
Tank Isu152() {
    Tank t = BlankType("ИСУ-152", "ИСУ-152");
    t.TypeFactor = 2.8f;
    t.HullShape = HullShape(38, 40, 36);
    AddSegment(t.HullShape, {1.57080f, 18}, {4.71239f, 18}, kWhite);
    AddSegment(t.HullShape, {0.523598f, 34}, {-0.523598f, 34}, kWhite);
    t.TurretShape = GunOnly();
    t.DetailPoints = Details({{5.497783f, 5, 5, true},
                              {1.570795f, 16, 4, true},
                              {3.14159f, 36, 4, true},
                              {2.748891f, 39, 4, true}});
    t.Size = 43;
    t.PivotAngle = -0.523598f;
    t.PivotDistance = 15;
    t.ReloadTicks = 166;
    t.ShellSpeed = 17;
    t.Damage = 445;
    t.DamageSpread = 128;
    t.ArmorFront = 75;
    t.ArmorSide = 75;
    t.ArmorRear = 60;
    t.ArmorExtra = 75;
    t.TurretTurnRate = 0;
    t.MaxSpeedForward = 1.8f;
    t.MaxSpeedBackward = 1.3f;
    t.AccelForward = 0.08f;
    t.AccelBackward = 0.03f;
    t.BrakeDecel = 0.3f;
    t.HullTurnRate = 0.0139008f;
    t.Mass = 46;
    t.ViewRange = 370;
    t.PointValue = 1500;
    t.HitPoints = 920;
    t.Dispersion = 0.17f;
    t.DispersionHullTurn = 0.07f;
    t.DispersionTurretTurn = 0;
    t.AimConvergence = 0.0004f;
    t.DispersionMax = 0.17f;
    t.DispersionMin = 0.07f;
    t.Ammo = 21;
    t.ShellType = 2;
    return t;
}

Tank Tiger2() {
    Tank t = BlankType("Panzerkampfwagen VI «Tiger II» Ausf B", "Tiger II");
    t.TypeFactor = 3.6f;
    t.HullShape = HullShape(38, 40, 36);
    t.TurretShape = RoundTurret(20, 15, 31, 18);
    t.DetailPoints = Details({{1.570795f, 5, 6, true}});
    t.Size = 45;
    t.PivotDistance = 8;
    t.ReloadTicks = 96;
    t.ShellSpeed = 23;
    t.Damage = 445;
    t.DamageSpread = 128;
    t.ArmorFront = 130;
    t.ArmorSide = 82;
    t.ArmorRear = 82;
    t.ArmorExtra = 75;
    t.TurretTurnRate = 0.0130900f;
    t.MaxSpeedForward = 0.9f;
    t.MaxSpeedBackward = 0.8f;
    t.AccelForward = 0.08f;
    t.AccelBackward = 0.03f;
    t.BrakeDecel = 0.1f;
    t.HullTurnRate = 0.0139008f;
    t.Mass = 68;
    t.ViewRange = 380;
    t.PointValue = 1700;
    t.HitPoints = 920;
    t.Dispersion = 0.17f;
    t.DispersionHullTurn = 0.07f;
    t.DispersionTurretTurn = 0.04f;
    t.AimConvergence = 0.0003f;
    t.DispersionMax = 0.17f;
    t.DispersionMin = 0.03f;
    t.Ammo = 84;
    t.ShellType = 1;
    return t;
}

}  // namespace

void FillTankTypes(TankState& tanks, int32_t tickRate) {
    // Before the first tick has been measured the rate reads 0, and a zero rate
    // would divide by zero; the figures were tuned at kDesignTickRate.
    const int32_t r = tickRate > 0 ? tickRate : kDesignTickRate;
    tanks.TankTypes[1] = Kv1(r);
    tanks.TankTypes[2] = T54(r);
    tanks.TankTypes[3] = Pz1c();
    tanks.TankTypes[4] = Isu152();
    tanks.TankTypes[5] = Tiger2();
}

}  // namespace ironfield
