#include <gtest/gtest.h>

#include "app/Globals.h"
#include "render/BoardQuad.h"
#include "render/Water.h"
#include "support/RiggedKite.h"

namespace {

void expectNear(const Vec3& actual, const Vec3& expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
}

TEST(BoardQuad, ReachesBeyondTheEndsAndIsAcrossTheRider) {
    auto kite = makeRiggedKite();
    using namespace KiteSlots;
    placeNode(*kite, boardEnd1, {0, 10, 1});
    placeNode(*kite, boardEnd2, {0, 10, -1});
    placeNode(*kite, rider, {0, 12, 0});
    Vec3 c[4];
    boardQuad(*kite, c);
    expectNear(kite->trick->boardHalfWidth, {-0.3f, 0, 0}, "half-width");
    expectNear(c[0], {0.3f, 10, 1.6f}, "corner (0,0)");
    expectNear(c[1], {-0.3f, 10, 1.6f}, "corner (0,1)");
    expectNear(c[2], {-0.3f, 10, -1.6f}, "corner (1,1)");
    expectNear(c[3], {0.3f, 10, -1.6f}, "corner (1,0)");

    // Rider in line with the board: the width direction is kept from before, never NaN.
    placeNode(*kite, rider, {0, 10, 3});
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

TEST_F(SeaQuadTest, FollowsTheEyeWithAWorldAnchoredPicture) {
    CSeaCorner c[4];
    seaQuad(100, -40, c);
    const Vec3 corners[4] = {{-4900, 9.6f, -5040}, {-4900, 9.6f, 4960},
                             {5100, 9.6f, 4960},   {5100, 9.6f, -5040}};
    const double st[4][2] = {{-0.8, 2}, {199.2, 2}, {199.2, 202}, {-0.8, 202}};
    for (int i = 0; i < 4; ++i) {
        expectNear(c[i].position, corners[i], "corner");
        EXPECT_NEAR(c[i].s, st[i][0], 1e-9);
        EXPECT_NEAR(c[i].t, st[i][1], 1e-9);
    }
}

TEST_F(SeaQuadTest, PictureDriftsOnlyWithTheWaterClock) {
    CSeaCorner still[4], later[4];
    seaQuad(0, 0, still);
    seaQuad(0, 0, later);
    EXPECT_EQ(still[0].s, later[0].s);

    simSpeed = 0;
    advanceWaterTime();
    EXPECT_EQ(waterTime, 0.0f) << "paused water stands still";
    simSpeed = 8;
    for (int i = 0; i < 100; ++i) advanceWaterTime();
    EXPECT_NEAR(waterTime, 1.28f, 1e-4f);
    seaQuad(0, 0, later);
    EXPECT_NEAR(later[0].s, 0.02 * 1.28, 1e-6);
    EXPECT_NEAR(later[0].t, -0.06 * 1.28, 1e-6);
}

}  // namespace
