/*
 * Checks the camera module against a fixture kite whose rider, leading-edge middle and
 * trailing-edge middle nodes sit at known points, with the trailing point at (-5, 11, 4). Each
 * test resets the app, flight and camera globals, and a hook records every value passed to the
 * projection, so tests see when the projection is rebuilt and with what. cameraView is checked
 * rule by rule; the commands are checked through the points they move and the projections they
 * cause.
 */
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "app/Camera.h"
#include "app/Globals.h"
#include "physics/FlightState.h"
#include "kite/Kite.h"
#include "support/KiteFixtures.h"

namespace {

void expectNear(const Vec3& actual, const Vec3& expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
}

// Filled by the hook in call order; SetUp clears it so each test sees only its own projections.
std::vector<float> projections;
void recordProjection(float h) { projections.push_back(h); }

class CameraTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetAppGlobals();
        resetFlightState();
        resetCameraState();
        projections.clear();
        setProjectionHook(recordProjection);
        kite = readKiteText(flyableKiteText());
        kite->nodes[KiteSlots::rider]->position = n0;
        kite->nodes[KiteSlots::leadingEdgeMiddle]->position = n9;
        kite->nodes[KiteSlots::trailingEdgeMiddle]->position = n27;
        kite->nodes[KiteSlots::rider]->velocity = {3, 0, -2};
        localKite = kite.get();
        boardNormal = {0, 0, 1};
        bodyAxis = {0, 1, 0};
        trailCam = {-5, 11, 4};
    }
    void TearDown() override {
        resetCameraState();
        resetAppGlobals();
        resetFlightState();
    }

    const Vec3 n0{10, 12, 5};
    const Vec3 n9{40, 50, 8};
    const Vec3 n27{42, 47, 8};
    std::unique_ptr<CKite> kite;
};

enum class Rule { Kite, Fixed, HeadRiding, HeadTrick, Trailing };

struct CPlacementCase {
    const char* name;
    int kiteCam;
    Vec3 fixed;
    int headCam;
    int mode;
    float trickAngle;
    Rule expected;
};

TEST_F(CameraTest, PlacementRulesApplyInPriorityOrder) {
    // A fixed camera with x at 0 counts as off; offWithZ keeps z at 7 to show that z alone does
    // not switch it on.
    const Vec3 off{0, 2, 0}, on{20, 2, -7}, offWithZ{0, 2, 7};
    const CPlacementCase cases[] = {
        {"kite camera wins over fixed", 1, on, 0, 0, 0, Rule::Kite},
        {"kite camera wins over head", 1, off, 1, 0, 0, Rule::Kite},
        {"fixed wins over head", 0, on, 1, 0, 0, Rule::Fixed},
        {"fixed camera", 0, on, 0, 2, 0, Rule::Fixed},
        {"head camera riding", 0, off, 1, 0, 0, Rule::HeadRiding},
        {"head camera in a handle pass", 0, off, 1, 2, 0, Rule::HeadTrick},
        {"head camera in a flip", 0, off, 1, 0, 0.5f, Rule::HeadTrick},
        {"trailing camera", 0, off, 0, 0, 0, Rule::Trailing},
        {"fixed x at 0 counts as off", 0, offWithZ, 0, 0, 0, Rule::Trailing},
    };
    for (const CPlacementCase& c : cases) {
        SCOPED_TRACE(c.name);
        kiteCam = c.kiteCam;
        fixedCam = c.fixed;
        headCam = c.headCam;
        // Mode 2 is the handle pass of the case names; a nonzero trickAngle1 marks the flip case.
        kite->control->mode = c.mode;
        kite->trick->trickAngle1 = c.trickAngle;
        CCameraView view = cameraView(kite.get());
        switch (c.expected) {
            case Rule::Kite:
                expectNear(view.eye, n9, "eye");
                expectNear(view.centre, n0, "centre");
                // Up is the leading-edge middle minus the trailing-edge middle: (40 - 42, 50 - 47,
                // 8 - 8) = (-2, 3, 0).
                expectNear(view.up, {-2, 3, 0}, "up");
                break;
            case Rule::Fixed:
                // Eye is the fixed point (20, 2, -7) raised by 10.
                expectNear(view.eye, {20, 12, -7}, "eye");
                expectNear(view.centre, n0, "centre");
                expectNear(view.up, {0, 1, 0}, "up");
                break;
            case Rule::HeadRiding:
                expectNear(view.eye, {11.5f, 14, 5}, "eye");
                // Looks 0.3 of the way up to the kite and leads the rider's drift slightly.
                expectNear(view.centre, {40, 23.4f, 5 - 0.2f + 1.2f}, "centre");
                expectNear(view.up, {0, 1, 0}, "up");
                break;
            case Rule::HeadTrick:
                // Eye minus centre is (0, 0, 1), the boardNormal set in SetUp.
                expectNear(view.eye, {10, 14, 3.5f}, "eye");
                expectNear(view.centre, {10, 14, 2.5f}, "centre");
                expectNear(view.up, bodyAxis, "up");
                break;
            case Rule::Trailing:
                // Eye is the trailing point (-5, 11, 4) raised by 4.
                expectNear(view.eye, {-5, 15, 4}, "eye");
                expectNear(view.centre, {40, 9 + 38 * 10.0f / 21, 6}, "centre");
                expectNear(view.up, {0, 1, 0}, "up");
                break;
        }
    }
}

TEST_F(CameraTest, KiteWithoutNodesIsLookedAtFromTheTrailingPoint) {
    CKite empty("/nonexistent/empty.k");
    CCameraView view = cameraView(&empty);
    expectNear(view.eye, {-5, 15, 4}, "eye");
    // Without any kite the centre falls back to (0, -3, 0).
    expectNear(cameraView(nullptr).centre, {0, -3, 0}, "centre");
}

TEST_F(CameraTest, DownwindHandsTheTrailingPointToTheFixedCamera) {
    fixedZoom = 0.5f;
    fixedMoveDownwind();
    // From (-5, 11, 4) the move adds 100 to x and takes 10 from z; the fixed point copies x and z
    // but keeps its own height 2, and its eye sits 10 above that.
    expectNear(trailCam, {95, 11, -6}, "trailing point");
    expectNear(fixedCam, {95, 2, -6}, "fixed point keeps its height");
    EXPECT_EQ(projections, std::vector<float>{0.5f});
    expectNear(cameraView(kite.get()).eye, {95, 12, -6}, "first fixed eye is at height 12");
}

TEST_F(CameraTest, SideMoveFollowsTheRidersDrift) {
    struct {
        float driftZ;
        float expectedZ;
    } cases[] = {{-2, 4 - 100}, {3, 4 + 100}, {0, 4 + 100}, {-0.0000005f, 4 + 100}};
    for (auto c : cases) {
        SCOPED_TRACE(c.driftZ);
        trailCam = {-5, 11, 4};
        kite->nodes[KiteSlots::rider]->velocity.z = c.driftZ;
        fixedMoveSide();
        expectNear(trailCam, {-1, 11, c.expectedZ}, "trailing point");
        EXPECT_EQ(fixedCam.x, -1);
        EXPECT_EQ(fixedCam.z, c.expectedZ);
    }
    EXPECT_EQ(projections.size(), 4u);
    EXPECT_EQ(projections.back(), 1.35f);
}

TEST_F(CameraTest, TrailingCameraTakesOverFromTheFixedPoint) {
    fixedCam = {30, 6, -20};
    trailingCamera();
    // The trailing point takes the fixed point's x and z and its eye height 6 + 10; the fixed
    // point keeps only its height.
    expectNear(trailCam, {30, 16, -20}, "trailing point raised to the fixed eye");
    expectNear(fixedCam, {0, 6, 0}, "fixed camera off, height kept");
    EXPECT_EQ(projections, std::vector<float>{1.4f});
}

TEST_F(CameraTest, TrailingCameraWhileTrailingOnlyClearsFixedZ) {
    fixedCam = {0, 6, 7};
    trailingCamera();
    expectNear(trailCam, {-5, 11, 4}, "trailing point");
    expectNear(fixedCam, {0, 6, 0}, "fixed point");
    EXPECT_EQ(projections, std::vector<float>{1.4f});
}

TEST_F(CameraTest, DownwindFromMinus100LeavesTheFixedCameraOff) {
    // Adding 100 to x lands the fixed point exactly on x = 0, which reads as off, so the trailing
    // camera, now at (0, 11, -6), is used.
    trailCam = {-100, 11, 4};
    fixedMoveDownwind();
    EXPECT_EQ(fixedCam.x, 0);
    expectNear(cameraView(kite.get()).eye, {0, 15, -6}, "the trailing camera takes over");
}

TEST_F(CameraTest, CameraTogglesSwitchTheFixedCameraOff) {
    fixedCam = {30, 6, -20};
    toggleKiteCam();
    EXPECT_EQ(kiteCam, 1);
    EXPECT_EQ(fixedCam.x, 0);
    // 'b' under the kite camera moves the (unseen) fixed camera; the kite camera stays.
    fixedMoveDownwind();
    EXPECT_NE(fixedCam.x, 0);
    expectNear(cameraView(kite.get()).eye, n9, "kite camera");

    toggleHeadCam();
    EXPECT_EQ(headCam, 1);
    EXPECT_EQ(kiteCam, 0);
    expectNear(fixedCam, {0, 6, 0}, "fixed camera off");
    expectNear(cameraView(kite.get()).eye, {11.5f, 14, 5}, "head camera");

    toggleHeadCam();
    EXPECT_EQ(headCam, 0);
    toggleKiteCam();
    toggleKiteCam();
    EXPECT_EQ(kiteCam, 0);
    // Each of the five toggles records 1.4; the 1.35 comes from the downwind move under the kite
    // camera.
    EXPECT_EQ(projections, (std::vector<float>{1.4f, 1.35f, 1.4f, 1.4f, 1.4f, 1.4f}));
}

TEST_F(CameraTest, HeightCommandsMoveBothPointsAndStopAboveTheGround) {
    fixedMoveUp();
    expectNear(fixedCam, {0, 3, 0}, "fixed up");
    EXPECT_EQ(trailCam.y, 12);
    // Open sea: the lowest fixed point is just above 9.6 - 8.
    for (int i = 0; i < 5; ++i) fixedMoveDown();
    // From 3 the fixed point steps to 2 and 1 and then stops, so three presses move nothing; the
    // trailing point follows the same two steps from 12 to 10.
    EXPECT_EQ(fixedCam.y, 1.0f);
    EXPECT_EQ(trailCam.y, 10.0f);
}

TEST_F(CameraTest, ArrowKeysNudgeOnlyTheFixedCamera) {
    fixedNudge(Arrow::Up);
    // With the fixed camera off (x at 0) the arrow changes neither point.
    expectNear(fixedCam, {0, 2, 0}, "off: nothing moves");
    expectNear(trailCam, {-5, 11, 4}, "off: nothing moves");

    struct {
        Arrow arrow;
        Vec3 delta;
    } cases[] = {{Arrow::Left, {0, 0, -1}}, {Arrow::Right, {0, 0, 1}},
                 {Arrow::Up, {1, 0, 0}},    {Arrow::Down, {-1, 0, 0}}};
    for (auto c : cases) {
        fixedCam = {20, 2, 3};
        trailCam = {-5, 11, 4};
        fixedNudge(c.arrow);
        // Both points move by the same one-unit step: left and right along z, up and down along x.
        expectNear(fixedCam, Vec3{20, 2, 3} + c.delta, "fixed");
        expectNear(trailCam, Vec3{-5, 11, 4} + c.delta, "trailing");
    }
}

TEST_F(CameraTest, ZoomDragIsClampedAndAppliedOnlyToTheFixedCamera) {
    struct {
        int y;
        float zoom;
    } cases[] = {{0, 0.1f},    {-90, 0.01f},  {-100, 0.01f},    {-500, 0.01f},
                 {-89, 0.011f}, {668, 0.768f}, {INT_MIN, 0.01f}, {INT_MAX, 2147483.75f}};
    for (auto c : cases) {
        fixedZoomDrag(c.y);
        EXPECT_FLOAT_EQ(fixedZoom, c.zoom) << "y " << c.y;
    }
    EXPECT_TRUE(projections.empty()) << "the zoom waits for the fixed camera";
    fixedCam.x = 10;
    fixedZoomDrag(200);
    ASSERT_EQ(projections.size(), 1u);
    // y 200 gives 0.1 + 0.2 = 0.3, applied now that fixed x is 10.
    EXPECT_NEAR(projections[0], 0.3f, 1e-6f);
}

TEST_F(CameraTest, TrailingPointSettlesUpwindOfTheRider) {
    for (float weight : {8.0f, 100.0f}) {
        SCOPED_TRACE(weight);
        trailCam = {-5, 60, 40};
        bool overshot = false;
        for (int tick = 0; tick < 20000; ++tick) {
            followRider(weight);
            overshot = overshot || trailCam.z < n0.z;
        }
        // It ends level with the rider and at its z, 14.9 behind it along x.
        expectNear(trailCam, {n0.x - 14.9f, n0.y, n0.z}, "settled");
        // Above a weight of 62.5 the z pursuit steps past the rider and settles by swinging.
        EXPECT_EQ(overshot, weight > 62.5f);
    }
}

TEST_F(CameraTest, PausedOrRiderlessPursuitStandsStill) {
    followRider(0);
    expectNear(trailCam, {-5, 11, 4}, "paused");
    localKite = nullptr;
    followRider(8);
    expectNear(trailCam, {-5, 11, 4}, "no kite");
}

}  // namespace
