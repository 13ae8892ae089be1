#pragma once
#include <cstdint>

// The command layer shared by keyboard, menus, the network and the headless tools.
// GL-free: anything that needs a window, the network or the console goes through the
// hooks in CommandHooks.h.

constexpr int kHeldKeyCount = 10;
constexpr uint8_t kEnterKey = 13;
// Special-key codes of the arrow keys as the window system delivers them
// (GLUT_KEY_LEFT, GLUT_KEY_UP, GLUT_KEY_RIGHT, GLUT_KEY_DOWN).
constexpr int kArrowKeyLeft = 100, kArrowKeyUp = 101, kArrowKeyRight = 102, kArrowKeyDown = 103;
// The chat line holds at most this many characters (the rest of a longer line is dropped).
constexpr int kChatLineLength = 507;

extern uint8_t heldKeys[kHeldKeyCount];  // keys held, in the order they went down; 0 ends the list
extern int showForces;                   // debug view: force lines, panels as coloured edges
extern int designerOn;                   // the designer views are shown

// Performs the command of one key code; unknown codes do nothing.
void runCommand(uint8_t code);
// Keyboard down/up (GLUT adapters pass the key; x and y are unused).
void onKey(uint8_t key);
void onKeyUp(uint8_t key);
void clearHeldKeys();
// Menu callback: runs value (when not 0) and empties the held-key list.
void onMenu(int value);
// Special keys of the main window: only the arrow keys act.
void onSpecialKey(int key);
// Pointer moved with a button down: the fixed camera's zoom.
void onMouseDrag(int x, int y);
// Pointer without buttons, window pixels (y from the top): steer and power.
void onMouseMove(int x, int y);

// One simulation step followed by the held-key repeat that rides on the step count.
void stepAndRepeatHeldKeys();
// Step 1 of the timer tick: simSpeed steps (simSpeed re-read before each one).
void advanceSimulation();

// Empties the held-key list and switches the debug view and the designer off.
void resetCommandState();
