#include "ManModelPicture.h"

#include <cmath>

#include "ManModelMesh.h"
#include "Procedural.h"

namespace {
const CRgb kSkin{222, 170, 130};
const CRgb kSkinShade{196, 140, 104};
const CRgb kHair{72, 46, 26};
const CRgb kEyeWhite{238, 238, 232};
const CRgb kIris{50, 90, 140};
const CRgb kLips{168, 72, 68};
const CRgb kSuit{24, 42, 92};
const CRgb kSuitStripe{240, 196, 32};
const CRgb kShorts{196, 44, 40};
const CRgb kShortsBand{250, 150, 40};
const CRgb kBootie{38, 38, 42};
const CRgb kUnused{120, 120, 120};

// Position on a body piece: `around` in turns from the front (-0.5 to 0.5, the back at
// both ends), `z` the model height.
struct CSpot {
    float around;
    float z;
};

bool inEllipse(const CSpot& s, float around, float z, float halfAround, float halfZ) {
    const float a = (s.around - around) / halfAround, h = (s.z - z) / halfZ;
    return a * a + h * h <= 1.0f;
}

CRgb paintHead(const CSpot& s) {
    const float side = std::fabs(s.around);
    if (s.z > 3.12f || (side > 0.2f && s.z > 2.72f)) return kHair;
    if (s.z < 2.62f) return s.z < 2.58f ? kSkin : kSkinShade;  // neck, shade under the jaw
    for (float eye : {-0.07f, 0.07f}) {
        if (inEllipse(s, eye, 2.995f, 0.012f, 0.022f)) return kIris;
        if (inEllipse(s, eye, 2.995f, 0.035f, 0.035f)) return kEyeWhite;
        if (std::fabs(s.around - eye) < 0.04f && s.z > 3.05f && s.z < 3.08f) return kHair;
    }
    if (std::fabs(s.around) < 0.018f && s.z > 2.86f && s.z < 2.97f) return kSkinShade;  // nose
    if (inEllipse(s, 0.0f, 2.755f, 0.055f, 0.022f)) return kLips;
    if (side > 0.23f && side < 0.27f && s.z > 2.84f && s.z < 3.0f) return kSkinShade;  // ears
    return kSkin;
}

CRgb paintTorso(const CSpot& s) {
    if (s.z > 2.2f) return kSkin;
    if (s.z > 0.45f) return s.z > 1.5f && s.z < 1.65f ? kSuitStripe : kSuit;
    if (s.z > 0.38f) return kShortsBand;
    return std::fabs(std::fabs(s.around) - 0.25f) < 0.015f ? kShortsBand : kShorts;
}

CRgb paintLeg(const CSpot& s) {
    if (s.z > -1.0f) return std::fabs(std::fabs(s.around) - 0.25f) < 0.02f ? kShortsBand : kShorts;
    return s.z < -3.22f ? kBootie : kSkin;
}

CRgb paintArm(const CSpot& s) {
    if (s.z > 1.45f) return s.z < 1.52f ? kSuitStripe : kSuit;  // short sleeve with a hem
    if (s.z < -0.35f) return kSkinShade;                         // hand
    return kSkin;
}

bool regionHas(const CPictureRegion& r, float u, float v) {
    return u >= r.u0 && u < r.u1 && v >= r.v0 && v < r.v1;
}

CSpot spotIn(const CPictureRegion& r, float u, float v) {
    const float around = (u - r.u0) / (r.u1 - r.u0) - 0.5f;
    const float z = r.zLow + (v - r.v0) / (r.v1 - r.v0) * (r.zHigh - r.zLow);
    return {around, z};
}

CRgb paintAt(float u, float v) {
    using namespace ManRegions;
    if (regionHas(head, u, v)) return paintHead(spotIn(head, u, v));
    if (regionHas(torso, u, v)) return paintTorso(spotIn(torso, u, v));
    if (regionHas(leg, u, v)) return paintLeg(spotIn(leg, u, v));
    if (regionHas(arm, u, v)) return paintArm(spotIn(arm, u, v));
    // Margins between regions take the colour of the region below them, so that linear
    // filtering at a region's edge blends into something of the same body piece.
    if (u < torso.u1 && v >= torso.v1 && v < head.v0) return paintTorso({0.0f, 2.25f});
    return kUnused;
}
}  // namespace

CPicture PaintManPicture() {
    // Sample at pixel centres: u across the picture, v up from its bottom row.
    return PaintPixels([](int x, int y) {
        return paintAt((x + 0.5f) / CPicture::size, (y + 0.5f) / CPicture::size);
    });
}
