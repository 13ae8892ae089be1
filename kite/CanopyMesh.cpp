/*
 * Builds the canopy mesh in parameter space, one spanwise column at a time. Each column gets a
 * canopy strip and a leading-edge tube, plus a strut in the seven strut columns. Each step is a
 * separate quad of four corners. The counts come out as 80 × (11 + 21) + 7 × 320 = 4800 quads,
 * which is kCanopyQuads, because the float loops run 11 strip rows, 21 tube steps, and 10 × 32
 * strut quads.
 */
#include "kite/CanopyMesh.h"

#include <cmath>

// The main window's canopy display list, shared by every kite drawn there.
CCanopyList mainCanopyList;

// Clears the id and the built flag, so the next DrawCanopyMesh in the main window compiles a new
// list.
void resetCanopyLists() { mainCanopyList = CCanopyList{}; }

namespace {

// A tube vertex uses s = 0.999 rather than 1, so it samples the last texture column without
// reaching the edge.
constexpr float kTubeCoordinate = 0.999f;  // both tubes take the texture's last column
// Column starts (u values) that carry a strut; matched with a 0.01 tolerance because u is a summed
// float.
constexpr float kStrutColumns[] = {1.0f, 2.0f, 3.0f, 5.0f, 7.0f, 8.0f, 8.8f};

void addQuad(std::vector<CCanopyVertex>& out, const CCanopyVertex (&corners)[4]) {
    out.insert(out.end(), corners, corners + 4);
}

// Corner of the canopy strip, textured by its own place on the canopy.
CCanopyVertex canopyCorner(float x, float y) {
    // s = y / 1.1, so the trailing edge (y = 0) maps to s = 0 and the tube height y = 1.1 maps to
    // s = 1.
    return {y / 1.1f, canopySpanCoordinate(x), x, y, 0.0f, 0.0f};
}

void addCanopyStrip(std::vector<CCanopyVertex>& out, float u, float uNext) {
    // The 1.001 bound lets the last row start at about v = 1.0 despite float drift, so the strip's
    // top corners reach y = 1.1, where the tube sits: 11 rows.
    for (float v = 0.0f; v < 1.001f; v += 0.1f) {
        float vNext = v + 0.1f;
        addQuad(out, {canopyCorner(u, v), canopyCorner(uNext, v), canopyCorner(uNext, vNext),
                      canopyCorner(u, vNext)});
    }
}

void addLeadingEdgeTube(std::vector<CCanopyVertex>& out, float u, float uNext) {
    float t = canopySpanCoordinate(u);
    // z runs 0, 0.3, …, 6.0, giving 21 quads whose last reaches 6.3, just past a full turn.
    for (float z = 0.0f; z < 6.28f; z += 0.3f) {
        float zNext = z + 0.3f;
        addQuad(out, {{kTubeCoordinate, t, u, 1.1f, z, 0.0f},
                      {kTubeCoordinate, t, uNext, 1.1f, z, 0.0f},
                      {kTubeCoordinate, t, uNext, 1.1f, zNext, 0.0f},
                      {kTubeCoordinate, t, u, 1.1f, zNext, 0.0f}});
    }
}

// Rows are 0.2 tall but start 0.1 apart, so neighbouring rows overlap by half.
void addStrut(std::vector<CCanopyVertex>& out, float u) {
    float t = canopySpanCoordinate(u);
    // h takes the 10 values 0 to 0.9, and each row reaches up to h + 0.2.
    for (float h = 0.0f; h < 1.0f; h += 0.1f) {
        float top = h + 0.2f;
        // a runs 0, 0.2, …, 6.2, giving 32 quads per row, so a strut has 320.
        for (float a = 0.0f; a < 6.28f; a += 0.2f) {
            float aNext = a + 0.2f;
            addQuad(out, {{kTubeCoordinate, t, u, h, 0.0f, a},
                          {kTubeCoordinate, t, u, top, 0.0f, a},
                          {kTubeCoordinate, t, u, top, 0.0f, aNext},
                          {kTubeCoordinate, t, u, h, 0.0f, aNext}});
        }
    }
}

}  // namespace

// Maps u = 1 to 0 and u = 8.9 to 1; for example, u = 4.95 gives 0.5.
float canopySpanCoordinate(float u) { return (u - 1.0f) / 7.9f; }

bool canopyColumnHasStrut(float u) {
    // A tolerance is needed here: after repeated additions of 0.1, u near 2.0 is not exactly 2.0.
    for (float strut : kStrutColumns)
        if (std::fabs(u - strut) < 0.01f) return true;
    return false;
}

std::vector<CCanopyVertex> canopyMeshVertices() {
    std::vector<CCanopyVertex> out;
    // Sized to the exact quad count, so filling the vector never reallocates.
    out.reserve(4 * kCanopyQuads);
    // Summed float steps give 80 columns (kCanopyColumns), with the last starting just below 8.9.
    for (float u = 1.0f; u < 8.9f; u += 0.1f) {
        float uNext = u + 0.1f;
        addCanopyStrip(out, u, uNext);
        addLeadingEdgeTube(out, u, uNext);
        if (canopyColumnHasStrut(u)) addStrut(out, u);
    }
    return out;
}
