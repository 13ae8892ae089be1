// Draws the rider figure alone, posed from a rider standing on a level board, takes one
// picture of it and exits. Run from the run directory (it reads objects/man.3ds and
// objects/man.bmp): rider_view <out.ppm>. Prints the window rectangle that the figure's
// joints and board span, as "figure <left> <top> <right> <bottom>" (pixels from the top
// left), so that a test knows where to look.
#include <GL/glut.h>
#include <GL/glu.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "kite/Kite.h"
#include "model3ds/Rider.h"
#include "physics/FlightState.h"

namespace {
constexpr int kWidth = 640, kHeight = 480;
const char* outputPath = "rider_view.ppm";
CKite* standing = nullptr;

// The nodes a standing rider has: node 0 above the middle of a level board.
CKite* MakeStandingKite() {
    CKite* kite = new CKite("/nonexistent/rider_view.k");
    const float texture[2] = {0, 0};
    for (int i = 0; i < KiteSlots::minNodes; ++i) {
        Vec3 at{0.0f, 14.0f, 0.0f};
        if (i == KiteSlots::rider) at = {0.0f, 13.4f, 0.0f};
        if (i == KiteSlots::boardEnd1) at = {0.0f, 10.1f, -1.1f};
        if (i == KiteSlots::boardEnd2) at = {0.0f, 10.1f, 1.1f};
        kite->nodes[i] = new CKiteNode(at, texture, 1.0f);
    }
    kite->nodeCount = KiteSlots::minNodes;
    return kite;
}

// Hands on a bar held in front of the chest, where the control-bar drawing puts them.
void PlaceHandsOnBar(CRider& figure) {
    using namespace RiderJoints;
    figure.joints[elbow1] = {0.45f, 13.5f, -0.65f};
    figure.joints[elbow2] = {0.45f, 13.5f, 0.65f};
    figure.joints[hand1] = {1.1f, 13.75f, -0.3f};
    figure.joints[hand2] = {1.1f, 13.75f, 0.3f};
}

// The board quad as the scene pass lays it: 30 % beyond each end node, 0.6 wide.
std::vector<Vec3> BoardCorners(const CKite& kite) {
    const Vec3 A = kite.nodes[KiteSlots::boardEnd1]->position;
    const Vec3 B = kite.nodes[KiteSlots::boardEnd2]->position;
    const Vec3 R = kite.nodes[KiteSlots::rider]->position;
    const Vec3 b = A - B, a = A - R;
    const Vec3 W = 0.3f * normalized(cross(a, b));
    return {A + 0.3f * b - W, A + 0.3f * b + W, B - 0.3f * b + W, B - 0.3f * b - W};
}

void DrawBoardQuad(const std::vector<Vec3>& corners) {
    glColor3f(0.95f, 0.55f, 0.1f);
    glBegin(GL_QUADS);
    for (const Vec3& c : corners) glVertex3f(c.x, c.y, c.z);
    glEnd();
}

void PrintFigureRectangle(const std::vector<Vec3>& points) {
    GLdouble model[16], projection[16];
    GLint viewport[4];
    glGetDoublev(GL_MODELVIEW_MATRIX, model);
    glGetDoublev(GL_PROJECTION_MATRIX, projection);
    glGetIntegerv(GL_VIEWPORT, viewport);
    double left = kWidth, right = 0, top = kHeight, bottom = 0;
    for (const Vec3& p : points) {
        GLdouble x, y, z;
        gluProject(p.x, p.y, p.z, model, projection, viewport, &x, &y, &z);
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, kHeight - y);
        bottom = std::max(bottom, kHeight - y);
    }
    std::printf("figure %d %d %d %d\n", int(left), int(top), int(right), int(bottom));
    std::fflush(stdout);
}

bool SavePicture(const char* path) {
    std::vector<unsigned char> pixels(kWidth * kHeight * 3);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, kWidth, kHeight, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
    FILE* f = std::fopen(path, "wb");
    if (!f) return false;
    std::fprintf(f, "P6\n%d %d\n255\n", kWidth, kHeight);
    for (int row = kHeight - 1; row >= 0; --row)  // GL rows run bottom-up
        std::fwrite(pixels.data() + row * kWidth * 3, 1, kWidth * 3, f);
    return std::fclose(f) == 0;
}

void Display() {
    glViewport(0, 0, kWidth, kHeight);
    glClearColor(0.55f, 0.75f, 0.95f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluPerspective(38.0, double(kWidth) / kHeight, 0.1, 100.0);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    // In front of the rider (he faces +x) and a little to the side.
    gluLookAt(9.0, 13.3, 3.5, 0.0, 12.8, 0.0, 0.0, 1.0, 0.0);

    rider->PoseRider(*standing);
    PlaceHandsOnBar(*rider);
    const std::vector<Vec3> board = BoardCorners(*standing);
    glDisable(GL_LIGHTING);
    DrawBoardQuad(board);
    rider->DrawRider();

    std::vector<Vec3> extent(rider->joints, rider->joints + kRiderJoints);
    extent.insert(extent.end(), board.begin(), board.end());
    PrintFigureRectangle(extent);
    const bool saved = SavePicture(outputPath);
    if (!saved) std::printf("could not write %s\n", outputPath);
    std::exit(saved ? 0 : 1);
}
}  // namespace

int main(int argc, char** argv) {
    glutInit(&argc, argv);
    if (argc > 1) outputPath = argv[1];
    glutInitDisplayMode(GLUT_DOUBLE | GLUT_RGB | GLUT_DEPTH);
    glutInitWindowSize(kWidth, kHeight);
    glutCreateWindow("rider view");
    standing = MakeStandingKite();
    rider = new CRider();
    glutDisplayFunc(Display);
    glutMainLoop();
    return 0;
}
