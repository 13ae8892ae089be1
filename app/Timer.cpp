/*
 * One tick: advance the simulation, then let the trailing camera pursue the rider only while
 * fixedCam.x is zero, which marks the fixed camera as off.
 */
#include "app/Timer.h"

#include "app/Camera.h"
#include "app/Commands.h"
#include "app/Globals.h"

void runTick() {
    advanceSimulation();
    if (fixedCam.x == 0) followRider(static_cast<float>(simSpeed));
}
