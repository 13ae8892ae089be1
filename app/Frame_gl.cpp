#include "app/Frame.h"

#include <GL/glut.h>

void displayFrame() {
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glutSwapBuffers();
}

void reshapeMain(int, int) {}
