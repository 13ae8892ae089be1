#pragma once
#include <cstdint>

#include "render/Bitmap.h"

// Sea level; the ground height never reports less.
constexpr float kSeaLevel = 9.6f;

// The environment: sea, sky, height map and land pictures, and the ground height.
class CWorld {
public:
    uint8_t seaImage[kBitmapBytes] = {};
    uint8_t airImage[kBitmapBytes] = {};
    uint8_t heightMap[kBitmapBytes] = {};
    uint8_t landImage[kBitmapBytes] = {};
    uint32_t seaWidth = kBitmapSize, seaHeight = kBitmapSize;
    uint32_t airWidth = kBitmapSize, airHeight = kBitmapSize;
    uint32_t terrainList = 0;
    uint8_t terrainListBuilt = 0;

    // Reads the four pictures from objects/ (sea, air, height map, land).
    CWorld();

    // Height of the surface under (x, z), never below sea level 9.6.
    float GroundHeight(float x, float z) const;
};

// Ground height of the global world; open sea (9.6) when there is none.
float GroundHeight(float x, float z);
