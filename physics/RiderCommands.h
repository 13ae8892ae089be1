#pragma once

// Riding and trick commands on the local kite; each tests its own condition.
void jumpAction();
void edgeAction();
void progressiveEdgeAction();
void flipCommand(int direction);  // +1 or -1
void handlePassCommand();
void tuckCommand(int side);  // 0 or 1
void grabCommand(int side);  // 0 or 1
