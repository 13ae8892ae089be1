#pragma once

// Start-up and exit of the program's UDP session (Session_gl.cpp): the session clock is
// GLUT's elapsed time, the socket listens on port 5555 and the player list is read from
// the run directory.
void startNetworkSession();
// Closes the socket at exit; the session object itself lives until the process ends.
void shutdownNetworkSession();
