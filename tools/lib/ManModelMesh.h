#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "kite/Vec3.h"

// The rider model: a man standing upright in the model's own axes (z up, x forward, y
// across the shoulders), sized so that the figure's ten part classes pick out his head,
// lower and upper legs, forearms, upper arms and torso. Every body piece is a tube of
// rings whose surface is unrolled onto its own region of the picture man.bmp.
struct CManMesh {
    std::vector<Vec3> vertices;
    std::vector<std::array<float, 2>> mapping;  // (u, v) per vertex: u across, v up the picture
    std::vector<std::array<uint16_t, 3>> faces;
    std::vector<uint32_t> smoothingGroups;  // per face, one bit per group
};

// Where a body piece lies on the picture: u and v ranges, and the model heights that run
// from the bottom to the top of the region. Around the piece, u goes from its back
// (u0) through its front (the middle) to its back again (u1).
struct CPictureRegion {
    float u0, u1, v0, v1;
    float zLow, zHigh;
};

namespace ManRegions {
constexpr CPictureRegion head{0.0f, 0.5f, 0.74f, 1.0f, 2.31f, 3.32f};
constexpr CPictureRegion torso{0.0f, 0.5f, 0.36f, 0.72f, -0.3f, 2.29f};
constexpr CPictureRegion leg{0.5f, 0.75f, 0.0f, 1.0f, -3.6f, -0.05f};
constexpr CPictureRegion arm{0.75f, 1.0f, 0.0f, 1.0f, -0.7f, 2.18f};
}  // namespace ManRegions

CManMesh buildManMesh();
