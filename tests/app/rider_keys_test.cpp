/*
 * Tests the rider keys on a fresh small kite. Trick keys set trick or leg targets only in the air,
 * grabs need the leg already pulled up, and the handle pass '3' starts anywhere. 'x', 'z' and
 * space change rider node 0 directly when run once. When held, the edge keys act only through the
 * simulation timer, and not through the re-run that each key-down makes.
 */
#include <gtest/gtest.h>

#include "app/Commands.h"
#include "kite/Kite.h"
#include "physics/FlightState.h"
#include "support/CommandFixture.h"

using RiderKeys = CommandTest;

// Each trick key reaches its trick: in the air it sets the trick's state, on the water it
// changes nothing.
TEST_F(RiderKeys, TrickKeysActOnlyInTheAir) {
    struct Case {
        char key;
        float rate, legTarget0, legTarget1;
    };
    const Case cases[] = {
        {'1', 3.75f, 0, 0}, {'2', -3.75f, 0, 0}, {'4', 0, 1, 0},
        {'5', 0, 0, 1},     {'q', 0, 1, 0},      {'w', 0, 0, 1},
    };
    for (bool inAir : {false, true})
        for (const Case& c : cases) {
            // Each case loads a new kite, so a state set by one key cannot leak into the next
            // case.
            CKite& k = useSmallKite();
            airborne = inAir;
            runCommand(c.key);
            EXPECT_EQ(k.trick->trickRate1, inAir ? c.rate : 0.0f) << c.key << inAir;
            EXPECT_EQ(k.control->legPullTarget[0], inAir ? c.legTarget0 : 0.0f) << c.key << inAir;
            EXPECT_EQ(k.control->legPullTarget[1], inAir ? c.legTarget1 : 0.0f) << c.key << inAir;
        }
}

TEST_F(RiderKeys, GrabsReachTheBoardOnceTheLegIsUp) {
    CKite& k = useSmallKite();
    airborne = true;
    // A leg pull of 0.8 is enough for the grab to reach the board.
    k.control->legPull[0] = 0.8f;
    runCommand('q');
    EXPECT_EQ(k.control->grabTarget[0], 1.0f);
    k.control->legPull[1] = 0.8f;
    runCommand('w');
    EXPECT_EQ(k.control->grabTarget[1], 1.0f);
    // Grabbing with leg 1 clears the grab target of leg 0.
    EXPECT_EQ(k.control->grabTarget[0], 0.0f);
}

TEST_F(RiderKeys, HandlePassStartsOnTheWaterAndInTheAir) {
    for (bool inAir : {false, true}) {
        CKite& k = useSmallKite();
        airborne = inAir;
        unhooked = 0;
        runCommand('3');
        // The pass starts control mode 1 with automatic advance and leaves the rider unhooked.
        EXPECT_EQ(k.control->mode, 1) << inAir;
        EXPECT_EQ(k.control->autoAdvance, 1) << inAir;
        EXPECT_EQ(unhooked, 1) << inAir;
    }
}

TEST_F(RiderKeys, RidingKeysActOnTheWater) {
    CKite& k = useSmallKite();
    CKiteNode& rider = *k.nodes[0];

    rider.velocity = Vec3{10, 0, 5};
    runCommand('x');  // the progressive edge turns the run upwind
    // The speed stays about 11.18 while the heading turns, and some of it goes into a small upward
    // velocity.
    EXPECT_NEAR(rider.velocity.x, 9.52f, 0.01f);
    EXPECT_NEAR(rider.velocity.y, 0.57f, 0.01f);
    EXPECT_NEAR(rider.velocity.z, 5.86f, 0.01f);

    rider.velocity = Vec3{10, 0, 0};
    runCommand('z');  // the edge bleeds off downwind speed
    // The edge cuts a downwind speed of 10 to 6.
    EXPECT_NEAR(rider.velocity.x, 6.0f, 1e-3f);

    float y = rider.position.y;
    runCommand(' ');
    // A jump lifts the rider by 0.5 and sets the vertical velocity to 0.2.
    EXPECT_FLOAT_EQ(rider.position.y, y + 0.5f);
    EXPECT_FLOAT_EQ(rider.velocity.y, 0.2f);
}

TEST_F(RiderKeys, EdgesActOnlyThroughTheTimerWhileHeld) {
    CKite& k = useSmallKite();
    CKiteNode& rider = *k.nodes[0];
    rider.velocity = Vec3{10, 0, 5};
    onKey('z');
    onKey('x');
    onKey('o');  // a key-down re-runs what is held, but never the edges
    EXPECT_EQ(rider.velocity, (Vec3{10, 0, 5}));
    // All three keys are held, yet the velocity is untouched, so the re-run on each key-down
    // skipped the edges.
    EXPECT_EQ(heldKeyString(), "zxo");

    // Paused, holding them does nothing at all.
    runCommand('d');
    // 'd' has set the simulation speed to 0, so twenty timer steps must leave the rider as it was.
    for (int i = 0; i < 20; ++i) advanceSimulation();
    EXPECT_EQ(rider.velocity, (Vec3{10, 0, 5}));
}
