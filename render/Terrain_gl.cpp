/*
 * Wraps terrain and sky drawing in source-alpha blending and leaves blending disabled afterwards;
 * the drawing itself runs only when both capability flags are set and a world exists.
 */
#include "render/Terrain.h"

#include <GL/gl.h>

#include "app/Globals.h"
#include "render/TerrainSky.h"
#include "render/World.h"

void DrawTerrainAndSky(unsigned int landTexture, unsigned int airTexture, int useAirProgram) {
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // Without both capabilities the world is open sea.
    if (advancedRenderTargets && shaderSupport && world)
        DrawTerrainListAndSkyBox(*world, landTexture, airTexture, useAirProgram);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_BLEND);
}
