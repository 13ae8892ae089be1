#pragma once
#include <cstddef>

// Frame timing and the head-up line of the main window. Reset with resetHud() (tests).
extern int lastFrameTime;    // GLUT elapsed time of the previous frame, ms
extern int framesPerSecond;  // 1000 / last frame interval
extern float speedRatio;     // smoothed simulated time per real time

// Takes the elapsed time of this frame: updates the interval figures. Two frames in the
// same millisecond (or a clock that went back) keep the previous figures.
void recordFrameTime(int nowMs);

// Room for the head-up line whatever the figures are.
constexpr std::size_t kHudTextSize = 96;

// Writes e.g. "66 FPS,  1.3 x speed, 24.0 knots" (wind shown halved, as knots) into text.
const char* formatHudText(char (&text)[kHudTextSize], int fps, float ratio, float wind);

// The line for the current figures, simSpeed and windSpeed, in a buffer of its own.
const char* hudText();

// Frame log for benchmarks: with BREEZORA_FRAME_LOG=N in the environment, the first
// frame and every N-th frame print "frame <count> at <elapsed> ms". Off otherwise.
void configureFrameLog(const char* every);
void logFrameDrawn(int nowMs);

void resetHud();
