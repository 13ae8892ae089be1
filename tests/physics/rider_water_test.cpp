/*
 * Tests how the rider, board and kite nodes meet the sea: standing height and foot placement,
 * contact bounce and surface drag, spray written to the shared sprayPool, foot drag, feet turned
 * by tricks, and the jump, edge and progressive-edge commands. Most tests fly the test kite, set
 * globals such as airborne, windSpeed and advancedRenderTargets, call one routine and compare the
 * result with hand-worked numbers. A spray record is a flat float array. Positions sit at 0-2 and
 * 4-6, the two jet velocities at 8-10 and 12-14, a 1 at indices 3, 7, 11 and 15, and a tag at 16.
 */
#include <cmath>

#include "physics/Integration.h"
#include "physics/PhysicsFixtures.h"
#include "physics/RiderCommands.h"
#include "physics/RiderWater.h"
#include "physics/Simulation.h"
#include "physics/Tricks.h"

using namespace physics_test;

class RiderWater : public PhysicsTest {};

// With no wind and the bar at power 1, twenty steps settle the rider on the board. Lean stays near
// 0, the rider sits at 13.4, and the feet (3, 34) and (4, 35) sit at 10.1, 1.1 behind and ahead
// along z.
TEST_F(RiderWater, RiderStandsOnTheBoardAtRestOnOpenSea) {
    CKite& kite = flyTestKite();
    windSpeed = 0.0f;
    kite.control->power = 1.0f;  // the bar at its designed distance: no push on the rider
    CKiteNode& rider = *kite.nodes[0];
    rider.velocity = {0, 0, 2.0f};  // gliding along +z: heading 0
    for (int i = 0; i < 20; ++i) simulationStep();
    EXPECT_FALSE(airborne);
    EXPECT_NEAR(lean, 0.0f, 0.01f);
    EXPECT_NEAR(rider.position.y, 13.4f, 1e-3f);  // 9.6 + 3.3 cos(lean) + 0.5
    for (int slot : {3, 34}) {
        EXPECT_NEAR(kite.nodes[slot]->position.y, 10.1f, 1e-3f) << slot;
        EXPECT_NEAR(kite.nodes[slot]->position.z, rider.position.z - 1.1f, 1e-3f) << slot;
        EXPECT_NEAR(kite.nodes[slot]->position.x, rider.position.x, 1e-2f) << slot;
    }
    for (int slot : {4, 35}) {
        EXPECT_NEAR(kite.nodes[slot]->position.y, 10.1f, 1e-3f) << slot;
        EXPECT_NEAR(kite.nodes[slot]->position.z, rider.position.z + 1.1f, 1e-3f) << slot;
    }
    // Board ends carry the rider's velocity; node 36 is one unit off along the normal.
    EXPECT_NEAR(kite.nodes[34]->velocity.z, rider.velocity.z, 1e-5f);
    // Node 36 is placed exactly one unit from the rider, and boardNormal must have unit length.
    EXPECT_NEAR(distance(kite.nodes[36]->position, rider.position), 1.0f, 1e-5f);
    EXPECT_NEAR(length(boardNormal), 1.0f, 1e-5f);
}

// The node is put back to 9.7 and its downward speed of 10 is reversed and kept at 0.24 of its
// size, giving +2.4.
TEST_F(RiderWater, KiteNodeFallingOntoTheSeaBouncesSoftly) {
    CKite& kite = flyTestKite();
    CKiteNode& n = *kite.nodes[20];
    n.position = {5, 9.65f, 0};
    n.velocity = {0, -10.0f, 0};
    surfaceContact(n, 20);
    EXPECT_FLOAT_EQ(n.position.y, 9.7f);
    EXPECT_FLOAT_EQ(n.velocity.y, 2.4f);
}

// The expected keep factor follows the test's own rule: slots from 5 up, except the board ends 34
// and 35, lose a fifth of their horizontal speed. Slots 1-4, 34 and 35 keep all of it. Node 36
// falls under the rule and drags.
TEST_F(RiderWater, KiteNodesNearTheSurfaceDragButTheRiderPartsDoNot) {
    CKite& kite = flyTestKite();
    for (int slot : {1, 2, 3, 4, 5, 20, 32, 34, 35, 36}) {
        CKiteNode& n = *kite.nodes[slot];
        n.position = {5, 10.2f, 0};  // within 0.7 of the sea, above contact height
        n.velocity = {10, 0, -5};
        surfaceContact(n, slot);
        bool drags = slot >= 5 && slot != 34 && slot != 35;
        float keep = drags ? 0.8f : 1.0f;
        EXPECT_FLOAT_EQ(n.velocity.x, 10.0f * keep) << slot;
        EXPECT_FLOAT_EQ(n.velocity.z, -5.0f * keep) << slot;
    }
}

// A sum |vx| + |vz| of 6.9 gives no record, 7.1 gives one, and 20 gives two; each record carries
// two jets. A pool at 99 has room for one more record and a pool at 100 for none. Without advanced
// render targets nothing is written.
TEST_F(RiderWater, RiderSpraysTwoJetsPerSevenUnitsOfSpeed) {
    struct Case {
        bool flag;
        float vx, vz;
        int poolBefore, records;
    } cases[] = {
        // Speeds before the contact rules, which keep 0.9 x 0.99 of them.
        {true, 12.0f / 0.891f, -8.0f / 0.891f, 0, 2},  // |vx| + |vz| = 20
        {true, 4.0f / 0.891f, 2.9f / 0.891f, 0, 0},    // 6.9: below 7
        {true, 7.1f / 0.891f, 0.0f, 0, 1},
        {true, 12.0f, 8.0f, 99, 1},  // only room for one
        {true, 12.0f, 8.0f, 100, 0},
        {false, 12.0f, 8.0f, 0, 0},  // no advanced render targets: no spray at all
    };
    for (const Case& c : cases) {
        CKite& kite = flyTestKite();
        advancedRenderTargets = c.flag;
        sprayPool.recordCount = c.poolBefore;
        airborne = true;  // a rider standing on the board never sinks that deep
        CKiteNode& rider = *kite.nodes[0];
        rider.position = {0, 9.6f, 0};  // under contact height over the sea
        rider.velocity = {c.vx, 0.0f, c.vz};
        surfaceContact(rider, 0);
        // Only the change in recordCount is compared, so a pool that starts part-filled is
        // measured correctly.
        EXPECT_EQ(sprayPool.recordCount - c.poolBefore, c.records) << c.vx << " " << c.vz;
    }
}

// The record is built from the velocity after contact. The first jet is (1.8 vx cos(-0.4), |vy| +
// 1, 1.1 vx sin(-0.4)); the second jet has x 0.4 vx cos(0.4) and y 0.1 |vy| + 1. Positions are
// jittered to within 0.051 of the rider, and the tag is 31.
TEST_F(RiderWater, RiderSprayRecordHoldsBothJets) {
    CKite& kite = flyTestKite();
    advancedRenderTargets = true;
    airborne = true;
    CKiteNode& rider = *kite.nodes[0];
    rider.position = {3, 9.6f, 4};
    rider.velocity = {10, -2, 0};
    surfaceContact(rider, 0);
    ASSERT_EQ(sprayPool.recordCount, 1);
    const float* r = sprayPool.records[0];
    Vec3 v = rider.velocity;  // after the contact rule
    EXPECT_NEAR(r[0], rider.position.x, 0.051f);
    EXPECT_NEAR(r[4], rider.position.x, 0.051f);
    EXPECT_FLOAT_EQ(r[8], 1.8f * v.x * std::cos(-0.4f));
    EXPECT_FLOAT_EQ(r[9], std::fabs(v.y) + 1.0f);
    EXPECT_NEAR(r[10], 1.1f * v.x * std::sin(-0.4f), 0.051f);
    EXPECT_FLOAT_EQ(r[12], 0.4f * v.x * std::cos(0.4f));
    EXPECT_FLOAT_EQ(r[13], 0.1f * std::fabs(v.y) + 1.0f);
    EXPECT_EQ(r[16], 31.0f);
    for (int i : {3, 7, 11, 15}) EXPECT_EQ(r[i], 1.0f);
}

// One step while riding writes at least one record, tagged 15. A pool set to kSprayCapacity stays
// at that count, and a rider lifted to 30 and airborne writes nothing.
TEST_F(RiderWater, BoardSpraysOncePerStepWhileRiding) {
    CKite& kite = flyTestKite();
    advancedRenderTargets = true;
    kite.nodes[0]->velocity = {0, 0, 3};
    simulationStep();
    int afterOne = sprayPool.recordCount;
    EXPECT_GE(afterOne, 1);
    const float* r = sprayPool.records[0];
    EXPECT_EQ(r[16], 15.0f);
    // With the pool full nothing more is written.
    sprayPool.recordCount = kSprayCapacity;
    simulationStep();
    EXPECT_EQ(sprayPool.recordCount, kSprayCapacity);
    // In the air the board throws nothing.
    sprayPool.recordCount = 0;
    airborne = true;
    kite.nodes[0]->position.y = 30.0f;
    simulationStep();
    EXPECT_EQ(sprayPool.recordCount, 0);
}

// With a foot within reach of the sea, x gains 0.000001 and is then multiplied by 0.997, while z
// gains only the 0.000001. With both feet raised to 11.7 the velocity is left exactly as set.
TEST_F(RiderWater, FootDragSlowsTheDownwindSpeedWhileAFootIsInTheWater) {
    CKite& kite = flyTestKite();
    CKiteNode& rider = *kite.nodes[0];
    rider.velocity = {10, 0, 4};
    footDrag(kite);  // feet at 10.1, within 2 of the sea
    EXPECT_FLOAT_EQ(rider.velocity.x, (10.0f + 0.000001f) * 0.997f);
    EXPECT_FLOAT_EQ(rider.velocity.z, 4.0f + 0.000001f);
    kite.nodes[3]->position.y = kite.nodes[4]->position.y = 11.7f;
    rider.velocity = {10, 0, 4};
    footDrag(kite);
    EXPECT_EQ(rider.velocity, (Vec3{10, 0, 4}));
}

// Each foot is placed 3.3 below the rider and 1.1 along the board axis, and both offsets are
// turned by the trick's orientation. trickRate1 = -3.75 turns the board axis 30 degrees about the
// vertical to (0.5, 0, 0.866). Adding trickAngle1 = -3.14 first applies a half turn about (1, 0.3,
// 0) and then the 30-degree turn. A positive rate uses the axis (1, 0.45, 0) and drops the
// 30-degree turn.
TEST_F(RiderWater, FootPointsTurnWithTheTrick) {
    CKite& kite = flyTestKite();
    CKiteTrick& trick = *kite.trick;
    const Vec3 p0 = kite.nodes[0]->position;
    auto feet = [&] {
        placeRiderNode(kite, *kite.nodes[3], 3);
        placeRiderNode(kite, *kite.nodes[4], 4);
        return std::make_pair(kite.nodes[3]->position, kite.nodes[4]->position);
    };
    // No trick: straight below the rider, 1.1 to either side along z.
    auto [a, b] = feet();
    EXPECT_NEAR(distance(a, p0 + Vec3{0, -3.3f, -1.1f}), 0.0f, 1e-5f);
    EXPECT_NEAR(distance(b, p0 + Vec3{0, -3.3f, 1.1f}), 0.0f, 1e-5f);

    // A negative flip turns them 30 degrees about the vertical at once.
    trick.trickRate1 = -3.75f;
    std::tie(a, b) = feet();
    Vec3 z30{0.5f, 0.0f, 0.8660254f};
    EXPECT_NEAR(distance(a, p0 + Vec3{0, -3.3f, 0} - z30 * 1.1f), 0.0f, 1e-5f);
    EXPECT_NEAR(distance(b, p0 + Vec3{0, -3.3f, 0} + z30 * 1.1f), 0.0f, 1e-5f);

    // Half a turn (angle -3.14 reads as 180 degrees) about the axis (1, 0.3, 0), after
    // which the 30-degree turn applies: R = R30 * R180.
    trick.trickAngle1 = -3.14f;
    std::tie(a, b) = feet();
    Vec3 axis = normalized(Vec3{1, 0.3f, 0});
    // For a unit axis a, 2(a·v)a - v is v rotated 180 degrees about a.
    auto half = [&](const Vec3& v) { return axis * (2.0f * dot(axis, v)) - v; };
    // Rotates 30 degrees about y: x' = x cos 30 + z sin 30 and z' = -x sin 30 + z cos 30.
    auto turn30 = [](const Vec3& v) {
        return Vec3{v.x * 0.8660254f + v.z * 0.5f, v.y, -v.x * 0.5f + v.z * 0.8660254f};
    };
    Vec3 y = turn30(half({0, 1, 0})), z = turn30(half({0, 0, 1}));
    EXPECT_NEAR(distance(a, p0 - y * 3.3f - z * 1.1f), 0.0f, 1e-4f);
    EXPECT_NEAR(distance(b, p0 - y * 3.3f + z * 1.1f), 0.0f, 1e-4f);

    // A positive flip tilts the axis to (1, 0.45, 0) and adds no turn about the vertical.
    trick.trickRate1 = 3.75f;
    axis = normalized(Vec3{1, 0.45f, 0});
    std::tie(a, b) = feet();
    y = half({0, 1, 0});
    z = half({0, 0, 1});
    EXPECT_NEAR(distance(a, p0 - y * 3.3f - z * 1.1f), 0.0f, 1e-4f);
}

// The horizontal speed turns and part of it goes into a small lift, while the overall speed stays
// about 11.18: (10,0,5) becomes (9.52, 0.57, 5.86). A negative z gives the mirrored result. A
// sideways speed of -1e-6 must give (0, 1e-6, 0) and not NaN.
TEST_F(RiderWater, ProgressiveEdgeTurnsUpwindWhicheverWayTheRiderTravels) {
    struct Case {
        Vec3 before, after;
    } cases[] = {
        {{10, 0, 5}, {9.52f, 0.57f, 5.86f}},
        {{10, 0, -5}, {9.52f, 0.57f, -5.86f}},
        {{0, 0, -1e-6f}, {0, 1e-6f, 0}},  // sideways speed exactly cancelled: no NaN
    };
    for (const Case& c : cases) {
        CKite& kite = flyTestKite();
        kite.nodes[0]->velocity = c.before;
        progressiveEdgeAction();
        Vec3 v = kite.nodes[0]->velocity;
        EXPECT_TRUE(isFinite(v));
        EXPECT_NEAR(v.x, c.after.x, 0.01f);
        EXPECT_NEAR(v.y, c.after.y, 0.01f);
        EXPECT_NEAR(v.z, c.after.z, 0.01f);
    }
    CKite& kite = flyTestKite();
    airborne = true;
    kite.nodes[0]->velocity = {10, 0, 5};
    progressiveEdgeAction();
    EXPECT_EQ(kite.nodes[0]->velocity, (Vec3{10, 0, 5})) << "only on the water";
}

// A jump needs a rider that is not airborne and foot 3 at 10.1. It lifts the rider from 13.4 to
// 13.9, sets vy to 0.2 and scales (vz + 0.000001) by 0.8. When airborne, or with the foot at 12.1,
// nothing changes.
TEST_F(RiderWater, JumpActsOnlyFromTheWater) {
    struct Case {
        bool inAir;
        float footHeight;
        bool jumps;
    } cases[] = {{false, 10.1f, true}, {true, 10.1f, false}, {false, 12.1f, false}};
    for (const Case& c : cases) {
        CKite& kite = flyTestKite();
        airborne = c.inAir;
        kite.nodes[3]->position.y = c.footHeight;
        CKiteNode& rider = *kite.nodes[0];
        rider.velocity = {3, -1, 5};
        jumpAction();
        if (c.jumps) {
            EXPECT_FLOAT_EQ(rider.position.y, 13.9f);
            EXPECT_FLOAT_EQ(rider.velocity.y, 0.2f);
            EXPECT_FLOAT_EQ(rider.velocity.z, (5.0f + 0.000001f) * 0.8f);
        } else {
            EXPECT_FLOAT_EQ(rider.position.y, 13.4f);
            EXPECT_EQ(rider.velocity, (Vec3{3, -1, 5}));
        }
    }
}

// x and y each gain 0.000001 and are then scaled by 0.6, while z is untouched. The rider's height
// moves a tenth of the way toward 9.6 + 3.74 = 13.34: 0.9 x 13.4 + 0.1 x 13.34 = 13.394. With foot
// 3 at 12.8 nothing happens.
TEST_F(RiderWater, EdgeBleedsDownwindSpeedAndLowersTheRider) {
    CKite& kite = flyTestKite();
    CKiteNode& rider = *kite.nodes[0];
    rider.velocity = {10, 1, 2};
    edgeAction();
    EXPECT_FLOAT_EQ(rider.velocity.x, (10.0f + 0.000001f) * 0.6f);
    EXPECT_FLOAT_EQ(rider.velocity.y, (1.0f + 0.000001f) * 0.6f);
    EXPECT_FLOAT_EQ(rider.velocity.z, 2.0f);
    EXPECT_FLOAT_EQ(rider.position.y, 0.9f * 13.4f + 0.1f * (9.6f + 3.74f));
    // Too high above the water: nothing.
    kite.nodes[3]->position.y = 12.8f;
    rider.velocity = {10, 1, 2};
    edgeAction();
    EXPECT_EQ(rider.velocity, (Vec3{10, 1, 2}));
}

// emitSpray on a full pool drops the new record and leaves the last stored one as it was. After
// resetSpray, positions are jittered by -0.05 to +0.045, velocity x is copied, velocity y gains 1,
// and the tag is stored as given.
TEST_F(RiderWater, FullSprayPoolDropsRecordsItself) {
    sprayPool.recordCount = kSprayCapacity;
    const float before = sprayPool.records[kSprayCapacity - 1][16];
    emitSpray({1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {1, 1, 1}, 31);
    EXPECT_EQ(sprayPool.recordCount, kSprayCapacity);
    EXPECT_EQ(sprayPool.records[kSprayCapacity - 1][16], before);
    resetSpray();
    EXPECT_EQ(sprayPool.recordCount, 0);
    emitSpray({1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {1, 1, 1}, 15);
    ASSERT_EQ(sprayPool.recordCount, 1);
    const float* r = sprayPool.records[0];
    const float jittered[] = {1, 2, 3, 4, 5, 6};
    const int at[] = {0, 1, 2, 4, 5, 6};
    for (int k = 0; k < 6; ++k) {
        EXPECT_GE(r[at[k]], jittered[k] - 0.05f);
        EXPECT_LE(r[at[k]], jittered[k] + 0.045f);
    }
    EXPECT_EQ(r[8], 7.0f);  // x velocities are not jittered
    EXPECT_EQ(r[9], 9.0f);  // y velocities get 1 more
    EXPECT_EQ(r[12], 1.0f);
    EXPECT_EQ(r[13], 2.0f);
    EXPECT_EQ(r[16], 15.0f);
}
