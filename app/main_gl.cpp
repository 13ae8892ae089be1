// Entry point of both programs; BREEZORA_BASIC_BUILD forces the capability flags off.
#include <GL/freeglut.h>

#include <cstdio>

#include "app/Application.h"
#include "net/Session.h"

#ifndef BREEZORA_BASIC_BUILD
#define BREEZORA_BASIC_BUILD 0
#endif

int main(int argc, char** argv) {
    // Progress and chat lines must appear as they are written, also when the console is
    // a pipe or a log file.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    glutInit(&argc, argv);
    // Closing the window returns from the main loop, so the session can be closed.
    glutSetOption(GLUT_ACTION_ON_WINDOW_CLOSE, GLUT_ACTION_GLUTMAINLOOP_RETURNS);
    initApplication(BREEZORA_BASIC_BUILD != 0);
    glutMainLoop();
    shutdownNetworkSession();
    return 0;
}
