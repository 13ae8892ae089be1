#pragma once

// The timer that drives the simulation: first after kFirstTickMs, then kTickMs after
// each tick's work has ended.
constexpr unsigned kFirstTickMs = 50;
constexpr unsigned kTickMs = 15;

// The work of one tick without the window: simSpeed simulation steps with the held-key
// repeat, then the trailing camera's pursuit with weight simSpeed unless the fixed
// camera is on.
void runTick();

// GLUT timer callback (value is always 0): runTick, re-arm, request a redisplay.
void timerTick(int value);
