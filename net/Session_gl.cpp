/*
 * Points the session clock at GLUT's elapsed time before creating the session, and closes the
 * session's socket at shutdown.
 */
#include "net/Session.h"

#include <GL/glut.h>

#include "net/Multiplayer.h"
#include "net/NetClock.h"

namespace {
int glutElapsedMilliseconds() { return glutGet(GLUT_ELAPSED_TIME); }
}  // namespace

void startNetworkSession() {
    networkClock = glutElapsedMilliseconds;
    network = new CMultiplayer();
}

void shutdownNetworkSession() {
    if (network) network->socket.close();
}
