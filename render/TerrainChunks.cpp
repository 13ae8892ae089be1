/*
 * Cuts the 255 x 255 quad grid into blocks of at most 16 x 16 quads, each with a box bounding its
 * corner heights, and decides from the current matrices and clip plane whether a block's box can
 * reach the picture. terrainChunk reads heights through terrainVertex; boxMayBeVisible carries the
 * box's eight corners through modelview, then projection.
 */
#include "render/TerrainChunks.h"

#include <algorithm>
#include <iterator>

#include "render/TerrainMesh.h"

CTerrainChunk terrainChunk(const uint8_t* heightMap, int k) {
    CTerrainChunk c;
    // Blocks are numbered row by row, so k = 17 is row 1, column 1.
    int row = k / kTerrainChunksPerSide, column = k % kTerrainChunksPerSide;
    c.firstA = kTerrainFirstLine + row * kTerrainChunkQuads;
    c.lastA = std::min(c.firstA + kTerrainChunkQuads - 1, kTerrainLastQuad);
    c.firstB = kTerrainFirstLine + column * kTerrainChunkQuads;
    c.lastB = std::min(c.firstB + kTerrainChunkQuads - 1, kTerrainLastQuad);
    float low = 1e9f, high = -1e9f;
    // Runs to lastA + 1 because each quad's far corners lie on the next line.
    for (int p = c.firstA; p <= c.lastA + 1; ++p) {
        for (int q = c.firstB; q <= c.lastB + 1; ++q) {
            float y = terrainVertex(heightMap, p, q).position.y;
            low = std::min(low, y);
            high = std::max(high, y);
        }
    }
    c.boxMin = Vec3(float(kTerrainSpacing * c.firstA), low, float(kTerrainSpacing * c.firstB));
    c.boxMax = Vec3(float(kTerrainSpacing * (c.lastA + 1)), high,
                    float(kTerrainSpacing * (c.lastB + 1)));
    return c;
}

namespace {

void transform(const float m[16], const float in[4], float out[4]) {
    for (int r = 0; r < 4; ++r)
        out[r] = m[r] * in[0] + m[4 + r] * in[1] + m[8 + r] * in[2] + m[12 + r] * in[3];
}

}  // namespace

bool boxMayBeVisible(const CViewState& view, const Vec3& boxMin, const Vec3& boxMax) {
    // Per side of the view volume (-x, +x, -y, +y, -z, +z) and the clip plane: does any
    // corner lie inside?
    bool inside[7] = {};
    for (int corner = 0; corner < 8; ++corner) {
        const float world[4] = {(corner & 1) ? boxMax.x : boxMin.x,
                                (corner & 2) ? boxMax.y : boxMin.y,
                                (corner & 4) ? boxMax.z : boxMin.z, 1.0f};
        float eye[4], clip[4];
        transform(view.modelview, world, eye);
        transform(view.projection, eye, clip);
        for (int axis = 0; axis < 3; ++axis) {
            // A corner is inside a side when -w <= x <= w for that axis in clip space; the box is
            // dropped only when some side has no corner inside.
            if (clip[axis] >= -clip[3]) inside[2 * axis] = true;
            if (clip[axis] <= clip[3]) inside[2 * axis + 1] = true;
        }
        double side = view.clipPlane[0] * eye[0] + view.clipPlane[1] * eye[1] +
                      view.clipPlane[2] * eye[2] + view.clipPlane[3] * eye[3];
        if (!view.clipPlaneOn || side >= 0.0) inside[6] = true;
    }
    return std::all_of(std::begin(inside), std::end(inside), [](bool b) { return b; });
}
