/*
 * Turns height-map cells into terrain vertices: a position from the grid line and the red byte, a
 * lighting normal from neighbouring red differences, and texture coordinates that repeat every
 * five lines.
 */
#include "render/TerrainMesh.h"

namespace {

constexpr int kNormalCellLimit = 252;

// Cell index by truncation, clamped before the conversion so that any float is safe.
int normalCell(float coordinate) {
    // x = 2540 gives cell 255, clamped to 252 so m + 1 stays inside the map; x = -2560 gives
    // exactly 0.
    float cell = coordinate * 0.05f + 128.0f;
    if (!(cell >= 0.0f)) return 0;  // also NaN
    if (cell >= static_cast<float>(kNormalCellLimit)) return kNormalCellLimit;
    return static_cast<int>(cell);
}

}  // namespace

Vec3 TerrainNormal(const uint8_t* heightMap, float x, float z) {
    int m = normalCell(x);
    int n = normalCell(z);
    int base = heightMapRed(heightMap, m, n);
    int dx = heightMapRed(heightMap, m + 1, n) - base;
    int dz = heightMapRed(heightMap, m, n + 1) - base;
    return normalized(Vec3(-10.0f * dx, 100.0f, -10.0f * dz));
}

float terrainTexCoord(int p) { return (p % 5) * 0.2f; }

CTerrainVertex terrainVertex(const uint8_t* heightMap, int p, int q) {
    float x = static_cast<float>(kTerrainSpacing * p);
    float z = static_cast<float>(kTerrainSpacing * q);
    // Adding 128 turns lines -128..127 into cells 0..255.
    float y = (heightMapRed(heightMap, p + 128, q + 128) - 28) * 0.1f;
    return {Vec3(x, y, z), TerrainNormal(heightMap, x, z), terrainTexCoord(p), terrainTexCoord(q)};
}
