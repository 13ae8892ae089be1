#pragma once
#include <cstdint>
#include <vector>

// The generic canopy mesh that the kite vertex shader bends onto the current kite. Its
// positions are parameters, not places:
//   x  spanwise: floor(x) picks the curve segment between edge points floor(x) and
//      floor(x) + 1 (always 1..8, so the shader reads points 0..10), the fraction is the
//      place along it;
//   y  chordwise: 0 at the trailing edge, 1 just above the leading edge;
//   z  angle around the leading-edge tube;
//   w  angle around a strut.
// The counters are single-precision floats advanced by repeated addition; the vertex
// counts and the last column depend on exactly that.

struct CCanopyVertex {
    float s, t;        // texture coordinate: chordwise, spanwise
    float x, y, z, w;  // mesh parameters
};

// Quads in drawing order, four corners each: for every column the canopy strip, the
// leading-edge tube and, in strut columns, the strut.
std::vector<CCanopyVertex> canopyMeshVertices();

// Spanwise texture coordinate of a column parameter: 0 at the first tip, 1 at u = 8.9.
float canopySpanCoordinate(float u);
// True for the columns that carry a strut (u within 0.01 of 1, 2, 3, 5, 7, 8 or 8.8).
bool canopyColumnHasStrut(float u);

constexpr int kCanopyColumns = 80;
constexpr int kCanopyQuads = 4800;

// The display list of the canopy in one GL context: the main window has one, shared by
// every kite drawn there, and each designer view has its own.
struct CCanopyList {
    uint32_t list = 0;
    uint8_t built = 0;
};
extern CCanopyList mainCanopyList;
void resetCanopyLists();
