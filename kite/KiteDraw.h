#pragma once
// Drawing of the kite's own parts with the fixed-function pipeline (GL layer).

class CKite;
struct CKiteNode;
struct CKitePolygon;
struct CKitePulley;

// One panel as a flat triangle: textured when its first corner has texture coordinates,
// else shaded black, dark red, white; three coloured edges in the debug view.
void DrawPanel(const CKitePolygon& polygon, unsigned int texture);
// Updates the free hand's target, draws the red bar and hands the hands and elbows to the
// rider figure (joints 5 to 8). Needs the kite's rider nodes.
void DrawControlBar(CKite& kite);
// Every active line in grey; strong lines are never drawn.
void DrawKiteLines(const CKite& kite);
// The pulley's three rope segments in grey.
void DrawPulleyLines(const CKitePulley& pulley);
// The node's panel force, scaled by 0.01, as a red line (debug view).
void DrawForceLine(const CKiteNode& node);
