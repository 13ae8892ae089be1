#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "BmpWriter.h"
#include "Pictures.h"
#include "render/Bitmap.h"
#include "support/ConsoleCapture.h"
#include "support/TempFiles.h"

// The pictures in build/objects are written by our asset tool during the build.
namespace {

std::string objectsPath(const std::string& name) {
    return std::string(BREEZORA_BUILD_DIR) + "/objects/" + name;
}

std::unique_ptr<CBitmap> readObject(const std::string& name) {
    auto bitmap = std::make_unique<CBitmap>();
    bitmap->width = bitmap->height = 0;
    CConsoleCapture console;
    ReadBitmap(objectsPath(name).c_str(), *bitmap);
    EXPECT_EQ(console.take(), "") << name;
    return bitmap;
}

struct PictureCase {
    const char* file;
    bool transparent;  // has see-through (pure white) parts
};
void PrintTo(const PictureCase& c, std::ostream* os) { *os << c.file; }

const PictureCase kPictures[] = {
    {"kitetexture.bmp", false}, {"board.bmp", true},       {"seabitmap.bmp", false},
    {"airbitmap.bmp", false},   {"heightmap.bmp", false},  {"landbitmap.bmp", false},
    {"bumpmap.bmp", false},
};

// Mean colour difference between two neighbouring pixels (column, row).
float difference(const CBitmap& b, int x1, int y1, int x2, int y2) {
    const uint8_t* p = b.pixel(x1, y1);
    const uint8_t* q = b.pixel(x2, y2);
    return (std::abs(p[0] - q[0]) + std::abs(p[1] - q[1]) + std::abs(p[2] - q[2])) / 3.0f;
}

class ProgramPicture : public testing::TestWithParam<PictureCase> {};

TEST_P(ProgramPicture, IsA256SquarePictureInObjects) {
    auto bitmap = readObject(GetParam().file);
    EXPECT_EQ(bitmap->width, 256u);
    EXPECT_EQ(bitmap->height, 256u);
}

TEST_P(ProgramPicture, IsSeeThroughOnlyWhereMeant) {
    auto bitmap = readObject(GetParam().file);
    int clear = 0;
    for (int i = 0; i < 256 * 256; ++i) clear += bitmap->pixels[4 * i + 3] == 0;
    if (GetParam().transparent) {
        EXPECT_GT(clear, 0);
    } else {
        EXPECT_EQ(clear, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Objects, ProgramPicture, testing::ValuesIn(kPictures),
                         [](const auto& info) {
                             std::string name = info.param.file;
                             return name.substr(0, name.find('.'));
                         });

TEST(ProgramPicture, RepeatedPicturesTileWithoutASeam) {
    for (const char* file : {"seabitmap.bmp", "airbitmap.bmp", "landbitmap.bmp", "bumpmap.bmp"}) {
        SCOPED_TRACE(file);
        auto bitmap = readObject(file);
        // Across the wrap the picture must change no more than between ordinary neighbours.
        float inner = 0, seamX = 0, seamY = 0;
        for (int i = 0; i < 256; ++i) {
            inner += difference(*bitmap, 100, i, 101, i) + difference(*bitmap, i, 100, i, 101);
            seamX += difference(*bitmap, 255, i, 0, i);
            seamY += difference(*bitmap, i, 255, i, 0);
        }
        inner /= 512;
        seamX /= 256;
        seamY /= 256;
        EXPECT_LE(seamX, 2 * inner + 1) << "left and right edges do not meet";
        EXPECT_LE(seamY, 2 * inner + 1) << "top and bottom edges do not meet";
    }
}

TEST(ProgramPicture, FilesAreWhatTheToolPaintsEveryTime) {
    // The tool ran in its own process during the build; painting again here must give
    // the same bytes, so the assets do not depend on time or chance.
    for (int i = 0; i < kPictureAssetCount; ++i) {
        std::vector<uint8_t> painted = EncodeBitmap(kPictureAssets[i].paint());
        std::string file = readWholeFile(objectsPath(kPictureAssets[i].fileName));
        EXPECT_TRUE(file == std::string(painted.begin(), painted.end())) << kPictureAssets[i].fileName;
    }
}

// Height map: red 124 is sea level; cell (i, j) lies at x = (i - 128) * 20, z = (j - 128) * 20.
class HeightMap : public testing::Test {
protected:
    void SetUp() override { map = readObject("heightmap.bmp"); }
    int red(int i, int j) const { return map->pixel(i, j)[0]; }
    static float distanceFromStart(int i, int j) { return 20.0f * std::hypot(i - 128.0f, j - 128.0f); }
    std::unique_ptr<CBitmap> map;
    static constexpr int seaLevel = 124;
};

TEST_F(HeightMap, RiderStartsOnOpenSea) {
    for (int i = 118; i <= 138; ++i)
        for (int j = 118; j <= 138; ++j)
            if (distanceFromStart(i, j) <= 200.0f) {
                EXPECT_LT(red(i, j), seaLevel) << "land " << distanceFromStart(i, j) << " units from the start";
            }
    EXPECT_GE(red(128, 128), 50);  // a sea floor, not a deep hole
    EXPECT_LE(red(128, 128), 110);
}

TEST_F(HeightMap, IslandWithBeachesAndHillsWithinReach) {
    int nearLand = 0, beach = 0, highest = 0;
    for (int i = 0; i < 256; ++i)
        for (int j = 0; j < 256; ++j) {
            if (distanceFromStart(i, j) <= 1000.0f && red(i, j) > seaLevel) ++nearLand;
            if (red(i, j) > seaLevel && red(i, j) <= seaLevel + 8) ++beach;
            highest = std::max(highest, red(i, j));
        }
    EXPECT_GT(nearLand, 20);
    EXPECT_GT(beach, 20);
    EXPECT_GE(highest, 180);  // hills well above the water (height 15.2 and more)
    EXPECT_LT(highest, 255);
}

TEST_F(HeightMap, EdgesOfTheMapAreSea) {
    for (int k = 0; k < 256; ++k) {
        EXPECT_LT(red(k, 0), seaLevel);
        EXPECT_LT(red(k, 255), seaLevel);
        EXPECT_LT(red(0, k), seaLevel);
        EXPECT_LT(red(255, k), seaLevel);
    }
}

TEST(WaveNormals, AreUnitNormalsLeaningGentlyFromUp) {
    auto bitmap = readObject("bumpmap.bmp");
    float leanSum = 0;
    for (int i = 0; i < 256 * 256; ++i) {
        const uint8_t* p = bitmap->pixels + 4 * i;
        auto decode = [](uint8_t v) { return v / 255.0f * 2.0f - 1.0f; };
        float nx = decode(p[0]), nz = decode(p[1]), ny = decode(p[2]);
        ASSERT_NEAR(std::sqrt(nx * nx + ny * ny + nz * nz), 1.0f, 0.02f) << i;
        ASSERT_GT(ny, 0.8f) << i;  // blue is up
        leanSum += std::sqrt(nx * nx + nz * nz);
    }
    EXPECT_GT(leanSum / (256 * 256), 0.05f);  // there are waves at all
}

}  // namespace
