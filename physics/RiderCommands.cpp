#include "physics/RiderCommands.h"

void jumpAction() {}
void edgeAction() {}
void progressiveEdgeAction() {}
void flipCommand(int) {}
void handlePassCommand() {}
void tuckCommand(int) {}
void grabCommand(int) {}
