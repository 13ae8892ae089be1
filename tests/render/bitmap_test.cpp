/*
 * Tests for `ReadBitmap`, which fills a 256 × 256 `CBitmap` with four bytes (red, green, blue,
 * alpha) per pixel. Each test builds BMP bytes with `bmpFile`, writes them to a temporary file and
 * captures what the reader prints. They check that element index = column × 256 + row from the
 * bottom, and that only pure white gets alpha 0. They also check that a wrong size is reported but
 * still stored in width and height, that a missing file changes nothing, and that a short file
 * reads on as transparent white.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <string>

#include "render/Bitmap.h"
#include "support/ConsoleCapture.h"
#include "support/TempFiles.h"

namespace {

struct Rgb {
    uint8_t r, g, b;
};

// The bytes of a 24-bit BMP of the given declared size: a 54-byte header, then rows
// bottom first, pixels as blue, green, red. colour(column, rowFromBottom).
std::string bmpFile(int width, int height, const std::function<Rgb(int, int)>& colour) {
    // The header starts all zero, and only the fields the reader needs are set below.
    std::string bytes(54, '\0');
    auto put32 = [&](int at, uint32_t v) {
        for (int k = 0; k < 4; ++k) bytes[at + k] = static_cast<char>((v >> (8 * k)) & 0xff);
    };
    bytes[0] = 'B';
    bytes[1] = 'M';
    // Rows carry no padding, which matches BMP's four-byte row rule only because 3 × width is a
    // multiple of 4 for every width used here (0, 128, 256, 512).
    put32(2, 54 + width * height * 3);
    put32(10, 54);
    put32(14, 40);
    put32(18, width);
    put32(22, height);
    bytes[26] = 1;
    // A single colour plane at 24 bits per pixel.
    bytes[28] = 24;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            Rgb c = colour(x, y);
            bytes += static_cast<char>(c.b);
            bytes += static_cast<char>(c.g);
            bytes += static_cast<char>(c.r);
        }
    return bytes;
}

// Every pixel tells where it is: red = column, green = row from the bottom.
Rgb positionColour(int x, int y) { return {uint8_t(x), uint8_t(y), 7}; }

class BitmapReader : public testing::Test {
protected:
    // The picture is big; keep it off the stack.
    std::unique_ptr<CBitmap> bitmap = std::make_unique<CBitmap>();
    CTempDir dir;

    // Returns the captured console text, so an empty string means the read printed nothing.
    std::string read(const std::string& bytes) {
        std::string path = dir.file("picture.bmp");
        writeTextFile(path, bytes);
        CConsoleCapture console;
        ReadBitmap(path.c_str(), *bitmap);
        return console.take();
    }
    // Four bytes per element: red, green, blue, alpha.
    const uint8_t* element(int i) const { return bitmap->pixels + 4 * i; }
};

TEST_F(BitmapReader, NewBitmapIsZeroFilledAt256) {
    EXPECT_EQ(bitmap->width, 256u);
    EXPECT_EQ(bitmap->height, 256u);
    for (int i = 0; i < kBitmapBytes; ++i) ASSERT_EQ(bitmap->pixels[i], 0) << i;
}

TEST_F(BitmapReader, StoresThePictureTransposed) {
    EXPECT_EQ(read(bmpFile(256, 256, positionColour)), "");
    EXPECT_EQ(bitmap->width, 256u);
    EXPECT_EQ(bitmap->height, 256u);
    // The first pixel of the file lands in element 0, the second in element 256, the
    // first of the second row in element 1.
    EXPECT_EQ(element(0)[0], 0);
    EXPECT_EQ(element(256)[0], 1);
    EXPECT_EQ(element(256)[1], 0);
    EXPECT_EQ(element(1)[0], 0);
    EXPECT_EQ(element(1)[1], 1);
    for (int i = 0; i < kBitmapSize * kBitmapSize; ++i) {
        const uint8_t* p = element(i);
        // Element 257, for example, holds column 1 (red) and row 1 (green).
        ASSERT_EQ(p[0], i / 256) << i;
        ASSERT_EQ(p[1], i % 256) << i;
        ASSERT_EQ(p[2], 7) << i;
        // Blue is 7, so no pixel is pure white and all stay opaque.
        ASSERT_EQ(p[3], 255) << i;
        ASSERT_EQ(p, bitmap->pixel(i / 256, i % 256));
    }
}

TEST_F(BitmapReader, OnlyPureWhiteIsTransparent) {
    const Rgb colours[] = {{255, 255, 255}, {255, 255, 254}, {254, 255, 255},
                           {255, 254, 255}, {0, 0, 0},       {12, 34, 56}};
    const uint8_t alpha[] = {0, 255, 255, 255, 255, 255};
    // Each column repeats one of the six colours, and row 10 is an arbitrary sample.
    read(bmpFile(256, 256, [&](int x, int) { return colours[x % 6]; }));
    for (int x = 0; x < 6; ++x) {
        SCOPED_TRACE(x);
        const uint8_t* p = bitmap->pixel(x, 10);
        EXPECT_EQ(p[0], colours[x].r);
        EXPECT_EQ(p[1], colours[x].g);
        EXPECT_EQ(p[2], colours[x].b);
        EXPECT_EQ(p[3], alpha[x]);
    }
}

TEST_F(BitmapReader, WrongSizeIsRejectedAndThePixelsAreUntouched) {
    struct { int width, height; } sizes[] = {{256, 128}, {128, 256}, {512, 256}, {0, 0}};
    for (auto size : sizes) {
        SCOPED_TRACE(size.width * 1000 + size.height);
        // Filling with 0xab makes any write by a rejected read visible.
        std::memset(bitmap->pixels, 0xab, kBitmapBytes);
        EXPECT_EQ(read(bmpFile(size.width, size.height, positionColour)), "invalid bitmap size\n");
        // The declared size is stored even though the picture is rejected.
        EXPECT_EQ(bitmap->width, uint32_t(size.width));
        EXPECT_EQ(bitmap->height, uint32_t(size.height));
        for (int i = 0; i < kBitmapBytes; ++i) ASSERT_EQ(bitmap->pixels[i], 0xab) << i;
    }
}

TEST_F(BitmapReader, MissingFileSaysSoOnceAndStoresNothing) {
    std::memset(bitmap->pixels, 0xab, kBitmapBytes);
    // A sentinel size that must survive a failed open.
    bitmap->width = bitmap->height = 77;
    CConsoleCapture console;
    ReadBitmap(dir.file("absent.bmp").c_str(), *bitmap);
    EXPECT_EQ(console.take(), "could not open bitmap\n");
    EXPECT_EQ(bitmap->width, 77u);
    EXPECT_EQ(bitmap->height, 77u);
    for (int i = 0; i < kBitmapBytes; ++i) ASSERT_EQ(bitmap->pixels[i], 0xab) << i;
}

TEST_F(BitmapReader, ShortFileReadsTheRestAsWhite) {
    std::string whole = bmpFile(256, 256, [](int, int) { return Rgb{10, 20, 30}; });
    // Ten whole pixels and the blue byte of the eleventh.
    EXPECT_EQ(read(whole.substr(0, 54 + 10 * 3 + 1)), "");
    for (int x = 0; x < 10; ++x) EXPECT_EQ(bitmap->pixel(x, 0)[3], 255) << x;
    const uint8_t* partial = bitmap->pixel(10, 0);
    EXPECT_EQ(partial[0], 255);
    EXPECT_EQ(partial[1], 255);
    EXPECT_EQ(partial[2], 30);
    EXPECT_EQ(partial[3], 255);
    const uint8_t* rest = bitmap->pixel(200, 100);
    // Pixels past the end of the data read as white with alpha 0.
    EXPECT_EQ(rest[0] & rest[1] & rest[2], 255);
    EXPECT_EQ(rest[3], 0);
}

TEST_F(BitmapReader, HeaderCutShortIsAWrongSize) {
    // A four-byte file has no size fields at all and is reported as a wrong size, not as
    // unreadable.
    EXPECT_EQ(read(std::string("BM\x10\x00", 4)), "invalid bitmap size\n");
}

TEST_F(BitmapReader, ReadsAPictureWrittenByImageMagick) {
    // The test is skipped where the `convert` tool is not installed.
    if (std::system("command -v convert >/dev/null 2>&1") != 0) GTEST_SKIP() << "no convert";
    std::string path = dir.file("magick.bmp");
    // ImageMagick counts rows from the top: (0,255) is the bottom-left pixel, (255,0)
    // the top-right one, (3,250) column 3 of row 5 from the bottom.
    std::string command = "convert -size 256x256 xc:'rgb(10,20,30)'"
                          " -fill 'rgb(200,100,50)' -draw 'point 0,255'"
                          " -fill 'rgb(1,2,3)' -draw 'point 3,250'"
                          " -fill white -draw 'point 255,0'"
                          " -type TrueColor BMP3:" + path + " 2>/dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0);
    CConsoleCapture console;
    ReadBitmap(path.c_str(), *bitmap);
    EXPECT_EQ(console.take(), "");
    auto expect = [&](int x, int y, Rgb c, uint8_t a) {
        const uint8_t* p = bitmap->pixel(x, y);
        EXPECT_EQ(p[0], c.r) << x << "," << y;
        EXPECT_EQ(p[1], c.g) << x << "," << y;
        EXPECT_EQ(p[2], c.b) << x << "," << y;
        EXPECT_EQ(p[3], a) << x << "," << y;
    };
    // ImageMagick's bottom-left point (0,255) lands in column 0, row 0, which is element 0.
    expect(0, 0, {200, 100, 50}, 255);
    EXPECT_EQ(bitmap->pixels[0], 200);  // element 0
    expect(3, 5, {1, 2, 3}, 255);
    EXPECT_EQ(bitmap->pixels[4 * (3 * 256 + 5)], 1);
    // The pure white top-right point becomes transparent.
    expect(255, 255, {255, 255, 255}, 0);
    expect(1, 0, {10, 20, 30}, 255);
    expect(128, 77, {10, 20, 30}, 255);
}

}  // namespace
