/*
 * Tests the generated world pictures through their per-pixel functions over a square of
 * kWorldPictureSize cells. The height map must put open sea around the start and an island of
 * bounded size some way off. The repeating pictures must join without a seam, no pixel may be pure
 * white, and the bump map must encode upward unit normals. A picture written as a 24-bit BMP must
 * read back unchanged through the program's bitmap reader, and the writer must refuse an
 * unwritable path or a zero width.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "Bmp24Writer.h"
#include "WorldPictures.h"
#include "render/Bitmap.h"

namespace {

using PixelFn = CRgb (*)(int, int);
constexpr int kN = kWorldPictureSize;

// Largest absolute difference over the three colour channels.
int channelGap(const CRgb& a, const CRgb& b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

// Largest step between neighbours inside the picture, and across the wrap from the last
// column or row back to the first.
void neighbourSteps(PixelFn pixel, int& inside, int& acrossWrap) {
    inside = acrossWrap = 0;
    for (int a = 0; a < kN; ++a) {
        for (int b = 0; b + 1 < kN; ++b)
            inside = std::max({inside, channelGap(pixel(b, a), pixel(b + 1, a)),
                               channelGap(pixel(a, b), pixel(a, b + 1))});
        // The wrap pairs compare column kN - 1 with column 0 and row kN - 1 with row 0, the join a
        // repeated picture shows.
        acrossWrap = std::max({acrossWrap, channelGap(pixel(kN - 1, a), pixel(0, a)),
                               channelGap(pixel(a, kN - 1), pixel(a, 0))});
    }
}

// Maps a byte in 0..255 to -1..1: 0 gives -1, 255 gives 1, and 128 gives about 0.004.
float toUnit(uint8_t byte) { return byte / 255.0f * 2.0f - 1.0f; }

}  // namespace

TEST(WorldPictures, OpenSeaAtTheStartAndAnIslandDownwind) {
    // Every cell within 200 units of the start lies under the sea surface (red 124).
    for (int i = 118; i <= 138; ++i)
        for (int j = 118; j <= 138; ++j)
            ASSERT_LT(heightMapPixel(i, j).r, kSeaLevelRed) << i << "," << j;
    int landCells = 0, hillCells = 0;
    float nearestLand = 1e9f;
    for (int i = 0; i < kN; ++i) {
        for (int j = 0; j < kN; ++j) {
            int red = heightMapPixel(i, j).r;
            if (red <= kSeaLevelRed) continue;
            ++landCells;
            if (red >= kSeaLevelRed + 60) ++hillCells;  // 6 units above the sea
            // Distance in scene units from cell (128, 128) at 20 units per cell; cell (148, 128),
            // for example, is 400 units away.
            nearestLand = std::min(nearestLand, 20.0f * std::hypot(i - 128.0f, j - 128.0f));
        }
    }
    EXPECT_GT(landCells, 300);    // over 0.1 square kilometres of land
    EXPECT_LT(landCells, 3000);   // but an island, not a continent
    EXPECT_GT(hillCells, 20);
    EXPECT_GT(nearestLand, 200.0f);
    EXPECT_LT(nearestLand, 800.0f);
    EXPECT_GE(heightMapPixel(kIslandCentreX, kIslandCentreY).r, kSeaLevelRed + 60);
}

TEST(WorldPictures, RepeatingPicturesHaveNoSeam) {
    struct {
        const char* name;
        PixelFn pixel;
    } cases[] = {{"land", landPixel}, {"sky", skyPixel}, {"bump", bumpPixel}};
    for (const auto& c : cases) {
        int inside = 0, acrossWrap = 0;
        neighbourSteps(c.pixel, inside, acrossWrap);
        // A seam shows as a jump across the wrap that is larger than any jump between neighbours
        // inside the picture.
        EXPECT_LE(acrossWrap, inside) << c.name;
    }
}

TEST(WorldPictures, NoPictureUsesTransparentWhite) {
    for (PixelFn pixel : {heightMapPixel, landPixel, skyPixel, bumpPixel})
        for (int x = 0; x < kN; ++x)
            for (int y = 0; y < kN; ++y) {
                CRgb c = pixel(x, y);
                // ASSERT stops at the first white pixel instead of reporting every failing pixel
                // of the picture.
                ASSERT_FALSE(c.r == 255 && c.g == 255 && c.b == 255) << x << "," << y;
            }
}

TEST(WorldPictures, BumpMapHoldsUnitNormalsFacingUp) {
    double sumX = 0, sumZ = 0;
    for (int x = 0; x < kN; ++x) {
        for (int y = 0; y < kN; ++y) {
            CRgb c = bumpPixel(x, y);
            float nx = toUnit(c.r), nz = toUnit(c.g), ny = toUnit(c.b);  // red, green, blue
            ASSERT_NEAR(std::sqrt(nx * nx + ny * ny + nz * nz), 1.0f, 0.02f);
            // ny > 0.7 keeps every normal within about 45.6 degrees of vertical, acos(0.7).
            ASSERT_GT(ny, 0.7f);
            sumX += nx;
            sumZ += nz;
        }
    }
    EXPECT_NEAR(sumX / (kN * kN), 0.0, 0.02);  // waves, not a tilted sea
    EXPECT_NEAR(sumZ / (kN * kN), 0.0, 0.02);
}

// What the generator writes is what the program reads, pixel for pixel.
TEST(WorldPictures, WrittenPictureReadsBackThroughTheBitmapReader) {
    std::string path = ::testing::TempDir() + "world_picture_roundtrip.bmp";
    ASSERT_TRUE(writeBmp24(path, kN, kN, skyPixel));
    auto bitmap = std::make_unique<CBitmap>();
    ReadBitmap(path.c_str(), *bitmap);
    EXPECT_EQ(bitmap->width, 256u);
    EXPECT_EQ(bitmap->height, 256u);
    for (int x : {0, 17, 255})
        for (int y : {0, 100, 255}) {
            CRgb c = skyPixel(x, y);
            // The reader stores four bytes per pixel: red, green, blue, then a fourth byte that
            // reads 255 for a written pixel.
            const uint8_t* p = bitmap->pixel(x, y);
            EXPECT_EQ(p[0], c.r);
            EXPECT_EQ(p[1], c.g);
            EXPECT_EQ(p[2], c.b);
            EXPECT_EQ(p[3], 255);
        }
    std::remove(path.c_str());
}

TEST(WorldPictures, WriterRefusesWhatItCannotWrite) {
    EXPECT_FALSE(writeBmp24("/nonexistent-dir/x.bmp", 4, 4, skyPixel));
    // A zero width is refused even though the path itself is writable.
    EXPECT_FALSE(writeBmp24(::testing::TempDir() + "empty.bmp", 0, 4, skyPixel));
}
