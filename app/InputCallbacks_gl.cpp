/*
 * Passes the window system's key events on to the command layer; the pointer position that comes
 * with each key is not used.
 */
#include "app/InputCallbacks.h"

#include "app/Commands.h"

void keyDownCallback(unsigned char key, int, int) { onKey(key); }
void keyUpCallback(unsigned char key, int, int) { onKeyUp(key); }
void specialKeyCallback(int key, int, int) { onSpecialKey(key); }
