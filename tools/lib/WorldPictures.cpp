#include "WorldPictures.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kPi = 3.14159265358979f;

uint32_t hash(int x, int y, uint32_t seed) {
    uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u +
                 seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return h ^ (h >> 16);
}

float lattice(int x, int y, int period, uint32_t seed) {
    x = ((x % period) + period) % period;
    y = ((y % period) + period) % period;
    return (hash(x, y, seed) & 0xffff) / 65535.0f;
}

float smooth(float t) { return t * t * (3.0f - 2.0f * t); }

// Value noise on a lattice of `cells` per 256 pixels, wrapping at 256.
float valueNoise(float x, float y, int cells, uint32_t seed) {
    float scale = cells / static_cast<float>(kWorldPictureSize);
    float fx = x * scale, fy = y * scale;
    int ix = static_cast<int>(std::floor(fx)), iy = static_cast<int>(std::floor(fy));
    float tx = smooth(fx - ix), ty = smooth(fy - iy);
    float a = lattice(ix, iy, cells, seed), b = lattice(ix + 1, iy, cells, seed);
    float c = lattice(ix, iy + 1, cells, seed), d = lattice(ix + 1, iy + 1, cells, seed);
    return (a + (b - a) * tx) * (1.0f - ty) + (c + (d - c) * tx) * ty;
}

uint8_t toByte(float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 255.0f) + 0.5f); }

CRgb mix(const CRgb& a, const CRgb& b, float t) {
    return {toByte(a.r + (b.r - a.r) * t), toByte(a.g + (b.g - a.g) * t),
            toByte(a.b + (b.b - a.b) * t)};
}

// Wave height for the bump map: a few swells whose wavelengths divide the picture, plus
// chop; everything wraps at 256.
float waveHeight(float x, float y) {
    const float w = 2.0f * kPi / kWorldPictureSize;
    float h = 0.5f * std::sin(w * (4 * x + 2 * y)) + 0.35f * std::sin(w * (-3 * x + 5 * y) + 1.0f) +
              0.25f * std::sin(w * (7 * x - 6 * y) + 2.0f) + 0.2f * std::sin(w * (11 * x + 9 * y));
    return h + 0.8f * periodicNoise(x, y, 32, 2, 7);
}

}  // namespace

float periodicNoise(float x, float y, int firstPeriod, int octaves, uint32_t seed) {
    float sum = 0.0f, weight = 1.0f, total = 0.0f;
    int cells = firstPeriod;
    for (int o = 0; o < octaves; ++o) {
        sum += weight * valueNoise(x, y, cells, seed + o);
        total += weight;
        weight *= 0.5f;
        cells = std::min(cells * 2, kWorldPictureSize);
    }
    return sum / total;
}

CRgb heightMapPixel(int x, int y) {
    float dx = x - kIslandCentreX, dy = y - kIslandCentreY;
    float r = std::sqrt(dx * dx + dy * dy);
    float angle = std::atan2(dy, dx);
    // A ragged shore: bays and points around the circle.
    float shore = kIslandShore + 2.5f * std::sin(2.0f * angle) + 1.5f * std::cos(5.0f * angle + 1.0f) +
                  6.0f * (periodicNoise(x, y, 16, 2, 17) - 0.5f);
    float seaBed = kSeaBedRed + 10.0f * (periodicNoise(x, y, 8, 3, 11) - 0.5f);
    float red;
    if (r < shore) {
        // Beaches at the shore, hills inland: up to about 12 units above the sea.
        float inland = 1.0f - r / shore;
        float hills = 0.6f + 0.8f * periodicNoise(x, y, 32, 3, 23);
        red = kSeaLevelRed + 4.0f + 125.0f * inland * inland * hills + 20.0f * inland;
    } else {
        // The shelf falls from the beach to the sea bed within a few cells.
        float t = std::min((r - shore) / 5.0f, 1.0f);
        red = (kSeaLevelRed + 3.0f) * (1.0f - smooth(t)) + seaBed * smooth(t);
    }
    uint8_t v = toByte(std::min(red, 254.0f));
    return {v, v, v};
}

CRgb landPixel(int x, int y) {
    const CRgb sand{214, 196, 146}, darkSand{176, 156, 110}, grass{96, 138, 62};
    float grain = periodicNoise(x, y, 64, 3, 31);
    float tufts = periodicNoise(x, y, 16, 3, 37);
    CRgb c = mix(darkSand, sand, grain);
    if (tufts > 0.55f) c = mix(c, grass, std::min((tufts - 0.55f) * 5.0f, 0.85f));
    return c;
}

CRgb skyPixel(int x, int y) {
    const CRgb blue{92, 146, 222}, cloud{236, 238, 244};
    float n = periodicNoise(x, y, 4, 5, 53);
    float cover = std::clamp((n - 0.5f) * 4.0f, 0.0f, 1.0f);
    return mix(blue, cloud, cover);
}

CRgb bumpPixel(int x, int y) {
    // Slopes from central differences; the wrap keeps them seamless.
    float sx = waveHeight(x + 1.0f, y) - waveHeight(x - 1.0f, y);
    float sz = waveHeight(x, y + 1.0f) - waveHeight(x, y - 1.0f);
    const float steepness = 1.6f;
    float nx = -steepness * sx, nz = -steepness * sz, ny = 1.0f;
    float len = std::sqrt(nx * nx + ny * ny + nz * nz);
    auto byte = [](float n) { return toByte((n * 0.5f + 0.5f) * 255.0f); };
    return {byte(nx / len), byte(nz / len), byte(ny / len)};
}
