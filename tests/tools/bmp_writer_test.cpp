#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "BmpWriter.h"
#include "render/Bitmap.h"
#include "support/TempFiles.h"

namespace {

uint32_t read32(const std::vector<uint8_t>& bytes, size_t at) {
    return bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 | uint32_t(bytes[at + 3]) << 24;
}

// Every pixel tells where it is: red = column, green = row from the bottom.
CPicture positionPicture() {
    CPicture picture;
    for (int y = 0; y < CPicture::size; ++y)
        for (int x = 0; x < CPicture::size; ++x) picture.at(x, y) = {uint8_t(x), uint8_t(y), 9};
    return picture;
}

TEST(BmpWriter, HeaderDescribesA24BitBottomUpPicture) {
    std::vector<uint8_t> bytes = EncodeBitmap(positionPicture());
    ASSERT_EQ(bytes.size(), 54u + 256 * 256 * 3);
    EXPECT_EQ(bytes[0], 'B');
    EXPECT_EQ(bytes[1], 'M');
    EXPECT_EQ(read32(bytes, 2), bytes.size());  // file size
    EXPECT_EQ(read32(bytes, 6), 0u);            // reserved
    EXPECT_EQ(read32(bytes, 10), 54u);          // pixel data offset
    EXPECT_EQ(read32(bytes, 14), 40u);          // information header size
    EXPECT_EQ(read32(bytes, 18), 256u);         // width
    EXPECT_EQ(read32(bytes, 22), 256u);         // height, positive: bottom row first
    EXPECT_EQ(bytes[26] | bytes[27] << 8, 1);   // planes
    EXPECT_EQ(bytes[28] | bytes[29] << 8, 24);  // bits per pixel
    EXPECT_EQ(read32(bytes, 30), 0u);           // no compression
    EXPECT_EQ(read32(bytes, 34), 256u * 256 * 3);
    // Bottom-left pixel first, as blue, green, red; then the next pixel of that row.
    EXPECT_EQ(bytes[54], 9);
    EXPECT_EQ(bytes[55], 0);
    EXPECT_EQ(bytes[56], 0);
    EXPECT_EQ(bytes[54 + 3 + 2], 1);  // red of column 1
    EXPECT_EQ(bytes[54 + 768 + 1], 1);  // green of the second row
}

TEST(BmpWriter, WrittenPictureReadsBackThroughTheProgramsReader) {
    CTempDir dir;
    std::string path = dir.file("written.bmp");
    ASSERT_TRUE(WriteBitmap(path, positionPicture()));
    auto bitmap = std::make_unique<CBitmap>();
    ReadBitmap(path.c_str(), *bitmap);
    for (int x = 0; x < 256; ++x)
        for (int y = 0; y < 256; ++y) {
            const uint8_t* p = bitmap->pixel(x, y);
            ASSERT_EQ(p[0], x);
            ASSERT_EQ(p[1], y);
            ASSERT_EQ(p[2], 9);
            ASSERT_EQ(p[3], 255);
        }
}

TEST(BmpWriter, ImageMagickSeesTheSamePicture) {
    if (std::system("command -v convert >/dev/null 2>&1") != 0) GTEST_SKIP() << "no convert";
    CTempDir dir;
    std::string path = dir.file("written.bmp");
    ASSERT_TRUE(WriteBitmap(path, positionPicture()));
    // ImageMagick counts rows from the top: its pixel (5, 250) is our column 5, row 5.
    std::string command = "convert " + path + " -format '%w %h %[pixel:p{5,250}]' info: 2>/dev/null";
    FILE* p = popen(command.c_str(), "r");
    ASSERT_NE(p, nullptr);
    char answer[128] = {};
    size_t got = std::fread(answer, 1, sizeof answer - 1, p);
    pclose(p);
    ASSERT_GT(got, 0u);
    EXPECT_STREQ(answer, "256 256 srgb(5,5,9)");
}

TEST(BmpWriter, UnwritableTargetIsReported) {
    CTempDir dir;
    EXPECT_FALSE(WriteBitmap(dir.file("missing/folder/x.bmp"), CPicture()));
    EXPECT_FALSE(WriteBitmap(dir.path(), CPicture()));
}

}  // namespace
