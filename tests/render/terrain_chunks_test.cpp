/*
 * Checks how the terrain is split into blocks for drawing and when a block's bounding box may be
 * skipped. One test walks every block of a ramp height map and requires each grid quad to be owned
 * by exactly one block whose box holds all four of the quad's corners. The other tests feed
 * boxMayBeVisible a view whose volume is the box -100..100, with and without a clip plane.
 */
#include <gtest/gtest.h>

#include <vector>

#include "render/Bitmap.h"
#include "render/TerrainChunks.h"
#include "render/TerrainMesh.h"

namespace {

std::vector<uint8_t> rampMap() {
    std::vector<uint8_t> map(kBitmapBytes, 0);
    // The red byte is (i + 3j) mod 256 at every pixel, with pixels four bytes apart, so heights
    // change in both directions and the boxes differ in y.
    for (int i = 0; i < 256; ++i)
        for (int j = 0; j < 256; ++j) map[4 * (i * 256 + j)] = static_cast<uint8_t>((i + 3 * j) % 256);
    return map;
}

// Identity modelview; the projection scales the world down so that the view volume is
// the box -100..100 in x, y and z.
CViewState cubeView() {
    CViewState v{};
    // i % 5 == 0 picks indices 0, 5, 10 and 15, the diagonal of a 4x4 matrix.
    for (int i = 0; i < 16; ++i) v.modelview[i] = v.projection[i] = (i % 5 == 0) ? 1.0f : 0.0f;
    v.projection[0] = v.projection[5] = v.projection[10] = 0.01f;
    return v;
}

}  // namespace

TEST(TerrainChunks, EveryQuadBelongsToExactlyOneBlockInsideItsBounds) {
    std::vector<uint8_t> map = rampMap();
    // Quad indices a and b run from -128 to 126, 255 values each, and are counted at (a + 128) *
    // 255 + (b + 128).
    std::vector<int> owners(255 * 255, 0);
    for (int k = 0; k < kTerrainChunkCount; ++k) {
        CTerrainChunk c = terrainChunk(map.data(), k);
        for (int a = c.firstA; a <= c.lastA; ++a) {
            for (int b = c.firstB; b <= c.lastB; ++b) {
                ++owners[(a + 128) * 255 + (b + 128)];
                for (int corner = 0; corner < 4; ++corner) {
                    // Bit 0 of corner steps a and bit 1 steps b, giving the quad's four vertices.
                    Vec3 p = terrainVertex(map.data(), a + (corner & 1), b + (corner >> 1)).position;
                    ASSERT_TRUE(p.x >= c.boxMin.x && p.x <= c.boxMax.x && p.y >= c.boxMin.y &&
                                p.y <= c.boxMax.y && p.z >= c.boxMin.z && p.z <= c.boxMax.z)
                        << "block " << k << " quad " << a << "," << b;
                }
            }
        }
    }
    for (int n : owners) ASSERT_EQ(n, 1);
}

TEST(TerrainChunks, BoxIsLeftOutOnlyWhenNothingOfItCanShow) {
    struct {
        const char* name;
        Vec3 boxMin, boxMax;
        bool visible;
    } cases[] = {
        {"inside", {-10, -10, -10}, {10, 10, 10}, true},
        {"encloses the view", {-500, -500, -500}, {500, 500, 500}, true},
        {"touches the edge", {100, 0, 0}, {150, 10, 10}, true},
        {"beyond +x", {101, 0, 0}, {150, 10, 10}, false},
        {"beyond -z", {0, 0, -300}, {10, 10, -101}, false},
        {"spans x but above the top", {-500, 120, 0}, {500, 130, 10}, false},
        {"corners outside different sides", {-500, -1, -1}, {500, 1, 1}, true},
    };
    CViewState view = cubeView();
    for (const auto& c : cases) EXPECT_EQ(boxMayBeVisible(view, c.boxMin, c.boxMax), c.visible) << c.name;
}

TEST(TerrainChunks, ClipPlaneCutsAwayWholeBlocksOnItsFarSide) {
    CViewState view = cubeView();
    view.clipPlaneOn = true;
    const double keepAbove[4] = {0.0, 1.0, 0.0, -9.58};  // the mirrored image keeps y >= 9.58
    std::copy(keepAbove, keepAbove + 4, view.clipPlane);
    EXPECT_FALSE(boxMayBeVisible(view, {-50, 0, -50}, {50, 9.5f, 50}));   // sea bed
    EXPECT_TRUE(boxMayBeVisible(view, {-50, 0, -50}, {50, 12.0f, 50}));   // an island
    view.clipPlaneOn = false;
    EXPECT_TRUE(boxMayBeVisible(view, {-50, 0, -50}, {50, 9.5f, 50}));
}
