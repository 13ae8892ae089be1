/*
 * Keeps a water clock that gains 0.0016 per step and resets to zero.
 */
#include "render/WaterReflection.h"

float waterTime = 0.0f;

void resetWaterTime() { waterTime = 0.0f; }

void advanceWaterTime(int steps) { waterTime += steps * 0.0016f; }
