/*
 * Draws one kite's share of a scene pass. Terrain and sky come first, and only for the local kite.
 * The canopy follows, either through the mesh program or panel by panel. Then come the rider,
 * lines, pulleys, the optional force lines and the board. The rider figure and the board are drawn
 * only when the kite reports its fixed roles.
 */
#include "render/ScenePass.h"

#include <GL/gl.h>

#include "app/Commands.h"
#include "app/Globals.h"
#include "kite/Canopy.h"
#include "kite/CanopyMesh.h"
#include "kite/Kite.h"
#include "kite/KiteDraw.h"
#include "model3ds/Rider.h"
#include "render/BoardQuad.h"
#include "render/Shaders.h"
#include "render/Terrain.h"
#include "render/Textures.h"

namespace {

void DrawKiteSurface(const CKite& kite) {
    // With the extended targets the curved canopy mesh is drawn; otherwise each flat polygon is
    // drawn with the same texture.
    if (advancedRenderTargets) {
        DrawCanopyMesh(kite, 0, kiteTexture, mainCanopyList);
        return;
    }
    kite.forEachPolygon([](const CKitePolygon& p, int) { DrawPanel(p, kiteTexture); });
}

void DrawRiderAndBar(CKite& kite) {
    // One figure is shared by all kites: pose it for this kite, arms last, then draw it.
    if (rider) rider->PoseRider(kite);
    DrawControlBar(kite);
    if (rider) rider->DrawRider();
}

}  // namespace

void DrawScenePass(int mainPass, CKite* kite) {
    if (!kite) return;
    if (kite == localKite) DrawTerrainAndSky(landTexture, airTexture, mainPass);
    glBindTexture(GL_TEXTURE_2D, kiteTexture);
    DrawKiteSurface(*kite);
    // Only the main pass releases the program at this point, so the parts drawn after it in that
    // pass use fixed function.
    if (mainPass == 1) ReleaseProgram();  // no-op without the shaded canopy
    // Evaluated once so that both the rider and the board, which read the rider nodes, are skipped
    // together for a kite without them.
    bool rigged = kite->hasFixedRoles();
    if (rigged) DrawRiderAndBar(*kite);
    DrawKiteLines(*kite);
    kite->forEachPulley([](const CKitePulley& p, int) { DrawPulleyLines(p); });
    if (showForces) kite->forEachNode([](const CKiteNode& n, int) { DrawForceLine(n); });
    if (rigged) DrawBoard(*kite, boardTexture);
}

void DrawBoard(CKite& kite, unsigned int texture) {
    Vec3 corners[4];
    boardQuad(kite, corners);
    static const GLfloat texCoords[4][2] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // Texture coordinates (0,0), (0,1), (1,1), (1,0) follow the corner order of boardQuad, so the
    // picture spans the quad end to end.
    glEnable(GL_TEXTURE_2D);  // in whatever texture mode is current
    glBindTexture(GL_TEXTURE_2D, texture);
    glColor3f(1, 1, 1);
    glBegin(GL_QUADS);
    for (int i = 0; i < 4; ++i) {
        glTexCoord2fv(texCoords[i]);
        glVertex3f(corners[i].x, corners[i].y, corners[i].z);
    }
    glEnd();
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_BLEND);
}
