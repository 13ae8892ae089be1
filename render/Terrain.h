#pragma once

// Draws the world's terrain and sky box around the trailing camera (GL layer). Both need
// the advanced render targets and shader support; without them the world is open sea and
// only the blending state is touched (left disabled). useAirProgram is 1 in the main pass.
void DrawTerrainAndSky(unsigned int landTexture, unsigned int airTexture, int useAirProgram);
