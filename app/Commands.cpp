#include "app/Commands.h"

uint8_t heldKeys[10] = {};
int showForces = 0;
int designerOn = 0;

void runCommand(uint8_t) {}
void onKey(uint8_t) {}
void onKeyUp(uint8_t) {}
void onMenu(int) {}
void onMouseMove(int, int) {}
void onSpecialKey(int) {}
void onMouseDrag(int, int) {}
void advanceSimulation() {}
void resetCommandState() {}
