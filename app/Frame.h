#pragma once

// GLUT display and reshape callbacks of the main window and its projections (GL layer).
void displayFrame();
void reshapeMain(int width, int height);

// The square perspective frustum with half-size h at the near plane; the modelview matrix
// is selected again, unchanged. h is 1.4, or fixedZoom for the fixed camera.
void resetProjection(float h);

// A 1024 x 768 pixel projection with the origin top left, for text and overlays. Pushes
// the projection matrix: the caller pops it when done.
void beginOverlay2D();
