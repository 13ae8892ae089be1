/*
 * Maps each sink call one to one onto the matching immediate-mode OpenGL call, so the calls can be
 * compiled into a display list.
 */
#include "model3ds/TriangleSink_gl.h"

#include <GL/gl.h>

void CGlTriangleSink::color(float r, float g, float b) { glColor3f(r, g, b); }
void CGlTriangleSink::beginTriangles() { glBegin(GL_TRIANGLES); }
void CGlTriangleSink::normal(const Vec3& n) { glNormal3f(n.x, n.y, n.z); }
void CGlTriangleSink::texCoord(float s, float t) { glTexCoord2f(s, t); }
void CGlTriangleSink::vertex(const Vec3& p) { glVertex3f(p.x, p.y, p.z); }
void CGlTriangleSink::endTriangles() { glEnd(); }
