#include "kite/DesignView.h"

#include <GL/glew.h>
#include <GL/glut.h>

#include "app/Application.h"
#include "app/CommandHooks.h"
#include "app/Frame.h"
#include "app/Globals.h"
#include "app/Input.h"
#include "kite/Canopy.h"
#include "kite/CanopyMesh.h"
#include "kite/DesignEdit.h"
#include "kite/DesignEditCommand.h"
#include "kite/Kite.h"
#include "kite/KiteDraw.h"
#include "physics/Simulation.h"
#include "render/Textures.h"

CDesignView* designerViews[3] = {};

namespace {

constexpr float kMarkerSize = 18;

// A view's window is repainted with the whole frame, drawn in the main window's context
// (the scene's textures, lists and programs live there); the frame ends by repainting
// the visible views.
void viewDisplayEvent() {
    glutSetWindow(mainWindow);
    displayFrame();
}

void viewReshapeEvent(int width, int height) {
    glViewport(0, 0, width, height);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
}

template <typename F> void forEachView(F f) {
    for (CDesignView* view : designerViews)
        if (view) f(*view);
}

void placeCamera(const CDesignCamera& c) {
    gluLookAt(c.eye.x, c.eye.y, c.eye.z, c.centre.x, c.centre.y, c.centre.z, c.up.x, c.up.y,
              c.up.z);
}

void drawKite(CDesignView& view, const CKite& kite) {
    if (advancedRenderTargets) {
        // The kite program of slot 1 must be the one made in this view's context.
        shaderSlots[1] = view.programs;
        CCanopyList list{view.canopyList, view.canopyListBuilt};
        DrawCanopyMesh(kite, 1, view.texture, list);
        view.canopyList = list.list;
        view.canopyListBuilt = list.built;
        DrawKiteLines(kite);
        kite.forEachPulley([](const CKitePulley& p, int) { DrawPulleyLines(p); });
    } else {
        kite.forEachPolygon([&](const CKitePolygon& p, int) { DrawPanel(p, view.texture); });
        glDisable(GL_BLEND);
        glDisable(GL_LIGHTING);
    }
}

// A large dot on a node, in front of everything.
void drawMarker(const CKite& kite, int node, float r, float g, float b) {
    const CKiteNode* n = kite.node(node);
    if (!n) return;
    glDisable(GL_DEPTH_TEST);
    glPointSize(kMarkerSize);
    glColor3f(r, g, b);
    glBegin(GL_POINTS);
    glVertex3f(n->position.x, n->position.y, n->position.z);
    glEnd();
    glPointSize(1);
    glEnable(GL_DEPTH_TEST);
}

CDesignView* view(int index) {
    return index >= 0 && index < 3 ? designerViews[index] : nullptr;
}

int viewVisible(int index) {
    CDesignView* v = view(index);
    return v ? v->visible : 0;
}

void resizeView(int index, int visible, int width, int height) {
    CDesignView* v = view(index);
    if (!v) return;
    glutSetWindow(v->window);
    v->visible = visible;
    glutReshapeWindow(width, height);
    glutSetWindow(mainWindow);
}

// The pointer and the arrow keys reach the designer only through a shown view. A hidden
// view is a single pixel that has never drawn the kite: its depth and matrices mean
// nothing, and the pointer or a key passing over it must not pick, select or move a node
// the user cannot see. Input from it is dropped and the main window made current.
bool inputFromShownView() {
    int current = glutGetWindow();
    bool shown = false;
    forEachView([&](CDesignView& v) { shown = shown || (v.window == current && v.visible == 1); });
    if (!shown) glutSetWindow(mainWindow);
    return shown;
}

}  // namespace

CDesignView::CDesignView(const CDesignRect& rect, int viewAxis)
    : x(rect.x), y(rect.y), x2(rect.x2), y2(rect.y2), visible(0), axis(viewAxis) {
    glutInitDisplayMode(GLUT_RGBA | GLUT_DOUBLE | GLUT_DEPTH);
    window = glutCreateSubWindow(mainWindow, static_cast<int>(x), static_cast<int>(y), 1, 1);
    glClearColor(0, 0, 0, 1);
    glutDisplayFunc(viewDisplayEvent);
    glutReshapeFunc(viewReshapeEvent);
    glutPassiveMotionFunc(pickNode);
    glutMouseFunc(selectNode);
    glutSpecialFunc(editNode);
    glutKeyboardFunc(keyDownEvent);
    glutKeyboardUpFunc(keyUpEvent);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    SetupShaders(1);
    programs = shaderSlots[1];
    texture = CreateTexture(kiteImage.pixels, kiteImage.width, kiteImage.height);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glDepthFunc(GL_LEQUAL);
    hoveredNode = selectedNode = kNoNode;
    canopyListBuilt = 0;
    glutSetWindow(mainWindow);
}

void createDesignerViews() {
    for (int i = 0; i < 3; ++i) designerViews[i] = new CDesignView(kDesignViewRects[i], i);
    commandHooks.designerViewVisible = viewVisible;
    commandHooks.showDesignerView = showDesignView;
    commandHooks.hideDesignerView = hideDesignView;
}

void showDesignView(int index) {
    if (CDesignView* v = view(index)) {
        CDesignSize size = v->shownSize();
        resizeView(index, 1, size.width, size.height);
    }
}

void hideDesignView(int index) { resizeView(index, 0, 1, 1); }

void drawDesignView(CDesignView& view) {
    glutSetWindow(view.window);
    glClearColor(1, 1, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glFrustum(-kDesignFrustumHalf, kDesignFrustumHalf, -kDesignFrustumHalf, kDesignFrustumHalf,
              kDesignNearPlane, kDesignFarPlane);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    CDesignCamera camera;
    // A kite without its edges cannot be framed: the view stays blank.
    if (localKite && designCamera(*localKite, view.axis, camera)) {
        placeCamera(camera);
        glDisable(GL_BLEND);
        glDisable(GL_LIGHTING);
        drawKite(view, *localKite);
        if (view.hoveredNode != kNoNode) drawMarker(*localKite, view.hoveredNode, 0, 1, 0);
        if (view.selectedNode != kNoNode) drawMarker(*localKite, view.selectedNode, 0, 0, 1);
    }
    glutSwapBuffers();
    glFlush();
    glutSetWindow(mainWindow);
}

void drawDesignerViews() {
    forEachView([](CDesignView& v) {
        if (v.visible == 1) drawDesignView(v);
        else glutSetWindow(mainWindow);
    });
}

void pickNode(int x, int y) {
    if (!inputFromShownView()) return;
    GLdouble projection[16], modelView[16];
    GLint viewport[4];
    glGetDoublev(GL_PROJECTION_MATRIX, projection);
    glGetDoublev(GL_MODELVIEW_MATRIX, modelView);
    glGetIntegerv(GL_VIEWPORT, viewport);
    // Window rows count from the top, GL rows from the bottom: the pixel under the
    // pointer is row height - 1 - y.
    GLint row = viewport[3] - 1 - y;
    GLfloat depth = 1;
    glReadPixels(x, row, 1, 1, GL_DEPTH_COMPONENT, GL_FLOAT, &depth);
    GLdouble wx = 0, wy = 0, wz = 0;
    int node = kNoNode;
    if (localKite && gluUnProject(x, row, depth, modelView, projection, viewport, &wx, &wy, &wz))
        node = nearestDesignNode(*localKite, Vec3(float(wx), float(wy), float(wz)));
    forEachView([&](CDesignView& v) { v.hoveredNode = node; });
    glutSetWindow(mainWindow);
}

void selectNode(int button, int state, int, int) {
    if (!inputFromShownView()) return;
    if (button == GLUT_LEFT_BUTTON && state == GLUT_DOWN)
        forEachView([](CDesignView& v) { v.selectedNode = v.hoveredNode; });
    glutSetWindow(mainWindow);
}

void editNode(int key, int, int) {
    if (!inputFromShownView()) return;
    // Only the view that received the key acts: its window is the current one until the
    // first view has acted and made the main window current again.
    forEachView([&](CDesignView& v) {
        if (v.selectedNode == kNoNode || glutGetWindow() != v.window) return;
        if (localKite) designEditCommand(*localKite, v.selectedNode, v.axis, key, simulationStep);
        glutSetWindow(mainWindow);
    });
    glutSetWindow(mainWindow);
}
