#pragma once

class CKite;

// Draws one kite system: for the local kite also the terrain and sky, then the canopy,
// the rider figure with the bar, the lines, the pulleys, the force lines and the board.
void DrawScenePass(int mainPass, CKite* kite);
