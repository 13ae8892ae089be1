#include <algorithm>
#include <cmath>

#include "Pictures.h"
#include "Procedural.h"

namespace {
// Red values of the terrain: height = (red - 28) x 0.1.
constexpr float kSeaLevelRed = 124.0f;  // height 9.6
constexpr float kBeachTopRed = 131.0f;  // the beach rises 0.7 above the water
constexpr float kSeaFloorRed = 80.0f;   // about 4.4 below the surface
constexpr float kHighestRed = 232.0f;

// The island lies downwind and to the side of the start (cell 128, 128 is x = z = 0):
// 25 cells, 500 units, off in +x and +z, so the rider starts on open water with the
// shore a few hundred units away.
struct CIsland {
    float x, y;    // centre cell
    float radius;  // cells, before the coast's bays and headlands
    uint32_t seed;
};
const CIsland kIslands[] = {
    {153.0f, 153.0f, 17.0f, 41u},  // the island
    {172.0f, 131.0f, 4.5f, 45u},   // an islet straight downwind of the start, 900 units off
};

struct CHill {
    float x, y;      // cell
    float radius;    // cells
    float rise;      // red units above the beach
};
const CHill kHills[] = {
    {156.0f, 157.0f, 6.5f, 96.0f},   // the summit, red about 230
    {146.0f, 149.0f, 4.5f, 52.0f},   // a lower hill towards the start
    {162.0f, 145.0f, 3.5f, 34.0f},   // a knoll on the far shore
    {172.0f, 131.0f, 2.0f, 12.0f},   // the islet's dune
};

// Distance from an island's centre in units of its local coast radius: below 1 is
// land. The coast radius wanders with the bearing, and a little fractal noise makes
// coves and spits.
float coastDistance(const CIsland& island, float x, float y) {
    float dx = x - island.x, dy = y - island.y;
    float bearing = std::atan2(dy, dx) / 6.28318530718f + 0.5f;  // 0..1 round the island
    float wander = periodicNoise(bearing * 7.0f, 0.5f, 7, island.seed) - 0.5f;
    float radius = island.radius * (1.0f + 0.7f * wander);
    float roughness = (tileableFractal(x, y, 32, 3, 42u) - 0.5f) * 0.35f;
    return std::sqrt(dx * dx + dy * dy) / radius + roughness;
}

float coastDistance(float x, float y) {
    float nearest = coastDistance(kIslands[0], x, y);
    for (const CIsland& island : kIslands) nearest = std::min(nearest, coastDistance(island, x, y));
    return nearest;
}

float hillRise(float x, float y) {
    float rise = 0.0f;
    for (const CHill& h : kHills) {
        float dx = (x - h.x) / h.radius, dy = (y - h.y) / h.radius;
        rise += h.rise * std::exp(-(dx * dx + dy * dy));
    }
    return rise;
}
}  // namespace

CPicture PaintHeightMap() {
    return PaintPixels([](int x, int y) -> CRgb {
        float fx = static_cast<float>(x), fy = static_cast<float>(y);
        float floorRed = kSeaFloorRed + 16.0f * (tileableFractal(fx, fy, 8, 4, 43u) - 0.5f);
        float rho = coastDistance(fx, fy);
        float red;
        if (rho >= 1.0f) {
            // Sea: the floor shelves up to the shore over the last third of the radius.
            red = floorRed + (kSeaLevelRed - 1.0f - floorRed) * smoothstep(1.4f, 1.0f, rho);
        } else {
            // Land: a sandy rim, then hills with a little unevenness.
            float inland = smoothstep(1.0f, 0.75f, rho);
            float bumps = 14.0f * (tileableFractal(fx, fy, 64, 2, 44u) - 0.5f);
            red = kSeaLevelRed + (kBeachTopRed - kSeaLevelRed) * smoothstep(1.0f, 0.88f, rho) +
                  inland * std::max(0.0f, hillRise(fx, fy) + bumps);
        }
        uint8_t value = toByte(std::min(red, kHighestRed));
        // Only red is height; green and blue repeat it so the picture reads as a grey map.
        return {value, value, value};
    });
}
