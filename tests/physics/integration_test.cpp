/*
 * Tests the per-node integration rules: the per-mass force clamp, the folded heading, the damped
 * velocity step with its position move, and the rider and foot special cases. The pure helpers are
 * checked against tables of cases. The fixture tests fly the test kite, call integrateVelocity
 * before moveNode directly or through simulationStep, and then read the shared globals airborne,
 * lean, maxAcceleration and maxHeight. After integrateVelocity the node's force accumulator is
 * expected to be empty.
 */
#include <cmath>

#include "physics/Integration.h"
#include "physics/PhysicsFixtures.h"
#include "physics/Simulation.h"

using namespace physics_test;

namespace {
constexpr int kLooseSlot = 50;  // a slot with no special role
}

// The limit is 72000 times the mass, applied to each component with its sign kept. For mass 1.2 it
// is 86400, so 100000 drops to 86400 while 5000 passes. For mass 2.0 it is 144000, so 144001 drops
// to exactly 144000.
TEST(AccelerationClamp, LimitsEachComponentToSeventyTwoThousandPerMass) {
    struct Case {
        float component, mass, expected;
    } cases[] = {
        {100000.0f, 1.2f, 86400.0f},    // 100000 / 1.2 exceeds the limit
        {-100000.0f, 1.2f, -86400.0f},  // the sign is kept
        {144000.0f, 2.0f, 144000.0f},   // exactly 72000 per mass: unchanged
        {144001.0f, 2.0f, 144000.0f},
        {5000.0f, 1.2f, 5000.0f},
        {0.0f, 1.2f, 0.0f},
    };
    for (const Case& c : cases) {
        // y stays at 1, far under any limit, to show small components are left alone; z mirrors x
        // so the negative side is checked in the same call.
        Vec3 f{c.component, 1.0f, -c.component};
        clampAcceleration(f, c.mass);
        EXPECT_FLOAT_EQ(f.x, c.expected) << c.component << " on mass " << c.mass;
        EXPECT_FLOAT_EQ(f.y, 1.0f);
        EXPECT_FLOAT_EQ(f.z, -c.expected);
    }
}

// Only x and z count. Travel along +z and along -z both read as 0, (5,0,0) reads as +pi/2, and
// (3,0,-3) and (-3,0,-3) read as -pi/4 and +pi/4.
TEST(Heading, FoldsTheDirectionOfTravelIntoAHalfTurn) {
    const float halfPi = 1.5707964f, quarterPi = 0.7853982f;
    struct Case {
        Vec3 velocity;
        float heading;
    } cases[] = {
        {{0, 0, -5}, 0.0f},  // along -z: near 0, not pi
        {{0, 0, 5}, 0.0f},
        {{5, 0, 0}, halfPi},
        {{-5, 0, 0}, -halfPi},
        {{3, 0, -3}, -quarterPi},
        {{-3, 0, -3}, quarterPi},
        {{3, 7, 3}, quarterPi},  // vertical speed plays no part
    };
    for (const Case& c : cases)
        EXPECT_NEAR(foldedHeading(c.velocity), c.heading, 1e-5f)
            << c.velocity.x << " " << c.velocity.z;
}

class Integration : public PhysicsTest {};

// Gravity is added as 56 per unit mass. integrateVelocity damps the old velocity by 0.99997 and
// adds -56 x 0.0016 = -0.0896, and moveNode then adds velocity x 0.0016 to the height; the loop
// repeats that arithmetic.
TEST_F(Integration, FreeNodeFallsByGravityAlone) {
    CKite& kite = flyTestKite();
    auto node = makeNode({0, 50, 0}, 2.0f);
    float expectedV = 0.0f, expectedY = 50.0f;
    for (int step = 0; step < 3; ++step) {
        node->force.y -= 56.0f * node->mass;
        integrateVelocity(kite, *node, kLooseSlot);
        expectedV = expectedV * 0.99997f - 56.0f * 0.0016f;
        EXPECT_NEAR(node->velocity.y, expectedV, 1e-6f);
        EXPECT_EQ(node->force, Vec3{}) << "the accumulator is cleared";
        moveNode(kite, *node, kLooseSlot);
        expectedY += expectedV * 0.0016f;
        EXPECT_NEAR(node->position.y, expectedY, 1e-5f);
    }
    EXPECT_NEAR(node->velocity.y, -0.0896f * 3.0f, 1e-4f);
    // The smoothed position trails: 5 % of each new position.
    EXPECT_GT(node->smoothedPosition.y, 0.0f);
    // If the smoothed value starts at zero, three 5 % blends carry at most 1 - 0.95^3, about
    // 0.143, of the height of 50, hence the 0.15 bound.
    EXPECT_LT(node->smoothedPosition.y, 50.0f * 0.15f);
}

// Node 18 is given kFixedMass and 300 full steps are run. Its position, velocity and accumulator
// must come out untouched, while node 17 must still be held within 3 of it.
TEST_F(Integration, FixedNodeNeverMovesWhileItsSpringsStillPull) {
    CKite& kite = flyTestKite();
    CKiteNode& fixedNode = *kite.nodes[18];  // middle of the canopy
    fixedNode.mass = kFixedMass;
    const Vec3 start = fixedNode.position;
    for (int i = 0; i < 300; ++i) simulationStep();
    EXPECT_EQ(fixedNode.position, start);
    EXPECT_EQ(fixedNode.velocity, Vec3{});
    EXPECT_EQ(fixedNode.force, Vec3{});
    // Its neighbours hang on it: they are still held near it.
    EXPECT_LT(distance(kite.nodes[17]->position, start), 3.0f);
}

// A force of 10 over mass 0 would not be finite. The expected x of 1 x 0.99997 shows that only the
// damping acts and the force adds nothing.
TEST_F(Integration, MasslessNodeStaysFinite) {
    CKite& kite = flyTestKite();
    auto node = makeNode({0, 50, 0}, 0.0f);
    node->velocity = {1, 2, 3};
    node->force = {10, 0, -10};
    integrateVelocity(kite, *node, kLooseSlot);
    EXPECT_TRUE(isFinite(node->velocity));
    EXPECT_NEAR(node->velocity.x, 0.99997f, 1e-6f);
}

// Slots 3 and 4 are the feet. In the air their forces (0,100,0) and (0,0,50) are added to the
// rider's accumulator as (0,100,50); on the water the rider gets nothing. In both cases each
// foot's own accumulator is cleared.
TEST_F(Integration, FeetHandTheirLoadToTheRiderOnlyInTheAir) {
    for (bool inAir : {false, true}) {
        CKite& kite = flyTestKite();
        airborne = inAir;
        CKiteNode& rider = *kite.nodes[0];
        rider.force = Vec3{};
        kite.nodes[3]->force = {0, 100, 0};
        kite.nodes[4]->force = {0, 0, 50};
        integrateVelocity(kite, *kite.nodes[3], 3);
        integrateVelocity(kite, *kite.nodes[4], 4);
        Vec3 expected = inAir ? Vec3{0, 100, 50} : Vec3{};
        EXPECT_EQ(rider.force, expected) << "in the air: " << inAir;
        EXPECT_EQ(kite.nodes[3]->force, Vec3{});
    }
}

// On the water the rider's velocity takes an extra factor of 0.9999996 on top of the general
// 0.99997, so 10 becomes 10 x 0.9999996 x 0.99997.
TEST_F(Integration, RiderOnTheWaterKeepsSlightlyLessSpeed) {
    for (bool inAir : {false, true}) {
        CKite& kite = flyTestKite();
        airborne = inAir;
        CKiteNode& rider = *kite.nodes[0];
        rider.velocity = {10, 0, 0};
        rider.force = Vec3{};
        integrateVelocity(kite, rider, 0);
        float expected = inAir ? 10.0f * 0.99997f : 10.0f * 0.9999996f * 0.99997f;
        EXPECT_FLOAT_EQ(rider.velocity.x, expected);
    }
}

// A force of 500 per mass is recorded as a maxAcceleration of 500, and a height of 20 as a
// maxHeight of 9. The lean passes through atan, so it stays within 0.03 x pi/2 however hard the
// pull.
TEST_F(Integration, RiderLeansAgainstThePullAndRecordsTheJump) {
    CKite& kite = flyTestKite();
    CKiteNode& rider = *kite.nodes[0];
    airborne = true;
    rider.position.y = 20.0f;
    rider.force = {rider.mass * 500.0f, 0, 0};
    integrateVelocity(kite, rider, 0);
    EXPECT_FLOAT_EQ(maxAcceleration, 500.0f);
    EXPECT_FLOAT_EQ(maxHeight, 9.0f);
    EXPECT_NEAR(lean, 0.03f * std::atan(0.0002f * 48.0f * 500.0f), 1e-6f);
    // Below y = 15 nothing is recorded, though the lean still follows.
    rider.position.y = 14.9f;
    rider.force = {rider.mass * 900.0f, 0, 0};
    integrateVelocity(kite, rider, 0);
    // 900 is larger than the recorded 500 and is still not taken, so the height gate, and not a
    // running maximum, decides what is recorded.
    EXPECT_FLOAT_EQ(maxAcceleration, 500.0f);
    EXPECT_FLOAT_EQ(maxHeight, 9.0f);
}
