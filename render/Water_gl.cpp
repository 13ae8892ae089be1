#include <GL/gl.h>

#include "app/Globals.h"
#include "render/Shaders.h"
#include "render/Textures.h"
#include "render/Water.h"
#include "render/WaterReflection.h"

namespace {

void seaVertexOut(float eyeX, float eyeZ, float dx, float dz) {
    CSeaVertex v = seaVertex(eyeX, eyeZ, dx, dz);
    glTexCoord2d(v.s, v.t);
    glVertex3f(v.position.x, v.position.y, v.position.z);
}

// The sea square around the eye, cut along the grid lines into strips running along z.
void DrawSeaSquare(float eyeX, float eyeZ) {
    for (int i = 0; i + 1 < kSeaGridLines; ++i) {
        glBegin(GL_QUAD_STRIP);
        for (float dz : kSeaGridOffsets) {
            seaVertexOut(eyeX, eyeZ, kSeaGridOffsets[i], dz);
            seaVertexOut(eyeX, eyeZ, kSeaGridOffsets[i + 1], dz);
        }
        glEnd();
    }
}

}  // namespace

void DrawWater(float eyeX, float eyeZ) {
    bool reflecting = advancedRenderTargets && PrepareReflectingSea();
    if (!reflecting) glBindTexture(GL_TEXTURE_2D, seaTexture);
    glEnable(GL_TEXTURE_2D);
    glDisable(GL_LIGHTING);
    DrawSeaSquare(eyeX, eyeZ);
    if (reflecting) ReleaseProgram();
    glDisable(GL_TEXTURE_2D);  // lighting stays off for whatever is drawn next
}
