#include "ManModelPicture.h"

#include <cmath>
#include <cstdio>

#include "ManModelMesh.h"

namespace {
struct CColour {
    uint8_t r, g, b;
};

const CColour kSkin{222, 170, 130};
const CColour kSkinShade{196, 140, 104};
const CColour kHair{72, 46, 26};
const CColour kEyeWhite{238, 238, 232};
const CColour kIris{50, 90, 140};
const CColour kLips{168, 72, 68};
const CColour kSuit{24, 42, 92};
const CColour kSuitStripe{240, 196, 32};
const CColour kShorts{196, 44, 40};
const CColour kShortsBand{250, 150, 40};
const CColour kBootie{38, 38, 42};
const CColour kUnused{120, 120, 120};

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

CColour paintHead(const CSpot& s) {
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

CColour paintTorso(const CSpot& s) {
    if (s.z > 2.2f) return kSkin;
    if (s.z > 0.45f) return s.z > 1.5f && s.z < 1.65f ? kSuitStripe : kSuit;
    if (s.z > 0.38f) return kShortsBand;
    return std::fabs(std::fabs(s.around) - 0.25f) < 0.015f ? kShortsBand : kShorts;
}

CColour paintLeg(const CSpot& s) {
    if (s.z > -1.0f) return std::fabs(std::fabs(s.around) - 0.25f) < 0.02f ? kShortsBand : kShorts;
    return s.z < -3.22f ? kBootie : kSkin;
}

CColour paintArm(const CSpot& s) {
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

CColour paintAt(float u, float v) {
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

void put16(std::vector<uint8_t>& out, uint32_t value) {
    out.push_back(uint8_t(value));
    out.push_back(uint8_t(value >> 8));
}
void put32(std::vector<uint8_t>& out, uint32_t value) {
    put16(out, value & 0xFFFF);
    put16(out, value >> 16);
}
}  // namespace

std::vector<uint8_t> paintManPicture() {
    std::vector<uint8_t> rgb;
    rgb.reserve(kManPictureSize * kManPictureSize * 3);
    for (int row = 0; row < kManPictureSize; ++row)
        for (int column = 0; column < kManPictureSize; ++column) {
            // Sample at pixel centres: u across the picture, v up from its bottom row.
            const CColour c =
                paintAt((column + 0.5f) / kManPictureSize, (row + 0.5f) / kManPictureSize);
            rgb.insert(rgb.end(), {c.r, c.g, c.b});
        }
    return rgb;
}

bool writeManBitmap(const std::string& path, const std::vector<uint8_t>& rgb) {
    const uint32_t pixelBytes = kManPictureSize * kManPictureSize * 3;
    if (rgb.size() != pixelBytes) return false;
    std::vector<uint8_t> file = {'B', 'M'};
    put32(file, 54 + pixelBytes);  // file size
    put32(file, 0);
    put32(file, 54);  // pixel data offset
    put32(file, 40);  // information header size
    put32(file, kManPictureSize);
    put32(file, kManPictureSize);
    put16(file, 1);   // planes
    put16(file, 24);  // bits per pixel
    put32(file, 0);   // no compression
    put32(file, pixelBytes);
    put32(file, 2835);  // 72 dpi
    put32(file, 2835);
    put32(file, 0);
    put32(file, 0);
    for (size_t i = 0; i < rgb.size(); i += 3)
        file.insert(file.end(), {rgb[i + 2], rgb[i + 1], rgb[i]});  // stored blue, green, red
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    const bool written = std::fwrite(file.data(), 1, file.size(), f) == file.size();
    return std::fclose(f) == 0 && written;
}
