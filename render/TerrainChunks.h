#pragma once
#include <cstdint>

#include "kite/Vec3.h"

// The terrain is compiled as square blocks of quads, one display list each, so that a
// pass can leave out the blocks it cannot show: those outside the view, and those wholly
// on the cut-away side of the water pass's clip plane (the sea bed in the mirrored image).
// Skipping them changes no pixel; it only spares the vertex work of the 65,025 quads.

constexpr int kTerrainChunkQuads = 16;  // quads per block side
constexpr int kTerrainChunksPerSide = (255 + kTerrainChunkQuads - 1) / kTerrainChunkQuads;
constexpr int kTerrainChunkCount = kTerrainChunksPerSide * kTerrainChunksPerSide;

struct CTerrainChunk {
    int firstA, lastA;  // x grid lines of the quads' first corners, inclusive
    int firstB, lastB;  // z grid lines likewise
    Vec3 boxMin, boxMax;  // bounds of every corner of those quads
};

// Block k (0..kTerrainChunkCount-1) of the grid, with its bounds from the height map.
CTerrainChunk terrainChunk(const uint8_t* heightMap, int k);

// Column-major 4 x 4 matrices as OpenGL keeps them.
struct CViewState {
    float modelview[16];
    float projection[16];
    bool clipPlaneOn = false;
    double clipPlane[4] = {};  // in eye coordinates, as OpenGL stores a user clip plane
};

// False only when no point of the box can reach the picture: every corner lies outside
// the same side of the view volume, or every corner on the cut-away side of the clip plane.
bool boxMayBeVisible(const CViewState& view, const Vec3& boxMin, const Vec3& boxMax);
