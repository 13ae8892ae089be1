#pragma once

// GLUT input callbacks: each passes the event on to the command layer (app/Commands.h).
// The designer views register the two keyboard ones for their subwindows too.
void keyDownEvent(unsigned char key, int x, int y);
void keyUpEvent(unsigned char key, int x, int y);
void specialKeyEvent(int key, int x, int y);
void passiveMotionEvent(int x, int y);  // no button down: steer and power
void motionEvent(int x, int y);         // a button down: the fixed camera's zoom
