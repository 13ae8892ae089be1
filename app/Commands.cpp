/*
 * Holds the key, debug and designer state and drives the simulation: advanceSimulation runs
 * simSpeed steps, and each step may re-run the repeating held keys.
 */
#include "app/Commands.h"

#include "app/CommandHooks.h"
#include "app/Globals.h"
#include "physics/Simulation.h"

uint8_t heldKeys[kHeldKeyCount] = {};
int showForces = 0;
int designerOn = 0;
CCommandHooks commandHooks;

FILE* commandInput() { return commandHooks.input ? commandHooks.input : stdin; }

void resetCommandHooks() { commandHooks = CCommandHooks{}; }

void resetCommandState() {
    clearHeldKeys();
    showForces = 0;
    designerOn = 0;
}

// Held trick keys and edges repeat every sixth step, whatever the frame rate.
static bool repeatsWhileHeld(uint8_t key) {
    switch (key) {
    case '1': case '2': case '4': case '5': case 'q': case 'w': case 'x': case 'z':
        return true;
    default:
        return false;
    }
}

void stepAndRepeatHeldKeys() {
    simulationStep();
    // repeatCounter climbs from 1 to 6 over six steps; the step that finds 6 repeats the keys and
    // resets it to 0, then to 1.
    if (repeatCounter > 5) {
        for (int i = 0; i < kHeldKeyCount && heldKeys[i]; ++i)
            if (repeatsWhileHeld(heldKeys[i])) runCommand(heldKeys[i]);
        repeatCounter = 0;
    }
    repeatCounter += 1;
}

void advanceSimulation() {
    for (int i = 0; i < simSpeed; ++i) stepAndRepeatHeldKeys();
}
