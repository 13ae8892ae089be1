/*
 * Turns frame times into the head-up figures and line, and keeps the optional benchmark frame log.
 */
#include "app/Hud.h"

#include <cstdio>
#include <cstdlib>

#include "app/Globals.h"

int lastFrameTime = 0;
int framesPerSecond = 0;
float speedRatio = 0.0f;

namespace {
int frameLogEvery = 0;
int framesDrawn = 0;
}  // namespace

void recordFrameTime(int nowMs) {
    int interval = nowMs - lastFrameTime;
    lastFrameTime = nowMs;
    if (interval <= 0) return;
    // This is integer division, so 15 ms gives 66 fps; with simSpeed 8 the ratio below gains 0.128
    // per frame and settles at ten times that, 1.28, shown as 1.3.
    framesPerSecond = 1000 / interval;
    // Each step is 1.6 ms of simulated time; the figure is smoothed over about ten frames.
    speedRatio = static_cast<float>(simSpeed * 0.24 / interval + 0.9 * speedRatio);
}

const char* formatHudText(char (&text)[kHudTextSize], int fps, float ratio, float wind) {
    std::snprintf(text, sizeof text, "%d FPS, %4.1f x speed, %.1f knots", fps,
                  static_cast<double>(ratio), static_cast<double>(wind * 0.5f));
    return text;
}

const char* hudText() {
    // There is one static buffer, so each call overwrites the text that an earlier pointer shows.
    static char text[kHudTextSize];
    return formatHudText(text, framesPerSecond, speedRatio, windSpeed);
}

void configureFrameLog(const char* every) {
    // A missing or non-numeric value gives 0, which turns the log off.
    frameLogEvery = every ? std::atoi(every) : 0;
    framesDrawn = 0;
}

void logFrameDrawn(int nowMs) {
    if (frameLogEvery <= 0) return;
    ++framesDrawn;
    if (framesDrawn == 1 || framesDrawn % frameLogEvery == 0) {
        std::printf("frame %d at %d ms\n", framesDrawn, nowMs);
        std::fflush(stdout);
    }
}

void resetHud() {
    lastFrameTime = 0;
    framesPerSecond = 0;
    speedRatio = 0.0f;
    frameLogEvery = 0;
    framesDrawn = 0;
}
