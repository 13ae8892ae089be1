#pragma once

// Milliseconds of elapsed time used to stamp and interpolate remote kites and to pace
// introduction hellos. The program points it at GLUT's elapsed time; tests at a fake.
extern int (*networkClock)();

// A steady clock counting from its first use; the clock until something else is set.
int steadyMilliseconds();
void resetNetworkClock();
