#pragma once

// Window-system callbacks of the main window and the designer views: each passes its
// event on to the command layer (Commands.h). onMouseMove, onMouseDrag and onMenu have
// the window system's signatures already and are registered directly.
void keyDownCallback(unsigned char key, int x, int y);
void keyUpCallback(unsigned char key, int x, int y);
void specialKeyCallback(int key, int x, int y);
