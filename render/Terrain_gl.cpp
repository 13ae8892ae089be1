#include "render/Terrain.h"

#include <GL/gl.h>

#include "app/Globals.h"

void DrawTerrainAndSky(unsigned int, unsigned int, int) {
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    if (advancedRenderTargets && shaderSupport) {
        // Home of the terrain list and the sky box (land and air textures, the air program
        // when useAirProgram is 1). Without both capabilities the world is open sea.
    }
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_BLEND);
}
