#pragma once
#include <cstdint>

#include "kite/Vec3.h"

// The terrain grid made from the height map: cell (i, j) stands at world x = (i - 128) * 20,
// z = (j - 128) * 20 with height (red - 28) * 0.1. Only the red byte of the map counts.

constexpr int kTerrainSpacing = 20;
constexpr int kTerrainFirstLine = -128;  // grid lines -128..127 along x and along z
constexpr int kTerrainLastQuad = 126;    // quads start at lines -128..126: 255 x 255

// Red byte of height-map cell (i, j); map is the 256 x 256 RGBA block of CWorld.
inline uint8_t heightMapRed(const uint8_t* map, int i, int j) { return map[4 * (i * 256 + j)]; }

// Lighting normal of a terrain vertex at (x, z): the neighbouring cells' red differences
// at twenty times the geometric slope, unit length. Cells near the far edges use the
// last full differences (m and n clamped to 0..252).
Vec3 TerrainNormal(const uint8_t* heightMap, float x, float z);

// Texture coordinate of grid line p: (p rem 5) * 0.2 with a truncating remainder, so the
// land picture repeats every five cells and negative lines give -0.8..0.
float terrainTexCoord(int p);

struct CTerrainVertex {
    Vec3 position;
    Vec3 normal;
    float s, t;
};

// Corner at grid lines (p, q), each -128..127.
CTerrainVertex terrainVertex(const uint8_t* heightMap, int p, int q);
