#pragma once
#include <cstdint>

#include "render/AirFlowCursor.h"

struct CBitmap;

// The air made visible: up to 32,768 particles advanced on the graphics card. Their
// state is an N x N float texture (positions left, velocities right); each frame the
// particle program steps it into the other texture of the pair, the simulation's queued
// spray seeds are drawn in as coloured lines, and the position half is read back into a
// buffer object that is drawn as points. Nothing of it exists without
// advancedRenderTargets.
class CAirFlow {
public:
    uint32_t fieldTextures[2] = {};
    uint32_t framebuffer = 0;
    uint32_t readbackBuffer = 0;
    int current = 0;  // the target of the next update
    int size = kAirFlowSize;
    CAirFlowCursor cursor;

    // Needs the main window's context and SetupShaders(0) done. The initial state is the
    // picture's pixels (the board picture at start-up), always N x N.
    explicit CAirFlow(const CBitmap& initialState);

    // One step of dt seconds plus the queued seeds, which it consumes.
    void UpdateAirFlow(float dt);
    // Draws up to kMaxSeedsPerFrame spray records (start and end position, start and end
    // velocity as RGBA, then the count) into the bound target.
    void writeSeeds(const float (*records)[kSeedRecordFloats], int recordCount);
    // The particles as points, in world coordinates through the current camera.
    void DrawAirParticles() const;
};

// The field of the main window, made at start-up; null until then and in breezora_basic.
extern CAirFlow* airFlow;
void resetAirFlow();

// Frame hooks: act on airFlow when it exists and the flag is set, else do nothing.
void UpdateAirFlow(float dt);
void DrawAirParticles();
