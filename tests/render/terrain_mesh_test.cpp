#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "render/Bitmap.h"
#include "render/TerrainMesh.h"

namespace {

// A height map with red `level` everywhere.
std::vector<uint8_t> flatMap(uint8_t level) {
    std::vector<uint8_t> map(kBitmapBytes, 0);
    for (int k = 0; k < kBitmapSize * kBitmapSize; ++k) map[4 * k] = level;
    return map;
}

void setRed(std::vector<uint8_t>& map, int i, int j, uint8_t red) { map[4 * (i * 256 + j)] = red; }

Vec3 expectedNormal(int dx, int dz) { return normalized(Vec3(-10.0f * dx, 100.0f, -10.0f * dz)); }

void expectNear(const Vec3& a, const Vec3& b) {
    EXPECT_NEAR(a.x, b.x, 1e-6f);
    EXPECT_NEAR(a.y, b.y, 1e-6f);
    EXPECT_NEAR(a.z, b.z, 1e-6f);
}

}  // namespace

TEST(TerrainMesh, TextureCoordinateRepeatsEveryFiveLinesWithTruncatingRemainder) {
    struct {
        int line;
        float coordinate;
    } cases[] = {{0, 0.0f}, {1, 0.2f}, {4, 0.8f}, {5, 0.0f}, {9, 0.8f}, {127, 0.4f},
                 {-1, -0.2f}, {-4, -0.8f}, {-5, 0.0f}, {-6, -0.2f}, {-128, -0.6f}};
    for (const auto& c : cases) EXPECT_FLOAT_EQ(terrainTexCoord(c.line), c.coordinate) << c.line;
}

TEST(TerrainMesh, FlatGroundFacesStraightUp) {
    std::vector<uint8_t> map = flatMap(124);
    expectNear(TerrainNormal(map.data(), 0.0f, 0.0f), Vec3(0, 1, 0));
    CTerrainVertex v = terrainVertex(map.data(), -3, 7);
    EXPECT_EQ(v.position, Vec3(-60.0f, 9.6f, 140.0f));  // red 124 is sea level
    EXPECT_FLOAT_EQ(v.s, -0.6f);
    EXPECT_FLOAT_EQ(v.t, 0.4f);
}

// One step in the map at every grid line: each vertex must see the step of its own cell,
// which fails if the float truncation ever drops a vertex into the cell before.
TEST(TerrainMesh, EveryGridVertexReadsItsOwnCell) {
    for (int p = kTerrainFirstLine; p <= 124; ++p) {
        int m = p + 128;
        std::vector<uint8_t> stepInX = flatMap(100);
        setRed(stepInX, m + 1, 64, 103);  // dx = 3 at this cell only
        CTerrainVertex alongX = terrainVertex(stepInX.data(), p, 64 - 128);
        ASSERT_NEAR(alongX.normal.x, expectedNormal(3, 0).x, 1e-6f) << p;
        std::vector<uint8_t> stepInZ = flatMap(100);
        setRed(stepInZ, 64, m + 1, 98);  // dz = -2 at this cell only
        CTerrainVertex alongZ = terrainVertex(stepInZ.data(), 64 - 128, p);
        ASSERT_NEAR(alongZ.normal.z, expectedNormal(0, -2).z, 1e-6f) << p;
    }
}

TEST(TerrainMesh, NormalsNearTheFarEdgesUseTheLastFullCells) {
    std::vector<uint8_t> map = flatMap(60);
    setRed(map, 253, 0, 70);  // the step between cells 252 and 253 along x at row 0
    setRed(map, 0, 253, 40);  // and along z at column 0
    struct {
        float x, z;
        Vec3 normal;
    } cases[] = {
        {2540.0f, -2560.0f, expectedNormal(10, 0)},  // line 127: cell 255 clamps to 252
        {2500.0f, -2560.0f, expectedNormal(10, 0)},  // line 125: cell 253 clamps to 252
        {-2560.0f, 2540.0f, expectedNormal(0, -20)},
        {-9000.0f, -9000.0f, expectedNormal(0, 0)},  // far outside: cell 0
        {std::numeric_limits<float>::quiet_NaN(), 0.0f, expectedNormal(0, 0)},
        {std::numeric_limits<float>::infinity(), -2560.0f, expectedNormal(10, 0)},
    };
    for (const auto& c : cases) expectNear(TerrainNormal(map.data(), c.x, c.z), c.normal);
}

TEST(TerrainMesh, HeightFollowsTheRedByte) {
    std::vector<uint8_t> map = flatMap(28);
    setRed(map, 0, 255, 255);
    EXPECT_FLOAT_EQ(terrainVertex(map.data(), 0, 0).position.y, 0.0f);
    CTerrainVertex corner = terrainVertex(map.data(), -128, 127);
    EXPECT_EQ(corner.position.x, -2560.0f);
    EXPECT_EQ(corner.position.z, 2540.0f);
    EXPECT_FLOAT_EQ(corner.position.y, 22.7f);
}
