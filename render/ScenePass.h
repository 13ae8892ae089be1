#pragma once

class CKite;

// Draws one kite system: for the local kite also the terrain and sky, then the canopy,
// the rider figure with the bar, the lines, the pulleys, the force lines and the board.
// mainPass is 1 for the frame's own pictures, 0 for the water's hidden passes. A kite
// without the rider nodes (for example a kite file that could not be read) shows only
// its panels, lines and pulleys.
void DrawScenePass(int mainPass, CKite* kite);

// The board quad with the board picture (white transparent), blended.
void DrawBoard(CKite& kite, unsigned int texture);
