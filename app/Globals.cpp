/*
 * Start values of the shared settings; resetAppGlobals restores exactly these and nulls the
 * pointers without deleting their objects.
 */
#include "app/Globals.h"

bool advancedRenderTargets = false;
bool shaderSupport = false;
int simSpeed = 8;
float windSpeed = 48.0f;
int repeatCounter = 0;
CKite* localKite = nullptr;
CWorld* world = nullptr;

void resetAppGlobals() {
    advancedRenderTargets = false;
    shaderSupport = false;
    simSpeed = 8;
    windSpeed = 48.0f;
    repeatCounter = 0;
    localKite = nullptr;
    world = nullptr;
}
