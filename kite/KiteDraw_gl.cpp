/*
 * Draws the kite's parts in immediate mode. DrawPanel sets a material and one normal, then draws
 * the panel as coloured edges, a textured triangle or a shaded triangle. The bar is a ring of
 * quads between the bar ends, and lines, pulleys and forces are grey or red segments. Every helper
 * opens and closes its own glBegin block except DrawGreyLine.
 */
#include "kite/KiteDraw.h"

#include <GL/gl.h>

#include <cmath>

#include "app/Commands.h"
#include "kite/BarPose.h"
#include "kite/Kite.h"
#include "model3ds/Rider.h"
#include "render/Material_gl.h"

namespace {

void vertex(const Vec3& v) { glVertex3f(v.x, v.y, v.z); }

// The untextured panel shading runs black, dark red, white around the corners.
void cornerColour(int corner) {
    static const GLfloat colours[3][3] = {{0, 0, 0}, {0.9f, 0, 0}, {1, 1, 1}};
    glColor3fv(colours[corner]);
}

void DrawPanelEdges(const CKitePolygon& polygon) {
    glBegin(GL_LINES);
    for (int corner = 0; corner < 3; ++corner) {
        // Each edge takes its start corner's colour at one end and its end corner's colour at the
        // other.
        int next = (corner + 1) % 3;
        cornerColour(corner);
        vertex(polygon.nodes[corner]->position);
        cornerColour(next);
        vertex(polygon.nodes[next]->position);
    }
    glEnd();
}

void DrawTexturedPanel(const CKitePolygon& polygon, unsigned int texture) {
    glEnable(GL_TEXTURE_2D);
    // Modulating by a white colour leaves the texture's colours as they are; texturing is switched
    // off afterwards so later drawing stays plain.
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    glBindTexture(GL_TEXTURE_2D, texture);
    glColor4f(1, 1, 1, 1);
    glBegin(GL_TRIANGLES);
    for (const CKiteNode* n : polygon.nodes) {
        glTexCoord2f(n->texS, n->texT);
        vertex(n->position);
    }
    glEnd();
    glDisable(GL_TEXTURE_2D);
}

void DrawShadedPanel(const CKitePolygon& polygon) {
    glBegin(GL_TRIANGLES);
    for (int corner = 0; corner < 3; ++corner) {
        cornerColour(corner);
        vertex(polygon.nodes[corner]->position);
    }
    glEnd();
}

void DrawBarTube(const Vec3& b1, const Vec3& b2) {
    static const GLfloat specular[] = {0.6f, 0.6f, 0.6f, 1};
    static const GLfloat ambient[] = {0.2f, 0.2f, 0.2f, 1};
    static const GLfloat diffuse[] = {0.2f, 0.2f, 0.2f, 1};
    setMaterial(specular, ambient, diffuse, 10);
    glColor3f(1, 0, 0);
    Vec3 v1, v2;
    barTubeAxes(b1, b2, v1, v2);
    // 40 steps of 0.157 radians make 6.28, one full turn around the bar.
    const float step = 0.157f;
    glBegin(GL_QUADS);
    for (int i = 0; i < 40; ++i) {
        float a = i * step;
        Vec3 ring = std::cos(a) * v1 + std::sin(a) * v2;
        Vec3 next = std::cos(a + step) * v1 + std::sin(a + step) * v2;
        // One normal per quad, pointing out from the bar axis, so each of the 40 faces is lit
        // flat.
        Vec3 normal = normalized(ring);
        glNormal3f(normal.x, normal.y, normal.z);
        vertex(b1 + ring);
        vertex(b2 + ring);
        vertex(b2 + next);
        vertex(b1 + next);
    }
    glEnd();
}

// Emits only the vertex pair: callers must have opened a GL_LINES block and set the colour.
void DrawGreyLine(const Vec3& a, const Vec3& b) {
    vertex(a);
    vertex(b);
}

}  // namespace

void DrawPanel(const CKitePolygon& polygon, unsigned int texture) {
    const CKiteNode& first = *polygon.nodes[0];
    // The whole panel gets one normal, the direction of its first corner's panel force.
    Vec3 normal = normalized(first.panelForce);
    glNormal3f(normal.x, normal.y, normal.z);
    static const GLfloat specular[] = {0.2f, 0.2f, 0.2f, 1};
    static const GLfloat ambient[] = {0.6f, 0.6f, 0.6f, 1};
    static const GLfloat diffuse[] = {0.75f, 0.75f, 0.75f, 1};
    setMaterial(specular, ambient, diffuse, 0.1f);
    // Only the first corner decides whether the panel carries the picture.
    if (showForces) {
        DrawPanelEdges(polygon);
    } else if (first.texS != -1.0f) {
        DrawTexturedPanel(polygon, texture);
    } else {
        DrawShadedPanel(polygon);
    }
}

void DrawControlBar(CKite& kite) {
    updateDrawnPassTarget(kite);
    const Vec3 b1 = kite.nodes[KiteSlots::barEnd1]->position;
    const Vec3 b2 = kite.nodes[KiteSlots::barEnd2]->position;
    DrawBarTube(b1, b2);
    glLineWidth(1);
    glColor3f(0, 0, 0);
    glBegin(GL_LINES);
    vertex(b1);
    vertex(b2);
    glEnd();
    // Without a rider figure the bar is still drawn, but no hands or elbows are placed.
    if (rider) placeHandsAndElbows(kite, rider->joints);
}

void DrawKiteLines(const CKite& kite) {
    glLineWidth(1);
    glColor3f(0.5f, 0.5f, 0.5f);
    glBegin(GL_LINES);
    kite.forEachLine([](const CKiteLine& line, int) {
        // Only lines whose active is exactly 1 are drawn, all within one GL_LINES block.
        if (line.active == 1) DrawGreyLine(line.nodeA->position, line.nodeB->position);
    });
    glEnd();
}

void DrawPulleyLines(const CKitePulley& pulley) {
    glLineWidth(1);
    glColor3f(0.5f, 0.5f, 0.5f);
    glBegin(GL_LINES);
    // Each segment joins one of the three nodes to the pulley's own position.
    for (const CKiteNode* end : pulley.nodes) DrawGreyLine(end->position, pulley.position);
    glEnd();
}

void DrawForceLine(const CKiteNode& node) {
    glColor3f(0.6f, 0, 0);
    glBegin(GL_LINES);
    vertex(node.position);
    // A panel force of (100, 0, 0) gives a segment one unit long along x.
    vertex(node.position + 0.01f * node.panelForce);
    glEnd();
}
