#pragma once
#include <cstdint>

#include "BmpWriter.h"

// Building blocks for the pictures we paint. Everything is a pure function of its
// arguments and a fixed seed, so every build writes the same bytes.

// A value in [0, 1) that depends only on the lattice point and the seed.
float hashUnit(int x, int y, uint32_t seed);

// Smooth value noise in [0, 1) on a lattice that repeats every `period` cells in both
// directions; u and v are in lattice cells.
float periodicNoise(float u, float v, int period, uint32_t seed);

// Several octaves of periodicNoise over a picture: x and y in pixels, basePeriod
// lattice cells across the 256 pixels for the first octave, each further octave twice
// as fine and half as strong. Repeats exactly every 256 pixels; result in [0, 1).
float tileableFractal(float x, float y, int basePeriod, int octaves, uint32_t seed);

float clamp01(float v);
float smoothstep(float edge0, float edge1, float v);
uint8_t toByte(float v);  // rounded and clamped to 0..255
CRgb mixColour(const CRgb& a, const CRgb& b, float t);
CRgb scaleColour(const CRgb& c, float factor);

// A picture whose every pixel is colourAt(x, y), x from the left, y from the bottom.
template <typename F> CPicture PaintPixels(F colourAt) {
    CPicture picture;
    for (int y = 0; y < CPicture::size; ++y)
        for (int x = 0; x < CPicture::size; ++x) picture.at(x, y) = colourAt(x, y);
    return picture;
}

// Pure white is the transparent colour of every picture; this nudges it to the
// nearest opaque colour for pictures that must have no holes.
CRgb opaque(const CRgb& c);
void MakeOpaque(CPicture& picture);
