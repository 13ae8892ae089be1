#pragma once
#include "Bmp24Writer.h"

// The world's pictures, 256 x 256, made from deterministic noise. Coordinates are image
// column x from the left and row y from the bottom, as the bitmap reader stores them; for
// the height map that is the terrain cell (x, y) at world x = (x - 128) * 20,
// z = (y - 128) * 20. Pure white is transparent to the reader, so none of these uses it.

constexpr int kWorldPictureSize = 256;

// The island: its centre cell and the radius of its shore, in cells.
constexpr float kIslandCentreX = 160.0f;  // world x = 640
constexpr float kIslandCentreY = 136.0f;  // world z = 160
constexpr float kIslandShore = 15.0f;     // about 300 units
// Red byte of the sea level (height 9.6) and of the open sea bed.
constexpr int kSeaLevelRed = 124;
constexpr int kSeaBedRed = 76;

// Red carries the height; green and blue repeat it so the picture reads as grey.
CRgb heightMapPixel(int x, int y);
// Sand with tufts of grass; repeats seamlessly.
CRgb landPixel(int x, int y);
// Blue sky with soft clouds; repeats seamlessly. The air program takes alpha from green.
CRgb skyPixel(int x, int y);
// Normal map of small waves, repeating seamlessly: red, blue, green are the normal's
// x, y (up) and z, each mapped from -1..1 to 0..255.
CRgb bumpPixel(int x, int y);

// Noise in 0..1 over a 256-wide torus: octaves of value noise whose lattices divide 256.
float periodicNoise(float x, float y, int firstPeriod, int octaves, uint32_t seed);
