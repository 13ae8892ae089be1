#include <GL/glut.h>

#include "app/Timer.h"

void timerTick(int) {
    runTick();
    // Re-armed after the work, so a slow tick stretches the period instead of piling up.
    glutTimerFunc(kTickMs, timerTick, 0);
    // A tick can still fire in the same pass of the main loop that closed the window;
    // with no window left there is nothing to redraw (and asking would be fatal).
    if (glutGetWindow() != 0) glutPostRedisplay();
}
