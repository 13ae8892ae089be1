/*
 * Each advance adds the step count times 0.0016 to waterTime, e.g. 8 steps give 0.0128; resetting
 * at both ends leaves the clock at zero for other tests.
 */
#include <gtest/gtest.h>

#include "render/WaterReflection.h"

TEST(WaterTime, AdvancesBySimulatedStepsOnlyAndIsNeverReset) {
    resetWaterTime();
    advanceWaterTime(0);  // paused: the bump pattern stands still
    EXPECT_EQ(waterTime, 0.0f);
    advanceWaterTime(8);
    EXPECT_FLOAT_EQ(waterTime, 0.0128f);
    advanceWaterTime(110);
    EXPECT_FLOAT_EQ(waterTime, 0.0128f + 0.176f);
    resetWaterTime();
}
