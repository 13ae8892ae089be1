#pragma once

// Simulated time seen by the sea: it scrolls the bump map and the sea texture. It moves
// only on the reflecting path and is never reset during a run.
extern float waterTime;
void resetWaterTime();
// One frame's worth: simSpeed steps of 0.0016 s.
void advanceWaterTime(int steps);

constexpr float kSeaLevel = 9.6f;
// The two images overlap in a thin band just under the surface.
constexpr float kWaterClipHeight = 9.58f;

// The reflecting sea's preparation, advanced render targets only: draws the local
// kite's scene clipped below the surface and mirrored above it into refractionTexture and
// reflectionTexture (copied at the current viewport's size), then binds the reflection
// on unit 0 and makes the water program current for the sea quad. The caller draws the
// quad and releases the program.
void PrepareReflectingSea();
