#pragma once
#include "kite/Vec3.h"
#include "render/World.h"

// The sea: one large square at sea level that follows the eye, its picture anchored to the
// world and drifting with the water's own clock.

constexpr float kSeaHalfWidth = 5000.0f;  // the square reaches this far from the eye

// Simulated time seen by the water; it runs only on the reflecting (advanced) path.
extern float waterTime;

// Vertex of the sea: texture coordinate (double precision), then position.
struct CSeaVertex {
    double s, t;
    Vec3 position;
};

// The sea vertex at offset (dx, dz) from the eye's x and z, offsets within the half-width:
// one picture repeat per 50 units, s along z and t along x.
CSeaVertex seaVertex(float eyeX, float eyeZ, float dx, float dz);

// Offsets from the eye at which the sea square is cut, on each axis: its edges and the
// point below the eye. Fog distance is interpolated between vertices, and across one
// square whose corners are all thousands of units away the sea right below the eye would
// fog over as if it were on the horizon; a vertex below the eye keeps the near sea clear.
// More cuts cost rasterizer time and change nothing visible.
constexpr int kSeaGridLines = 3;
extern const float kSeaGridOffsets[kSeaGridLines];

// One frame of the water clock: simSpeed steps of 0.0016 s.
void advanceWaterTime();

void resetWater();

// Draws the sea with the current camera (GL layer). eyeX and eyeZ are eyePosition's.
void DrawWater(float eyeX, float eyeZ);
