#include "render/World.h"

#include <cmath>

#include "app/Globals.h"

namespace {
constexpr float kTerrainBound = 2500.0f;  // keeps the interpolation inside the map

// Red byte of height-map cell (i, j): image column i, row j from the bottom.
float red(const uint8_t* map, int i, int j) { return map[(i * kBitmapSize + j) * 4]; }
}  // namespace

CWorld::CWorld() {
    uint32_t width = 0, height = 0;  // the height map and the land are always 256 x 256
    ReadBitmap("objects/seabitmap.bmp", &seaWidth, &seaHeight, seaImage);
    ReadBitmap("objects/airbitmap.bmp", &airWidth, &airHeight, airImage);
    ReadBitmap("objects/heightmap.bmp", &width, &height, heightMap);
    ReadBitmap("objects/landbitmap.bmp", &width, &height, landImage);
    terrainListBuilt = 0;
}

float CWorld::GroundHeight(float x, float z) const {
    // Without the terrain (basic build, or no shaders) the world is open sea.
    if (!advancedRenderTargets || !shaderSupport) return kSeaLevel;
    // Written so that NaN counts as outside too: it must never reach the map index.
    if (!(x >= -kTerrainBound && x <= kTerrainBound && z >= -kTerrainBound && z <= kTerrainBound))
        return kSeaLevel;
    float u = x * 0.05f + 128.0f;
    float v = z * 0.05f + 128.0f;
    int i = int(std::floor(u)), j = int(std::floor(v));
    float fu = u - float(i), fv = v - float(j);
    float h = ((1.0f - fu) * red(heightMap, i, j) + fu * red(heightMap, i + 1, j)) * (1.0f - fv) +
              ((1.0f - fu) * red(heightMap, i, j + 1) + fu * red(heightMap, i + 1, j + 1)) * fv;
    float height = (h - 28.0f) * 0.1f;
    return height >= kSeaLevel ? height : kSeaLevel;
}

float GroundHeight(float x, float z) { return world ? world->GroundHeight(x, z) : kSeaLevel; }
