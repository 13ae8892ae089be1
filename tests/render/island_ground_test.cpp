/*
 * Checks that `CWorld::GroundHeight` raises an island above sea height 9.6 only when both the
 * `advancedRenderTargets` and `shaderSupport` globals are set. The world is built once with the
 * build directory as working directory, then each configuration resets the globals, sets the two
 * flags and samples the ground. The start point at the origin stays at 9.6 in every case.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <memory>
#include <string>

#include "app/Globals.h"
#include "render/World.h"

namespace {

// The world of the run directory, read as the programs read it.
std::unique_ptr<CWorld> runDirectoryWorld() {
    char previous[4096];
    // Any failure to save, change or restore the directory returns null, which the test rejects.
    if (!getcwd(previous, sizeof previous)) return nullptr;
    if (chdir(BREEZORA_BUILD_DIR) != 0) return nullptr;
    auto w = std::make_unique<CWorld>();
    // The old working directory is restored so that later tests resolve their paths as before.
    if (chdir(previous) != 0) return nullptr;
    return w;
}

// Highest ground over the whole terrain, sampled every 20 units.
float highestGround(const CWorld& w) {
    // 251 × 251 samples cover -2500 to 2500 on both axes.
    float highest = 0.0f;
    for (float x = -2500.0f; x <= 2500.0f; x += 20.0f)
        for (float z = -2500.0f; z <= 2500.0f; z += 20.0f) highest = std::max(highest, w.GroundHeight(x, z));
    return highest;
}

}  // namespace

TEST(IslandGround, TerrainRaisesTheGroundOnlyWhenTheFullBuildDrawsIt) {
    std::unique_ptr<CWorld> w = runDirectoryWorld();
    ASSERT_TRUE(w);
    struct {
        const char* build;
        bool advanced, shaders;
        bool islandRaised;
    } cases[] = {
        {"full build on a capable driver", true, true, true},
        {"basic build", false, false, false},
        {"full build without shaders", true, false, false},
        {"full build without render targets", false, true, false},
    };
    for (const auto& c : cases) {
        // Globals are reset before each case so that flags from the previous case cannot carry
        // over.
        resetAppGlobals();
        advancedRenderTargets = c.advanced;
        shaderSupport = c.shaders;
        EXPECT_EQ(w->GroundHeight(0.0f, 0.0f), 9.6f) << c.build;  // the start is open sea
        float highest = highestGround(*w);
        // The island must rise at least 5 units above the sea height somewhere on the grid.
        if (c.islandRaised) EXPECT_GT(highest, 9.6f + 5.0f) << c.build;
        else EXPECT_EQ(highest, 9.6f) << c.build;
    }
    // A final reset leaves default globals for later tests.
    resetAppGlobals();
}
