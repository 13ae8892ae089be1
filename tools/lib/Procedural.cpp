/*
 * Deterministic noise and colour helpers. hashUnit scrambles a lattice point and seed into a value
 * in [0, 1). periodicNoise blends four wrapped lattice corners with a smooth fade, and
 * tileableFractal sums weighted octaves of that noise. The colour helpers clamp and round channels
 * to bytes, and opaque and MakeOpaque move pure white off the transparent colour.
 */
#include "Procedural.h"

#include <cmath>

namespace {
uint32_t mixBits(uint32_t h) {
    h ^= h >> 16;
    h *= 0x7feb352dU;
    h ^= h >> 15;
    h *= 0x846ca68bU;
    h ^= h >> 16;
    return h;
}

// Unlike %, which keeps the sign of i, this gives 0..period-1: wrap(-1, 4) is 3.
int wrap(int i, int period) {
    int m = i % period;
    return m < 0 ? m + period : m;
}

// Its slope is zero at 0 and 1, so blends show no creases at cell edges; fade(0.5) is 0.5.
float fade(float t) { return t * t * (3.0f - 2.0f * t); }
}  // namespace

float hashUnit(int x, int y, uint32_t seed) {
    uint32_t h = mixBits(static_cast<uint32_t>(x) * 0x9e3779b1U ^ mixBits(static_cast<uint32_t>(y) + seed * 0x85ebca6bU));
    // Keeps the top 24 bits and divides by 2^24, so the result is below 1 and exactly
    // representable as a float.
    return (h >> 8) * (1.0f / 16777216.0f);
}

float periodicNoise(float u, float v, int period, uint32_t seed) {
    // floor, not truncation, so that negative coordinates fall in the cell below and u - iu stays
    // in [0, 1).
    int iu = static_cast<int>(std::floor(u));
    int iv = static_cast<int>(std::floor(v));
    float fu = fade(u - iu);
    float fv = fade(v - iv);
    auto corner = [&](int du, int dv) {
        return hashUnit(wrap(iu + du, period), wrap(iv + dv, period), seed);
    };
    float bottom = corner(0, 0) + (corner(1, 0) - corner(0, 0)) * fu;
    float top = corner(0, 1) + (corner(1, 1) - corner(0, 1)) * fu;
    return bottom + (top - bottom) * fv;
}

float tileableFractal(float x, float y, int basePeriod, int octaves, uint32_t seed) {
    float sum = 0.0f, weight = 1.0f, total = 0.0f;
    int period = basePeriod;
    for (int o = 0; o < octaves; ++o) {
        // period cells span the picture width: period 8 over 256 pixels gives scale 1/32, so 32
        // pixels make one cell. The lattice also wraps after period cells, so every octave repeats
        // once per picture width.
        float scale = static_cast<float>(period) / CPicture::size;
        // Each octave hashes with its own seed.
        sum += weight * periodicNoise(x * scale, y * scale, period, seed + 101u * o);
        total += weight;
        weight *= 0.5f;
        period *= 2;
    }
    // Dividing by the weight sum keeps the result in [0, 1): three octaves weigh 1, 0.5 and 0.25,
    // which sum to 1.75.
    return sum / total;
}

float clamp01(float v) { return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v); }

float smoothstep(float edge0, float edge1, float v) {
    // Assumes edge0 differs from edge1.
    float t = clamp01((v - edge0) / (edge1 - edge0));
    return t * t * (3.0f - 2.0f * t);
}

uint8_t toByte(float v) {
    // Clamps before lround, so 300 gives 255 and -5 gives 0 instead of wrapping in the byte cast.
    return static_cast<uint8_t>(std::lround(v < 0.0f ? 0.0f : (v > 255.0f ? 255.0f : v)));
}

CRgb mixColour(const CRgb& a, const CRgb& b, float t) {
    t = clamp01(t);
    return {toByte(a.r + (b.r - a.r) * t), toByte(a.g + (b.g - a.g) * t),
            toByte(a.b + (b.b - a.b) * t)};
}

CRgb scaleColour(const CRgb& c, float factor) {
    return {toByte(c.r * factor), toByte(c.g * factor), toByte(c.b * factor)};
}

CRgb opaque(const CRgb& c) {
    // 254 in each channel is the nearest opaque colour; every other colour passes through
    // unchanged.
    return (c.r == 255 && c.g == 255 && c.b == 255) ? CRgb{254, 254, 254} : c;
}

void MakeOpaque(CPicture& picture) {
    for (CRgb& c : picture.pixels) c = opaque(c);
}
