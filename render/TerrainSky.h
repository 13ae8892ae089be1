#pragma once
#include <cstdint>

class CWorld;

// The part of DrawTerrainAndSky that needs both capability flags: the terrain lists
// (compiled on the first call, which then draws no terrain; afterwards the blocks that
// the current view and clip plane can show are called), the air
// program when useAirProgram is 1 (it stays current for the scene pass to replace), and
// the sky box centred on trailCam. Leaves 2D texturing off and lighting on.
void DrawTerrainListAndSkyBox(CWorld& world, uint32_t landTexture, uint32_t airTexture,
                              int useAirProgram);
