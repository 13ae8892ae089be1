/*
 * Tests the heads-up text and the frame timing behind it. formatHudText has a fixed layout.
 * recordFrameTime turns the time since lastFrameTime into framesPerSecond, and moves speedRatio a
 * tenth of the way toward the simulated-to-real time ratio. configureFrameLog decides which frames
 * logFrameDrawn prints. The fixture resets the app globals and the HUD state before and after each
 * test, so figures do not carry over between tests.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>

#include "app/Globals.h"
#include "app/Hud.h"
#include "support/ConsoleCapture.h"

namespace {

class HudTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetAppGlobals();
        resetHud();
    }
    void TearDown() override {
        resetAppGlobals();
        resetHud();
    }
};

TEST_F(HudTest, TextHasTheFixedFormat) {
    struct {
        int fps;
        float ratio;
        float wind;
        const char* text;
    } cases[] = {
        {66, 1.28f, 48, "66 FPS,  1.3 x speed, 24.0 knots"},
        {0, 0, 0, "0 FPS,  0.0 x speed, 0.0 knots"},
        {1000, 26.4f, -90, "1000 FPS, 26.4 x speed, -45.0 knots"},
        {3, 123.46f, 1, "3 FPS, 123.5 x speed, 0.5 knots"},
    };
    for (auto c : cases) {
        char text[kHudTextSize];
        EXPECT_STREQ(formatHudText(text, c.fps, c.ratio, c.wind), c.text);
    }
}

TEST_F(HudTest, ExtremeFiguresStayInsideTheBuffer) {
    const float extremes[] = {std::numeric_limits<float>::max(),
                              -std::numeric_limits<float>::max(),
                              std::numeric_limits<float>::infinity(),
                              std::numeric_limits<float>::quiet_NaN()};
    for (float v : extremes) {
        char text[kHudTextSize];
        // The smallest int for fps, and huge, infinite or NaN floats, must still fit under
        // kHudTextSize and keep the " FPS, " separator.
        formatHudText(text, std::numeric_limits<int>::min(), v, v);
        EXPECT_LT(std::strlen(text), kHudTextSize);
        EXPECT_NE(std::string(text).find(" FPS, "), std::string::npos) << text;
    }
}

TEST_F(HudTest, SpeedRatioGapShrinksByATenthEachSteadyFrame) {
    simSpeed = 8;
    const double target = 2.4 * 8 / 15;  // 1.28: 8 steps of 1.6 ms every 15 ms
    int now = 1000;
    recordFrameTime(now);
    double gap = target - speedRatio;
    for (int frame = 0; frame < 60; ++frame) {
        now += 15;
        recordFrameTime(now);
        double next = target - speedRatio;
        // Each frame leaves 0.9 of the previous gap, so the ratio moves a tenth of the way to 1.28
        // every frame. 1000 / 15 ms truncates to 66 FPS.
        EXPECT_NEAR(next, 0.9 * gap, 1e-5);
        gap = next;
    }
    EXPECT_EQ(framesPerSecond, 66);
    EXPECT_EQ(lastFrameTime, now);
    EXPECT_STREQ(hudText(), "66 FPS,  1.3 x speed, 24.0 knots");
}

TEST_F(HudTest, FirstFrameCountsFromStart) {
    simSpeed = 8;
    // Counting from time 0, 320 ms gives 1000 / 320 = 3.125, which truncates to 3 FPS. The target
    // ratio is 2.4 * 8 / 320 = 0.06, and a tenth of the way from 0 is 0.006.
    recordFrameTime(320);
    EXPECT_EQ(framesPerSecond, 3);
    EXPECT_NEAR(speedRatio, 8 * 0.24 / 320, 1e-7);
}

TEST_F(HudTest, FrameWithoutIntervalKeepsThePreviousFigures) {
    simSpeed = 8;
    recordFrameTime(100);
    recordFrameTime(117);
    const int fps = framesPerSecond;
    const float ratio = speedRatio;
    // A zero or negative interval leaves both figures as they were, yet lastFrameTime still takes
    // the new time, 110.
    for (int now : {117, 110}) {  // same millisecond; a clock that went back
        recordFrameTime(now);
        EXPECT_EQ(framesPerSecond, fps);
        EXPECT_EQ(speedRatio, ratio);
        EXPECT_TRUE(std::isfinite(speedRatio));
    }
    EXPECT_EQ(lastFrameTime, 110);
}

TEST_F(HudTest, PausedSimulationDecaysTheRatio) {
    simSpeed = 0;
    speedRatio = 1.0f;
    // With the simulation paused the target is 0, so a ratio of 1 drops a tenth, to 0.9.
    recordFrameTime(15);
    EXPECT_NEAR(speedRatio, 0.9f, 1e-6f);
}

TEST_F(HudTest, FrameLogPrintsTheFirstAndEveryNthFrame) {
    struct {
        const char* setting;
        const char* output;
    } cases[] = {
        {"3", "frame 1 at 10 ms\nframe 3 at 30 ms\nframe 6 at 60 ms\n"},
        {nullptr, ""},
        {"0", ""},
        {"junk", ""},
    };
    for (auto c : cases) {
        configureFrameLog(c.setting);
        CConsoleCapture console;
        for (int frame = 1; frame <= 7; ++frame) logFrameDrawn(frame * 10);
        EXPECT_EQ(console.take(), c.output)
            << (c.setting ? c.setting : "unset");
    }
}

}  // namespace
