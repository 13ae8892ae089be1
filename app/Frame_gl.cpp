#include "app/Frame.h"

#include <GL/glut.h>

#include <cstdio>
#include <cstdlib>

#include "app/Camera.h"
#include "app/Globals.h"
#include "app/Hud.h"
#include "kite/DesignView.h"
#include "net/Multiplayer.h"
#include "net/RemotePlayer.h"
#include "render/AirFlow.h"
#include "render/ScenePass.h"
#include "render/Water.h"

namespace {

// The picture always keeps the window's size at start-up, from the lower left corner.
constexpr int kViewWidth = 1024;
constexpr int kViewHeight = 768;
constexpr double kNearPlane = 1.5;
constexpr double kFarPlane = 11790;

// Every camera command that changes the frustum comes here through the camera's hook.
const bool projectionHookInstalled = (setProjectionHook(resetProjection), true);

// Each pending OpenGL error once. The bound keeps a lost context, which may report an
// error on every call, from holding the frame for ever.
void DrainGlErrors() {
    for (int i = 0; i < 64; ++i) {
        GLenum code = glGetError();
        if (code == GL_NO_ERROR) return;
        std::printf("error %d at %d\n", static_cast<int>(code), 1);
    }
}

void clearScreen() { glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT); }

// Exactly one look-at per frame; its eye is the frame's eyePosition.
void PlaceCamera() {
    CCameraView view = cameraView(localKite);
    gluLookAt(view.eye.x, view.eye.y, view.eye.z, view.centre.x, view.centre.y, view.centre.z,
              view.up.x, view.up.y, view.up.z);
    eyePosition = view.eye;
}

void DrawHud() {
    glPushMatrix();
    glColor3f(1, 1, 1);
    beginOverlay2D();
    glLoadIdentity();
    glRasterPos2i(10, 30);
    for (const char* c = hudText(); *c; ++c) glutBitmapCharacter(GLUT_BITMAP_HELVETICA_18, *c);
    glPopMatrix();
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
}

}  // namespace

void displayFrame() {
    static const bool frameLogConfigured =
        (configureFrameLog(std::getenv("BREEZORA_FRAME_LOG")), true);
    (void)frameLogConfigured;
    if (network) network->NetworkExchange();
    DrainGlErrors();
    clearScreen();
    glLoadIdentity();
    PlaceCamera();
    clearScreen();
    DrawWater(eyePosition.x, eyePosition.z);
    UpdateAirFlow(simSpeed * 0.0016f);
    DrawRemotePlayers();
    DrawScenePass(1, localKite);
    DrawAirParticles();
    int now = glutGet(GLUT_ELAPSED_TIME);
    recordFrameTime(now);
    DrawHud();
    glutSwapBuffers();
    glFlush();
    logFrameDrawn(now);
    drawDesignerViews();  // mainWindow is current again afterwards
}

void reshapeMain(int, int) {
    glViewport(0, 0, kViewWidth, kViewHeight);
    resetProjection(kDefaultFrustum);
    glLoadIdentity();
}

void resetProjection(float h) {
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glFrustum(-h, h, -h, h, kNearPlane, kFarPlane);
    glMatrixMode(GL_MODELVIEW);
}

void beginOverlay2D() {
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    gluOrtho2D(0, kViewWidth, kViewHeight, 0);
    glMatrixMode(GL_MODELVIEW);
}
