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

void DrawSeaQuad(float eyeX, float eyeZ) {
    CSeaCorner corners[4];
    seaQuad(eyeX, eyeZ, corners);
    glBegin(GL_QUADS);
    for (const CSeaCorner& c : corners) {
        glTexCoord2d(c.s, c.t);
        glVertex3f(c.position.x, c.position.y, c.position.z);
    }
    glEnd();
}

}  // namespace

void DrawWater(float eyeX, float eyeZ) {
    bool reflecting = advancedRenderTargets && PrepareReflectingSea();
    if (!reflecting) glBindTexture(GL_TEXTURE_2D, seaTexture);
    glEnable(GL_TEXTURE_2D);
    glDisable(GL_LIGHTING);
    DrawSeaQuad(eyeX, eyeZ);
    // The reflecting path releases the water program here (program 0).
    glDisable(GL_TEXTURE_2D);  // lighting stays off for whatever is drawn next
}
