#include <GL/gl.h>

#include "app/Globals.h"
#include "render/Textures.h"
#include "render/Water.h"

namespace {

// Home of the reflecting sea (advancedRenderTargets): advance the water clock, render the
// refraction and mirrored scene passes into refractionTexture and reflectionTexture, bind
// the reflection on unit 0 and make the water program current. Answers whether it did;
// until that path exists the plain sea serves both builds.
bool PrepareReflectingSea() { return false; }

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
    // The reflecting path releases the water program here (program 0).
    glDisable(GL_TEXTURE_2D);  // lighting stays off for whatever is drawn next
}
