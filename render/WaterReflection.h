#pragma once

// The two images overlap in a thin band just under the sea surface.
constexpr float kWaterClipHeight = 9.58f;

// The reflecting sea's preparation, advanced render targets only: advances the water
// clock, draws the local kite's scene clipped below the surface and mirrored above it
// into refractionTexture and reflectionTexture (copied at the current viewport's size),
// then binds the reflection on unit 0 and makes the water program current for the sea
// quad. Answers whether it did; the caller draws the quad and releases the program.
bool PrepareReflectingSea();
