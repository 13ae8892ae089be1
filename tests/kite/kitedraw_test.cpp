#include <gtest/gtest.h>

#include <cmath>

#include "kite/BarPose.h"
#include "physics/FlightState.h"
#include "physics/Tricks.h"
#include "kite/Kite.h"
#include "support/KiteFixtures.h"

namespace {

void expectNear(const Vec3& actual, const Vec3& expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-5f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-5f) << what;
}

const float kArm = 0.8f * std::sqrt(7.34f);  // forearm plus upper arm

class BarPoseTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetFlightState();
        boardAxis = {1, 0, 0};
        bodyAxis = {0, 1, 0};
        boardNormal = {0, 0, 1};
        kite = readKiteText(flyableKiteText());
        using namespace KiteSlots;
        kite->nodes[rider]->position = r;
        kite->nodes[barEnd1]->position = b1;
        kite->nodes[barEnd2]->position = b2;
        kite->nodes[boardEnd1]->position = e1;
        kite->nodes[boardEnd2]->position = e2;
    }
    void TearDown() override { resetFlightState(); }

    const Vec3 r{0, 11, 0};
    const Vec3 b1{0, 11.6f, 0.8f};  // 1 from the rider, across the board
    const Vec3 b2{0.3f, 13, 4};      // out of reach
    const Vec3 e1{-1, 10, 0};
    const Vec3 e2{1, 10, 0};
    std::unique_ptr<CKite> kite;
};

TEST_F(BarPoseTest, DrawingUpdatesThePassTargetOnlyInPassModes) {
    const Vec3 start{0.5f, 0.5f, 0.5f};
    struct {
        int mode;
        bool moves;
        Vec3 v;
    } cases[] = {{0, false, {}}, {1, true, b2 - r}, {2, true, b1 - r}, {3, false, {}}};
    for (auto c : cases) {
        SCOPED_TRACE(c.mode);
        kite->control->mode = c.mode;
        kite->control->passTarget = start;
        updateDrawnPassTarget(*kite);
        CKiteControl expected = *kite->control;
        expected.passTarget = start;
        if (c.moves) updatePassTarget(expected, c.v, bodyAxis);
        expectNear(kite->control->passTarget, expected.passTarget, "pass target");
    }
}

TEST_F(BarPoseTest, HandsFollowModeAndGrab) {
    const Vec3 pass{0.2f, 1, -0.5f};
    const Vec3 free = r + pass;
    struct {
        const char* name;
        int mode;
        float pull1, pull2;
        Vec3 hand1, hand2;
    } cases[] = {
        {"both hands on the bar", 0, 0, 0, b1, b2},
        {"first hand free", 1, 0, 0, free, b2},
        {"second hand free", 2, 0, 0, b1, free},
        {"both hands free", 3, 0, 0, free, free},
        {"first hand grabs the board", 0, 1, 0, e1, b2},
        {"second hand half way to the board", 0, 0, 0.5f, b1, 0.5f * (b2 + e2)},
        {"free hand grabbing", 2, 0, 0.25f, b1, 0.75f * free + 0.25f * e2},
    };
    for (auto c : cases) {
        SCOPED_TRACE(c.name);
        kite->control->mode = c.mode;
        kite->control->passTarget = pass;
        kite->control->legPull[0] = c.pull1;
        kite->control->legPull[1] = c.pull2;
        Vec3 joints[12];
        placeHandsAndElbows(*kite, joints);
        expectNear(joints[5], c.hand1, "first hand");
        expectNear(joints[6], c.hand2, "second hand");
        for (int j : {0, 1, 2, 3, 4, 9, 10, 11})
            expectNear(joints[j], {}, "the figure's other joints are left alone");
    }
}

TEST_F(BarPoseTest, ElbowsKeepTheArmLengthAndBendOppositeWays) {
    Vec3 joints[12];
    placeHandsAndElbows(*kite, joints);
    // The first hand is in reach: both segments are half an arm and the elbow bends to -x.
    const Vec3 elbow1 = joints[7];
    EXPECT_NEAR(distance(r, elbow1), kArm / 2, 1e-5f);
    EXPECT_NEAR(distance(elbow1, joints[5]), kArm / 2, 1e-5f);
    EXPECT_LT(elbow1.x, 0.0f);
    // The second hand is out of reach: a straight arm, elbow in the middle.
    expectNear(joints[8], 0.5f * (r + b2), "straight arm");

    // With the second hand in reach too, its elbow bends to +x, mirroring the first.
    kite->nodes[KiteSlots::barEnd2]->position = Vec3{0, 11.6f, -0.8f};
    placeHandsAndElbows(*kite, joints);
    EXPECT_NEAR(distance(r, joints[8]), kArm / 2, 1e-5f);
    EXPECT_NEAR(joints[8].x, -joints[7].x, 1e-5f);
}

TEST(BarTube, AxesAreAcrossTheBarAndTubeSized) {
    // The last bar lies exactly along z, as it does on a straight run: it keeps its tube.
    const Vec3 bars[][2] = {
        {{-1, 10, 0}, {1, 10, 0}}, {{0, 10, -1}, {0.5f, 13, 2}}, {{0, 10, -1}, {0, 10, 1}}};
    for (auto& bar : bars) {
        Vec3 v1, v2;
        barTubeAxes(bar[0], bar[1], v1, v2);
        const Vec3 d = bar[1] - bar[0];
        EXPECT_NEAR(length(v1), kBarTubeRadius, 1e-6f);
        EXPECT_NEAR(length(v2), kBarTubeRadius, 1e-6f);
        EXPECT_NEAR(dot(v1, d), 0, 1e-5f);
        EXPECT_NEAR(dot(v2, d), 0, 1e-5f);
        EXPECT_NEAR(dot(v1, v2), 0, 1e-6f);
    }
    // Coinciding bar ends have no tube at all, but no NaN either.
    Vec3 v1, v2;
    barTubeAxes({0, 10, 1}, {0, 10, 1}, v1, v2);
    EXPECT_TRUE(isFinite(v1) && isFinite(v2));
}

}  // namespace
