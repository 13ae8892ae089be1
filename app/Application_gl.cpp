/*
 * Builds everything the main loop needs, in the fixed order of initApplication. Pictures are read
 * before the window exists, but every GL call, including the extension test behind the capability
 * flags, comes after CreateMainWindow has made a context current. The world and pictures must
 * exist before CreateSharedTextures turns their pixels into textures. The local kite is checked
 * before the network and menus start, so an unflyable kite ends the run before any session opens.
 */
#include "app/Application.h"

#include <GL/glut.h>

#include <cstdio>
#include <cstdlib>

#include "app/Camera.h"
#include "app/Capabilities.h"
#include "app/Frame.h"
#include "app/Globals.h"
#include "app/Input.h"
#include "app/Timer.h"
#include "kite/DesignView.h"
#include "kite/Kite.h"
#include "model3ds/Rider.h"
#include "app/Menus.h"
#include "app/NetworkCommands.h"
#include "net/Session.h"
#include "render/AirFlow.h"
#include "render/Shaders.h"
#include "render/Textures.h"
#include "render/World.h"

namespace {

void LoadPictures() {
    ReadBitmap("objects/kitetexture.bmp", kiteImage);
    ReadBitmap("objects/board.bmp", boardImage);
}

void CreateMainWindow() {
    // Double buffering pairs with glutSwapBuffers in displayFrame, and the depth buffer backs the
    // depth test set in SetDepthAndPixelState.
    glutInitDisplayMode(GLUT_RGB | GLUT_DOUBLE | GLUT_DEPTH);
    glutInitWindowSize(1024, 768);
    glutInitWindowPosition(0, 0);
    mainWindow = glutCreateWindow("Breezora");
}

void RegisterFrameAndKeys() {
    glutDisplayFunc(displayFrame);
    glutReshapeFunc(reshapeMain);
    // Schedules the first timer tick, kFirstTickMs after start, with value 0.
    glutTimerFunc(kFirstTickMs, timerTick, 0);
    glutKeyboardFunc(keyDownEvent);
    glutKeyboardUpFunc(keyUpEvent);
    glutSpecialFunc(specialKeyEvent);
}

void CreateWorldAndRider() {
    world = new CWorld();
    eyePosition = Vec3{0, 0, 0};
    rider = new CRider();
}

void SetDepthAndPixelState() {
    glClearColor(0.8f, 0.8f, 0.9f, 1.0f);
    // Leaves the projection matrix selected, and the first glLoadIdentity in ResetMatrices relies
    // on that.
    glMatrixMode(GL_PROJECTION);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glDepthFunc(GL_LEQUAL);
    // Rows of uploaded pixels are read byte-packed, so images whose row length is not a multiple
    // of four bytes upload without skew.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glEnable(GL_POLYGON_SMOOTH);
}

void CreateSharedTextures() {
    // The water pass gives these two their image every frame.
    refractionTexture = CreateTexture(nullptr, 0, 0);
    reflectionTexture = CreateTexture(nullptr, 0, 0);
    seaTexture = CreateTexture(world->seaImage, world->seaWidth, world->seaHeight);
    kiteTexture = CreateTexture(kiteImage.pixels, kiteImage.width, kiteImage.height);
    boardTexture = CreateTexture(boardImage.pixels, boardImage.width, boardImage.height);
    // The land texture is square, kBitmapSize on each side, while sea and air take the world's own
    // sizes.
    landTexture = CreateTexture(world->landImage, kBitmapSize, kBitmapSize);
    airTexture = CreateTexture(world->airImage, world->airWidth, world->airHeight);
}

void ResetMatrices() {
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
}

void RegisterPointer() {
    glutPassiveMotionFunc(passiveMotionEvent);
    glutMotionFunc(motionEvent);
}

void SetLight() {
    // w = 1 makes this a positional light, far out along +x.
    const GLfloat position[] = {100000, 20000, 1000, 1};
    const GLfloat specular[] = {0.5f, 0.5f, 0.5f, 1};
    const GLfloat ambient[] = {0.75f, 0.75f, 0.75f, 1};
    const GLfloat diffuse[] = {0.4f, 0.4f, 0.4f, 1};
    glLightfv(GL_LIGHT0, GL_POSITION, position);
    glLightfv(GL_LIGHT0, GL_SPECULAR, specular);
    glLightfv(GL_LIGHT0, GL_AMBIENT, ambient);
    glLightfv(GL_LIGHT0, GL_DIFFUSE, diffuse);
    // Specular highlights are computed from the actual eye position instead of a view straight
    // along -z.
    glLightModeli(GL_LIGHT_MODEL_LOCAL_VIEWER, 1);
    // Lighting itself stays off: each drawing layer switches it for what it draws.
    glEnable(GL_COLOR_MATERIAL);
    glEnable(GL_LIGHT0);
    glEnable(GL_FOG);
}

void SetFog() {
    const GLfloat fogColour[] = {0.9f, 0.9f, 0.8f, 1};
    // Exponential fog: a point d units away keeps e^(-0.001 d) of its colour, about 37% at 1000
    // units.
    glFogi(GL_FOG_MODE, GL_EXP);
    glFogfv(GL_FOG_COLOR, fogColour);
    glFogf(GL_FOG_DENSITY, 0.001f);
    glHint(GL_FOG_HINT, GL_DONT_CARE);
    glClearColor(0.8f, 0.8f, 0.9f, 1.0f);
}

void CreateLocalKite() {
    localKite = new CKite();
    std::printf("kite file read\n");
    // A kite that fails is never given control lines; kiteCanFly has already written the reason to
    // stdout.
    if (!kiteCanFly(localKite, stdout)) std::exit(EXIT_FAILURE);
    localKite->setupControlLines(kHookedTrim, true);
}

}  // namespace

void initApplication(bool basicBuild) {
    LoadPictures();                    // 1
    CreateMainWindow();                // 2
    RegisterFrameAndKeys();            // 3
    setCapabilityFlags(basicBuild);    // 4
    CreateWorldAndRider();             // 5
    SetDepthAndPixelState();           // 6
    CreateSharedTextures();            // 7
    ResetMatrices();                   // 8
    RegisterPointer();                 // 9
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);  // 10
    SetLight();                        // 11
    SetFog();                          // 12
    createDesignerViews();             // 13
    SetupShaders(0);                   // 14
    airFlow = new CAirFlow(boardImage);  // 15
    CreateLocalKite();                 // 16
    startNetworkSession();             // 17
    connectCommandsToNetwork();
    buildMenus();                      // 18
}
