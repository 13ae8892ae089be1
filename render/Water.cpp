#include "render/Water.h"

#include "app/Globals.h"

float waterTime = 0.0f;

void seaQuad(float eyeX, float eyeZ, CSeaCorner corners[4]) {
    const float half = 5000.0f;
    // The picture drifts 1 unit/s towards -z and 3 units/s towards +x as the water clock runs.
    const double s0 = 0.02 * (eyeZ + waterTime);
    const double t0 = 0.02 * (eyeX - 3 * waterTime);
    corners[0] = {s0, t0, {eyeX - half, kSeaLevel, eyeZ - half}};
    corners[1] = {s0 + 200, t0, {eyeX - half, kSeaLevel, eyeZ + half}};
    corners[2] = {s0 + 200, t0 + 200, {eyeX + half, kSeaLevel, eyeZ + half}};
    corners[3] = {s0, t0 + 200, {eyeX + half, kSeaLevel, eyeZ - half}};
}

void advanceWaterTime() { waterTime += simSpeed * 0.0016f; }

void resetWater() { waterTime = 0.0f; }
