#pragma once
#include "kite/Vec3.h"

// The sea: one large quad at sea level that follows the eye, its picture anchored to the
// world and drifting with the water's own clock.

constexpr float kSeaLevel = 9.6f;

// Simulated time seen by the water; it runs only on the reflecting (advanced) path.
extern float waterTime;

// Corner of the sea quad: texture coordinate (double precision), then position.
struct CSeaCorner {
    double s, t;
    Vec3 position;
};

// The four corners around the eye's x and z: 10000 wide, one picture repeat per 50 units.
void seaQuad(float eyeX, float eyeZ, CSeaCorner corners[4]);

// One frame of the water clock: simSpeed steps of 0.0016 s.
void advanceWaterTime();

void resetWater();

// Draws the sea with the current camera (GL layer). eyeX and eyeZ are eyePosition's.
void DrawWater(float eyeX, float eyeZ);
