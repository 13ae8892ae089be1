/*
 * Checks how a world answers ground-height queries, using height maps built in memory or read from
 * bitmaps in a temporary directory. Each world's map is filled here, then the two capability
 * globals are toggled to choose between reading the map and open sea. The expected heights follow
 * (red − 28) × 0.1 and are never below the sea level of 9.6: red 200 gives 17.2, and red 124 gives
 * exactly 9.6. The global query is checked with and without the `world` pointer set, and loading
 * is checked by changing into a directory that holds the four pictures.
 */
#include <sys/stat.h>
#include <unistd.h>

#include <memory>

#include "BmpWriter.h"
#include "physics/PhysicsFixtures.h"
#include "render/World.h"
#include "support/TempFiles.h"

using namespace physics_test;

namespace {
// A world whose height map is made here; `red(i, j)` gives cell (i, j)'s red byte.
template <typename F> std::unique_ptr<CWorld> worldWithMap(F red) {
    auto w = std::make_unique<CWorld>();
    for (int i = 0; i < kBitmapSize; ++i)
        for (int j = 0; j < kBitmapSize; ++j) {
            // Pixels are four bytes, rows of kBitmapSize; i picks the column that the
            // interpolation test moves along x, j the row along z. The fourth byte is left as
            // constructed.
            uint8_t* pixel = w->heightMap + 4 * (i * kBitmapSize + j);
            pixel[0] = uint8_t(red(i, j));
            pixel[1] = 255;  // only the red byte counts
            pixel[2] = 0;
        }
    return w;
}
}  // namespace

class GroundQuery : public PhysicsTest {};

TEST_F(GroundQuery, OpenSeaWithoutBothCapabilities) {
    auto w = worldWithMap([](int, int) { return 200; });
    for (bool targets : {false, true})
        for (bool shaders : {false, true}) {
            advancedRenderTargets = targets;
            shaderSupport = shaders;
            // Only with both capabilities on is the map read; any other combination gives the 9.6
            // of open sea, even over red 200.
            float expected = targets && shaders ? 17.2f : 9.6f;
            EXPECT_NEAR(w->GroundHeight(0, 0), expected, 1e-4f) << targets << shaders;
        }
}

TEST_F(GroundQuery, ReadsTheMapInsideTheBoundsOnly) {
    advancedRenderTargets = shaderSupport = true;
    auto w = worldWithMap([](int, int) { return 200; });
    struct Case {
        float x, z, height;
    } cases[] = {
        {0, 0, 17.2f},          {2500, 0, 17.2f},   {-2500, 2500, 17.2f}, {2500.01f, 0, 9.6f},
        {0, -2500.5f, 9.6f},    {1e30f, 0, 9.6f},   {0, -1e30f, 9.6f},
        {NAN, 0, 9.6f},         {0, NAN, 9.6f},     {INFINITY, 0, 9.6f},
    };
    // The bounds are inclusive at ±2500 and fail just past them; NaN and infinite coordinates also
    // fall back to open sea rather than indexing the map.
    for (const Case& c : cases) EXPECT_NEAR(w->GroundHeight(c.x, c.z), c.height, 1e-4f) << c.x << " " << c.z;
}

TEST_F(GroundQuery, NeverBelowSeaLevel) {
    advancedRenderTargets = shaderSupport = true;
    // Red 28 gives height 0, which the floor raises to sea level.
    auto low = worldWithMap([](int, int) { return 28; });  // terrain at height 0
    EXPECT_EQ(low->GroundHeight(100, -300), 9.6f);
    auto shore = worldWithMap([](int, int) { return 124; });  // exactly sea level
    EXPECT_NEAR(shore->GroundHeight(10, 10), 9.6f, 1e-5f);
}

TEST_F(GroundQuery, InterpolatesBetweenCellsAlongXAndZ) {
    advancedRenderTargets = shaderSupport = true;
    // Red grows with the column along x, and with the row along z in the second map.
    auto alongX = worldWithMap([](int i, int) { return i; });
    auto alongZ = worldWithMap([](int, int j) { return j; });
    // x = 50 is u = 130.5: halfway between columns 130 and 131.
    EXPECT_NEAR(alongX->GroundHeight(50, 0), (130.5f - 28) * 0.1f, 1e-4f);
    // In the alongX map only the column varies, so moving along z leaves the result unchanged.
    EXPECT_NEAR(alongX->GroundHeight(50, 333), (130.5f - 28) * 0.1f, 1e-4f);
    EXPECT_NEAR(alongZ->GroundHeight(333, 50), (130.5f - 28) * 0.1f, 1e-4f);
    // z = 45 expects red 130.25, a quarter of the way from row 130 to row 131.
    EXPECT_NEAR(alongZ->GroundHeight(333, 45), (130.25f - 28) * 0.1f, 1e-4f);
    // Both directions at once: a checker of two cells.
    auto checker = worldWithMap([](int i, int j) { return (i + j) % 2 ? 228 : 128; });
    // Here the expected value is the mean of the two checker reds, 128 and 228.
    EXPECT_NEAR(checker->GroundHeight(10, 10), (178.0f - 28) * 0.1f, 1e-4f);  // centre of a cell
    EXPECT_NEAR(checker->GroundHeight(0, 0), (128.0f - 28) * 0.1f, 1e-4f);   // on cell (128, 128)
}

TEST_F(GroundQuery, GlobalQueryIsOpenSeaWithoutAWorld) {
    advancedRenderTargets = shaderSupport = true;
    EXPECT_EQ(::GroundHeight(0, 0), 9.6f);
    auto w = worldWithMap([](int, int) { return 200; });
    world = w.get();
    EXPECT_NEAR(::GroundHeight(0, 0), 17.2f, 1e-4f);
    // Cleared before w is destroyed, so the global does not point at a freed world.
    world = nullptr;
}

namespace {
// Builds the world with `dir` as the working directory (the pictures are read from
// objects/ below it).
std::unique_ptr<CWorld> worldReadIn(const std::string& dir) {
    char previous[4096];
    // A failure to read or change the directory returns nullptr, which the callers assert against.
    if (!getcwd(previous, sizeof previous) || chdir(dir.c_str()) != 0) return nullptr;
    auto w = std::make_unique<CWorld>();
    // Restores the previous directory so that later tests resolve paths as before.
    EXPECT_EQ(chdir(previous), 0);
    return w;
}

CPicture uniformPicture(uint8_t red) {
    CPicture p;
    for (CRgb& c : p.pixels) c = {red, 1, 2};
    return p;
}
}  // namespace

TEST_F(GroundQuery, WorldReadsItsFourPicturesFromObjects) {
    CTempDir dir;
    ASSERT_EQ(mkdir(dir.file("objects").c_str(), 0755), 0);
    struct Case {
        const char* file;
        uint8_t red;
    };
    const Case cases[] = {{"objects/seabitmap.bmp", 10}, {"objects/airbitmap.bmp", 20},
                          {"objects/heightmap.bmp", 200}, {"objects/landbitmap.bmp", 40}};
    for (const Case& c : cases) ASSERT_TRUE(WriteBitmap(dir.file(c.file), uniformPicture(c.red)));
    auto w = worldReadIn(dir.path());
    ASSERT_TRUE(w);
    EXPECT_EQ(w->seaImage[0], 10);
    EXPECT_EQ(w->airImage[0], 20);
    EXPECT_EQ(w->heightMap[0], 200);
    // The land picture is checked at pixel 1000, which is byte 4000 at four bytes per pixel.
    EXPECT_EQ(w->landImage[4 * 1000], 40);
    EXPECT_EQ(w->seaWidth, 256u);
    EXPECT_EQ(w->airHeight, 256u);
    EXPECT_EQ(w->terrainListBuilt, 0);
    advancedRenderTargets = shaderSupport = true;
    EXPECT_NEAR(w->GroundHeight(0, 0), 17.2f, 1e-4f);
}

TEST_F(GroundQuery, MissingPicturesLeaveAnOpenSea) {
    CTempDir dir;
    testing::internal::CaptureStdout();
    auto w = worldReadIn(dir.path());
    std::string out = testing::internal::GetCapturedStdout();
    ASSERT_TRUE(w);
    // With no pictures in the directory, the constructor prints the failure and still yields a
    // world.
    EXPECT_NE(out.find("could not open"), std::string::npos);
    advancedRenderTargets = shaderSupport = true;
    EXPECT_EQ(w->GroundHeight(0, 0), 9.6f);  // an empty height map is below the sea
}
