#include <gtest/gtest.h>

#include "app/Commands.h"
#include "app/Globals.h"
#include "physics/FlightState.h"
#include "support/CommandFixture.h"

using Pointer = CommandTest;

TEST_F(Pointer, PositionSetsSteerTargetAndPower) {
    struct Case {
        int x, y, hook;
        float steerBefore, steer, power;
    };
    const Case cases[] = {
        {512, 0, 0, 1.0f, 1.0f, 1.38f},          // centre: exactly 1, top of the window
        {512, 768, 1, 1.0f, 1.0f, 0.505f},       // bottom, unhooked
        {512, 384, 0, 1.0f, 1.0f, 1.1925f},
        {512, 384, 1, 0.0f, 0.2f, 0.6925f},      // a fifth of the way to 1
        {0, 384, 0, 1.0f, 0.77f, 1.1925f},       // left edge: target 1 - 1.15
        {1024, 384, 0, 1.0f, 1.23f, 1.1925f},    // right edge: target 1 + 1.15
        {768, 384, 0, 1.0f, 1.02875f, 1.1925f},  // cubic: an eighth of 1.15 halfway out
        {1024, 384, 0, 2.0f, 2.0f, 1.1925f},     // 2.03 clamped
        {0, 384, 0, -2.0f, -1.63f, 1.1925f},
    };
    CKite& k = useSmallKite();
    for (const Case& c : cases) {
        unhooked = c.hook;
        k.control->steer = c.steerBefore;
        onMouseMove(c.x, c.y);
        EXPECT_FLOAT_EQ(k.control->steer, c.steer) << c.x << "," << c.y;
        EXPECT_FLOAT_EQ(k.control->power, c.power) << c.x << "," << c.y;
    }
}

TEST_F(Pointer, SteerSettlesOnItsTargetAndNeverLeavesTheRange) {
    CKite& k = useSmallKite();
    k.control->steer = 1.0f;
    for (int i = 0; i < 50; ++i) onMouseMove(512, 300);
    EXPECT_EQ(k.control->steer, 1.0f);  // the centre's target is exactly 1: no drift

    for (int i = 0; i < 200; ++i) onMouseMove(1024, 300);
    EXPECT_EQ(k.control->steer, 2.0f);
    for (int i = 0; i < 200; ++i) onMouseMove(512, 300);
    EXPECT_NEAR(k.control->steer, 1.0f, 1e-6);
    for (int i = 0; i < 200; ++i) onMouseMove(0, 300);
    EXPECT_NEAR(k.control->steer, -0.15f, 1e-6);
}

TEST_F(Pointer, AKiteWithoutABarIsLeftAlone) {
    onMouseMove(100, 100);  // no kite at all
    CKite empty("/nonexistent/kite.k");
    localKite = &empty;
    onMouseMove(100, 100);
    EXPECT_EQ(empty.control, nullptr);
}
