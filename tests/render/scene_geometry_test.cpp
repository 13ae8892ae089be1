/*
 * Checks the scene geometry built from shared simulation state: the board quad drawn from a kite's
 * board-end and rider nodes, the sea square placed around the eye, and the water clock that moves
 * the sea picture. The board test places three nodes of a parsed kite and reads the corners along
 * with the half-width that the kite's trick record keeps between calls. The sea tests share a
 * fixture that resets the app globals and the water state around each test, so a changed simSpeed
 * or an advanced waterTime does not carry into another test.
 */
#include <gtest/gtest.h>

#include "app/Globals.h"
#include "render/BoardQuad.h"
#include "render/Water.h"
#include "kite/Kite.h"
#include "support/KiteFixtures.h"

namespace {

void expectNear(const Vec3& actual, const Vec3& expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
}

TEST(BoardQuad, ReachesBeyondTheEndsAndIsAcrossTheRider) {
    auto kite = readKiteText(flyableKiteText());
    using namespace KiteSlots;
    kite->nodes[boardEnd1]->position = Vec3{0, 10, 1};
    kite->nodes[boardEnd2]->position = Vec3{0, 10, -1};
    kite->nodes[rider]->position = Vec3{0, 12, 0};
    Vec3 c[4];
    boardQuad(*kite, c);
    // The board runs along z and the rider stands straight above its middle, so the width
    // direction is the x axis with length 0.3. Each corner then lies 0.6 beyond its end (z 1 to
    // 1.6) and 0.3 to either side.
    expectNear(kite->trick->boardHalfWidth, {-0.3f, 0, 0}, "half-width");
    expectNear(c[0], {0.3f, 10, 1.6f}, "corner (0,0)");
    expectNear(c[1], {-0.3f, 10, 1.6f}, "corner (0,1)");
    expectNear(c[2], {-0.3f, 10, -1.6f}, "corner (1,1)");
    expectNear(c[3], {0.3f, 10, -1.6f}, "corner (1,0)");

    // Rider in line with the board: the width direction is kept from before, never NaN.
    kite->nodes[rider]->position = Vec3{0, 10, 3};
    boardQuad(*kite, c);
    expectNear(kite->trick->boardHalfWidth, {-0.3f, 0, 0}, "kept half-width");
    for (const Vec3& corner : c) EXPECT_TRUE(isFinite(corner));
}

class SeaQuadTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetAppGlobals();
        resetWater();
    }
    void TearDown() override {
        resetAppGlobals();
        resetWater();
    }
};

TEST_F(SeaQuadTest, CornersFollowTheEyeWithAWorldAnchoredPicture) {
    // The eye is at x 100, z -40, and an offset of -h gives x -4900, so h is 5000. Across the
    // 10000-unit square, s and t each change by 200, which is 0.02 per world unit: s follows z and
    // t follows x.
    const float h = kSeaHalfWidth;
    struct {
        float dx, dz;
        Vec3 position;
        double s, t;
    } corners[] = {{-h, -h, {-4900, 9.6f, -5040}, -0.8, 2},
                   {-h, h, {-4900, 9.6f, 4960}, 199.2, 2},
                   {h, h, {5100, 9.6f, 4960}, 199.2, 202},
                   {h, -h, {5100, 9.6f, -5040}, -0.8, 202}};
    for (auto c : corners) {
        CSeaVertex v = seaVertex(100, -40, c.dx, c.dz);
        expectNear(v.position, c.position, "corner");
        EXPECT_NEAR(v.s, c.s, 1e-9);
        EXPECT_NEAR(v.t, c.t, 1e-9);
    }
    // The picture belongs to the world: one point seen from two eyes has one coordinate.
    CSeaVertex a = seaVertex(100, -40, 30, 50), b = seaVertex(137, -20, -7, 30);
    EXPECT_NEAR(b.s, a.s, 1e-9);
    EXPECT_NEAR(b.t, a.t, 1e-9);
}

TEST_F(SeaQuadTest, SquareIsCutBelowTheEye) {
    // Edges at the half-width on both sides; a vertex right below the eye, so that the fog
    // there is reckoned from the eye's own distance.
    EXPECT_EQ(kSeaGridOffsets[0], -kSeaHalfWidth);
    EXPECT_EQ(kSeaGridOffsets[kSeaGridLines - 1], kSeaHalfWidth);
    bool belowEye = false;
    for (int i = 0; i + 1 < kSeaGridLines; ++i)
        EXPECT_LT(kSeaGridOffsets[i], kSeaGridOffsets[i + 1]);
    for (float offset : kSeaGridOffsets) belowEye = belowEye || offset == 0.0f;
    EXPECT_TRUE(belowEye);
}

TEST_F(SeaQuadTest, PictureDriftsOnlyWithTheWaterClock) {
    const CSeaVertex still = seaVertex(0, 0, 0, 0);
    EXPECT_EQ(seaVertex(0, 0, 0, 0).s, still.s);

    simSpeed = 0;
    advanceWaterTime();
    EXPECT_EQ(waterTime, 0.0f) << "paused water stands still";
    simSpeed = 8;
    for (int i = 0; i < 100; ++i) advanceWaterTime();
    // Each step adds simSpeed times 0.0016, so 100 steps at 8 give 1.28.
    EXPECT_NEAR(waterTime, 1.28f, 1e-4f);
    const CSeaVertex later = seaVertex(0, 0, 0, 0);
    EXPECT_NEAR(later.s - still.s, 0.02 * 1.28, 1e-6);
    EXPECT_NEAR(later.t - still.t, -0.06 * 1.28, 1e-6);
}

}  // namespace
