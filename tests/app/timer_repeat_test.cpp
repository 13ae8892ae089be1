#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "app/Commands.h"
#include "app/Globals.h"
#include "kite/Kite.h"
#include "physics/FlightState.h"
#include "support/CommandFixture.h"

namespace {

// A kite hung far above the sea, so the rider is in the air on every step and the tuck
// command ('4') always acts.
constexpr float kHighRider = 200.0f;

// The trick rotation advances by rate x 0.0016 on every step and on nothing else, so a
// rate of 1 turns the angle into a step counter.
void startStepCounter(CKite& kite) {
    kite.trick->trickRate1 = 1.0f;
    kite.trick->trickAngle1 = 0.0f;
}
long stepsCounted(const CKite& kite) { return std::lround(kite.trick->trickAngle1 / 0.0016f); }

// The tuck sets its leg target to 1 and every step fades it by 0.977, so the target is
// exactly 1 right after a repeat and tells how many steps ago the last one was.
int stepsSinceTuck(const CKite& kite) {
    float target = kite.control->legPullTarget[0];
    return static_cast<int>(std::lround(std::log(target) / std::log(0.977)));
}

}  // namespace

using TimerRepeat = CommandTest;

TEST_F(TimerRepeat, HeldTrickKeysRepeatEverySixStepsAcrossTicks) {
    CKite& k = useSmallKite(kHighRider);
    startStepCounter(k);
    onKey('4');
    ASSERT_TRUE(k.control->legPullTarget[0] == 0.0f);  // on the ground at the key-down

    // simSpeed 8: the count carries over between ticks, so ticks repeat once or twice.
    // Repeats fall on steps 7, 13, 19, 25, 31 (counting from 1).
    const int expectedSince[] = {1, 3, 5, 1, 3};
    for (int tick = 0; tick < 5; ++tick) {
        advanceSimulation();
        EXPECT_EQ(stepsCounted(k), 8 * (tick + 1)) << tick;
        EXPECT_EQ(stepsSinceTuck(k), expectedSince[tick]) << tick;
    }
    EXPECT_EQ(repeatCounter, (40 - 37) + 1);
}

TEST_F(TimerRepeat, PausedTimerNeitherStepsNorRepeats) {
    CKite& k = useSmallKite(kHighRider);
    onKey('4');
    advanceSimulation();  // 8 steps: one repeat
    startStepCounter(k);
    float target = k.control->legPullTarget[0];
    int counter = repeatCounter;

    runCommand('d');
    for (int tick = 0; tick < 10; ++tick) advanceSimulation();
    EXPECT_EQ(stepsCounted(k), 0);
    EXPECT_EQ(k.control->legPullTarget[0], target);
    EXPECT_EQ(repeatCounter, counter);

    // Single steps run one step each and leave the repeat count alone.
    runCommand('i');
    runCommand('i');
    EXPECT_EQ(stepsCounted(k), 2);
    EXPECT_EQ(repeatCounter, counter);

    // 't' resumes one step per tick; nothing brings back the speed from before the pause.
    runCommand('t');
    advanceSimulation();
    advanceSimulation();
    EXPECT_EQ(stepsCounted(k), 4);
    EXPECT_EQ(simSpeed, 1);
}

TEST_F(TimerRepeat, SpeedChangesDuringATickTakeEffectAtOnce) {
    CKite& k = useSmallKite(kHighRider);
    startStepCounter(k);
    simSpeed = 3;
    advanceSimulation();
    EXPECT_EQ(stepsCounted(k), 3);
    simSpeed = 110;
    advanceSimulation();
    EXPECT_EQ(stepsCounted(k), 113);
}
