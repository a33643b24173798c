#include "logo.h"

#include <cmath>
#include <string>

#include "lettering.h"
#include "noise.h"
#include "tank_shape.h"

namespace ironfield::assets {

namespace {

constexpr char kName[] = "IRONFIELD";
constexpr int kLogoWidth = 510;

// The logo's palette: steel in the light blue of the menus, on dark navy.
const Rgbf kSteelLight{214, 236, 250};
const Rgbf kSteel{128, 192, 225};
const Rgbf kSteelDark{44, 84, 124};
const Rgbf kOutline{8, 16, 32};
const Rgbf kShadow{2, 6, 14};
const Rgbf kBadge{10, 30, 58};

// Polished steel: light at the top, the menu blue in the middle, dark below.
Rgbf SteelAt(float v) {
    return v < 0.45f ? Mix(kSteelLight, kSteel, v / 0.45f) : Mix(kSteel, kSteelDark, (v - 0.45f) / 0.55f);
}

// The name: bevelled steel letters with a dark outline and a drop shadow.
// Returns false where the name leaves the pixel transparent.
bool NameAt(const Lettering& name, float top, Pt p, Rgbf* out) {
    float d = name.Distance(p);
    if (d < 0) {
        float v = (p.y - top) / name.height;
        Rgbf c = SteelAt(v);
        if (name.Distance({p.x - 2, p.y - 2}) >= 0) c = Mix(c, kSteelLight, 0.6f);
        else if (name.Distance({p.x + 2, p.y + 2}) >= 0) c = Shade(c, 0.6f);
        float scratch = Hash(static_cast<int>(p.x), static_cast<int>(p.y), 401);
        if (scratch > 0.97f) c = Shade(c, 0.85f);
        *out = c;
        return true;
    }
    if (d < 3) {
        *out = kOutline;
        return true;
    }
    if (name.Distance({p.x - 5, p.y - 5}) < 3) {
        *out = kShadow;
        return true;
    }
    return false;
}

// The round badge with the tank and the wings beside it.
bool EmblemAt(Pt p, Rgbf* out) {
    const Pt centre{255, 80};
    float d = std::hypot(p.x - centre.x, p.y - centre.y);
    TankPart part = TankPartAt(p, {centre.x - 8, centre.y + 36}, 0.78f);
    if (part != TankPart::None && d < 75) {
        float v = (p.y - (centre.y - 6)) / 46.0f;
        switch (part) {
            case TankPart::Wheel: *out = kSteelDark; break;
            case TankPart::Track: *out = Shade(kSteelDark, 0.6f); break;
            case TankPart::Barrel: *out = SteelAt(0.3f); break;
            default: *out = SteelAt(Clamp01(v)); break;
        }
        if (part != TankPart::Track && part != TankPart::Wheel && TankPartAt({p.x, p.y - 2}, {centre.x - 8, centre.y + 36}, 0.78f) == TankPart::None)
            *out = kSteelLight;
        return true;
    }
    if (d < 62) {
        // Dark enamel, a little lighter towards the top.
        *out = Mix(Rgbf{22, 52, 92}, kBadge, Clamp01((p.y - centre.y + 62) / 124));
        return true;
    }
    if (d < 64) {
        *out = kOutline;
        return true;
    }
    if (d < 72) {
        *out = SteelAt(Clamp01((p.y - centre.y + 72) / 144));
        return true;
    }
    if (d < 75) {
        *out = kOutline;
        return true;
    }
    // Three tapering wing bars on each side, slanted upwards outward.
    float side = std::fabs(p.x - centre.x);
    for (int i = 0; i < 3; ++i) {
        float length = 150.0f - 34.0f * float(i);
        float top = centre.y - 30 + 22.0f * float(i) - (side - 75) * 0.18f;
        float bottom = top + 14 - (side - 75) * 0.05f;
        if (side >= 72 && side < 75 + length && p.y >= top - 2 && p.y < bottom + 2) {
            bool edge = p.y < top || p.y >= bottom || side >= 73 + length;
            *out = edge ? kOutline : SteelAt(Clamp01((p.y - top) / (bottom - top)) * 0.8f + 0.1f);
            return true;
        }
    }
    return false;
}

MaskedPicture PaintName(int height, float top, float capital, bool emblem) {
    MaskedPicture pic(kLogoWidth, height);
    float left = (float(kLogoWidth) - MeasureText(kName, capital)) / 2;
    Lettering name = LayOut(kName, left, top, capital);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < kLogoWidth; ++x) {
            Pt p{float(x) + 0.5f, float(y) + 0.5f};
            Rgbf c;
            if (NameAt(name, top, p, &c) || (emblem && EmblemAt(p, &c))) pic.SetOpaque(x, y, Pack(c));
        }
    }
    return pic;
}

}  // namespace

MaskedPicture MakeLogo() { return PaintName(240, 160, 70, true); }

MaskedPicture MakeTextLogo() { return PaintName(100, 8, 80, false); }

}  // namespace ironfield::assets
