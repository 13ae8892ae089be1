#pragma once
#include <cstdint>

// The command layer shared by keyboard, menus, the network and the headless tools.
// GL-free: anything that needs a window goes through the hooks in CommandHooks.

extern uint8_t heldKeys[10];  // keys held, in the order they went down; 0 ends the list
extern int showForces;        // debug view: force lines, panels as coloured edges
extern int designerOn;        // the designer views are shown

// Performs the command of one key code.
void runCommand(uint8_t code);
// Keyboard down/up (GLUT adapters pass the key; x and y are unused).
void onKey(uint8_t key);
void onKeyUp(uint8_t key);
// Menu callback: runs value (when not 0) and empties the held-key list.
void onMenu(int value);
// Special keys of the main window: only the arrow keys act (GLUT_KEY_LEFT..DOWN = 100..103).
void onSpecialKey(int key);
// Pointer moved with a button down: the fixed camera's zoom.
void onMouseDrag(int x, int y);
// Pointer without buttons, window pixels (y from the top): steer and power.
void onMouseMove(int x, int y);
// Step 1 of the timer tick: simSpeed simulation steps with the held-key repeat.
void advanceSimulation();

void resetCommandState();
