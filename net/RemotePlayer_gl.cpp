#include "net/RemotePlayer.h"

#include <GL/glut.h>

#include "app/Frame.h"
#include "kite/Kite.h"
#include "net/Multiplayer.h"
#include "render/ScenePass.h"

namespace {
// Height above the rider at which the name floats.
constexpr float kNameHeight = 3.0f;

void DrawPlayerName(const CRemotePlayer& player) {
    const CKiteNode* rider = player.kite->node(0);
    if (!rider) return;
    GLdouble modelview[16], projection[16];
    GLint viewport[4];
    glGetDoublev(GL_MODELVIEW_MATRIX, modelview);
    glGetDoublev(GL_PROJECTION_MATRIX, projection);
    glGetIntegerv(GL_VIEWPORT, viewport);
    GLdouble wx, wy, wz;
    const Vec3& p = rider->position;
    if (!gluProject(p.x, p.y + kNameHeight, p.z, modelview, projection, viewport, &wx, &wy, &wz))
        return;
    // Outside the depth range the point is behind the eye or beyond the far plane.
    if (!(wz > 0.0 && wz < 1.0)) return;
    // The name is a flat label: lighting, textures, fog and the scene's depth must not
    // tint or hide it.
    glPushAttrib(GL_ENABLE_BIT);
    glDisable(GL_LIGHTING);
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_FOG);
    glDisable(GL_DEPTH_TEST);
    glPushMatrix();
    glColor3f(1.0f, 0.2f, 0.2f);
    beginOverlay2D();
    glLoadIdentity();
    glRasterPos2d(wx, 768.0 - wy);
    for (const char* c = player.name; *c; ++c) glutBitmapCharacter(GLUT_BITMAP_HELVETICA_18, *c);
    glPopMatrix();
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPopAttrib();
}
}  // namespace

void DrawRemotePlayer(CRemotePlayer* player) {
    if (!player || player->active != 1) return;
    InterpolateRemoteKite(*player->kite);
    DrawScenePass(1, player->kite);
    DrawPlayerName(*player);
}

void DrawRemotePlayers() {
    if (!network) return;
    for (CRemotePlayer* p : network->players)
        if (network->isDrawn(p)) DrawRemotePlayer(p);
}
