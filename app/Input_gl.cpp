/*
 * Passes GLUT key and pointer events on to the command layer. The key handlers drop the pointer
 * position, while the motion handlers keep both coordinates for steering and zoom.
 */
#include "app/Input.h"

#include "app/Commands.h"

void keyDownEvent(unsigned char key, int, int) { onKey(key); }
void keyUpEvent(unsigned char key, int, int) { onKeyUp(key); }
void specialKeyEvent(int key, int, int) { onSpecialKey(key); }
void passiveMotionEvent(int x, int y) { onMouseMove(x, y); }
void motionEvent(int x, int y) { onMouseDrag(x, y); }
