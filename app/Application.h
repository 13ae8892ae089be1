#pragma once
#include <cstdio>

class CKite;

// Identifier of the main GLUT window, kept by start-up.
extern int mainWindow;

// Steering trim of the control lines while hooked in, applied once at start-up.
constexpr float kHookedTrim = 1.43f;

// The start-up sequence: pictures, main window and callbacks, capability flags (always
// off when basicBuild), world and rider, GL state and textures, lights and fog, the
// designer views, shaders, air-flow field, local kite, network and menus. Called once
// after glutInit and before the main loop. Ends the program when the local kite cannot
// be flown.
void initApplication(bool basicBuild);

// True when kite has every slot with a fixed role, so the simulation can fly it.
// Otherwise writes one line to out that says why the program cannot start.
bool kiteCanFly(const CKite* kite, FILE* out);

void resetApplicationState();
