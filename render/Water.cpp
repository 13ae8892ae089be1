#include "render/Water.h"

#include "app/Globals.h"

float waterTime = 0.0f;

const float kSeaGridOffsets[kSeaGridLines] = {-5000, 0, 5000};

CSeaVertex seaVertex(float eyeX, float eyeZ, float dx, float dz) {
    // The picture drifts 1 unit/s towards -z and 3 units/s towards +x as the water clock runs.
    const double s0 = 0.02 * (eyeZ + waterTime);
    const double t0 = 0.02 * (eyeX - 3 * waterTime);
    return {s0 + 0.02 * (dz + kSeaHalfWidth), t0 + 0.02 * (dx + kSeaHalfWidth),
            {eyeX + dx, kSeaLevel, eyeZ + dz}};
}

void advanceWaterTime() { waterTime += simSpeed * 0.0016f; }

void resetWater() { waterTime = 0.0f; }
