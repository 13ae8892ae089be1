#include <cmath>

#include "Pictures.h"
#include "Procedural.h"

namespace {
constexpr float kTwoPi = 6.28318530718f;

// A wave whose crests repeat a whole number of times across the picture both ways,
// so that any sum of them tiles.
struct CTileWave {
    int kx, ky;  // crests across the picture along x and along y
    float amplitude;
    float phase;

    float angle(float x, float y) const {
        return kTwoPi * (kx * x + ky * y) / CPicture::size + phase;
    }
    float height(float x, float y) const { return amplitude * std::sin(angle(x, y)); }
    // Slope along x and along y, per pixel.
    float slopeX(float x, float y) const {
        return amplitude * std::cos(angle(x, y)) * kTwoPi * kx / CPicture::size;
    }
    float slopeY(float x, float y) const {
        return amplitude * std::cos(angle(x, y)) * kTwoPi * ky / CPicture::size;
    }
};

// Wind waves: the wind blows along +x, so most crests run across x, a few at an angle.
const CTileWave kSeaWaves[] = {
    {6, 1, 1.00f, 0.3f}, {9, -2, 0.60f, 1.9f}, {11, 4, 0.45f, 4.1f}, {15, -5, 0.30f, 2.6f},
    {4, 3, 0.55f, 5.2f}, {21, 2, 0.18f, 0.7f}, {27, -8, 0.12f, 3.3f}, {17, 9, 0.16f, 5.9f},
};

float seaSwell(float x, float y) {
    float h = 0.0f;
    for (const CTileWave& w : kSeaWaves) h += w.height(x, y);
    return h;
}
}  // namespace

CPicture PaintSea() {
    const CRgb deep{16, 72, 112}, light{38, 122, 156}, glint{168, 214, 228};
    CPicture picture = PaintPixels([&](int x, int y) -> CRgb {
        // The noise bends the wave crests a little so they do not look ruled.
        float warp = 12.0f * (tileableFractal(x, y, 4, 3, 12u) - 0.5f);
        float noise = tileableFractal(x, y, 8, 4, 11u);
        float swell = seaSwell(x + warp, y - warp) / 3.4f;  // about -1..1
        CRgb colour = mixColour(deep, light, 0.3f * noise + 0.7f * (swell * 0.5f + 0.5f));
        float sparkle = smoothstep(0.5f, 0.9f, swell) * smoothstep(0.45f, 0.75f, noise);
        return mixColour(colour, glint, 0.8f * sparkle);
    });
    MakeOpaque(picture);
    return picture;
}

CPicture PaintSky() {
    const CRgb blue{88, 146, 220}, paleBlue{132, 182, 236};
    const CRgb cloudShade{196, 204, 220}, cloudLight{246, 248, 250};
    CPicture picture = PaintPixels([&](int x, int y) -> CRgb {
        CRgb colour = mixColour(blue, paleBlue, tileableFractal(x, y, 2, 3, 21u));
        float warp = 24.0f * (tileableFractal(x, y, 4, 3, 24u) - 0.5f);
        float density = tileableFractal(x + warp, y + warp, 8, 5, 22u);
        float cloud = smoothstep(0.47f, 0.68f, density);
        float light = smoothstep(0.45f, 0.75f, tileableFractal(x + 9.0f, y + 14.0f, 8, 4, 23u));
        return mixColour(colour, mixColour(cloudShade, cloudLight, light), cloud);
    });
    MakeOpaque(picture);
    return picture;
}

CPicture PaintLand() {
    const CRgb grass{74, 124, 46}, darkGrass{44, 90, 34}, dryGrass{158, 146, 80},
        soil{124, 98, 62};
    CPicture picture = PaintPixels([&](int x, int y) -> CRgb {
        CRgb colour = mixColour(grass, darkGrass, tileableFractal(x, y, 8, 4, 31u));
        colour = mixColour(colour, dryGrass, smoothstep(0.55f, 0.75f, tileableFractal(x, y, 8, 4, 32u)));
        colour = mixColour(colour, soil, smoothstep(0.62f, 0.8f, tileableFractal(x, y, 8, 4, 33u)));
        float speckle = hashUnit(x, y, 34u);
        colour = scaleColour(colour, 0.9f + 0.2f * speckle);
        return colour;
    });
    MakeOpaque(picture);
    return picture;
}

namespace {
// Small ripples on the swell for the water's bump map.
const CTileWave kRipples[] = {
    {8, 2, 1.00f, 0.0f},    {12, -3, 0.70f, 1.3f}, {5, 4, 1.30f, 2.2f},  {17, 5, 0.40f, 4.0f},
    {23, -7, 0.30f, 0.9f},  {10, 9, 0.35f, 3.1f},  {31, 3, 0.18f, 5.5f}, {3, -2, 1.60f, 2.8f},
};
// Scales the summed slopes so that the normals lean about 8 degrees on average and
// at most about 25.
constexpr float kRippleScale = 0.45f;
}  // namespace

CPicture PaintWaveNormals() {
    return PaintPixels([](int x, int y) -> CRgb {
        float sx = 0.0f, sy = 0.0f;
        for (const CTileWave& w : kRipples) {
            sx += w.slopeX(x, y);
            sy += w.slopeY(x, y);
        }
        // Normal of the surface height(x, z): (-dh/dx, 1, -dh/dz), made unit.
        float nx = -sx * kRippleScale, ny = 1.0f, nz = -sy * kRippleScale;
        float len = std::sqrt(nx * nx + ny * ny + nz * nz);
        auto encode = [](float v) { return toByte((v * 0.5f + 0.5f) * 255.0f); };
        return {encode(nx / len), encode(nz / len), encode(ny / len)};
    });
}
