#pragma once
// Settings and objects shared across the subsystems. Each has one writer; tests reset
// them with resetAppGlobals().

class CKite;
class CWorld;

// Capability flags, set once at start-up; always false in breezora_basic.
extern bool advancedRenderTargets;  // vertex-buffer, pixel-buffer and framebuffer objects
extern bool shaderSupport;          // vertex and fragment shaders

extern int simSpeed;       // simulation steps per timer tick, 0..110 (0 = paused)
extern float windSpeed;    // along +x, -90..90, shown halved as knots
extern int repeatCounter;  // steps since held trick keys were last repeated

extern CKite* localKite;  // the kite system flown by the user
extern CWorld* world;     // terrain, sea and sky images; null means open sea everywhere

void resetAppGlobals();
