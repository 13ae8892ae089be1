/*
 * Loads a fixed-size 24-bit BMP: it reads the 54-byte header, takes width and height from the low
 * two bytes of their little-endian fields, and rejects anything but 256 x 256. It then reads three
 * bytes per pixel, blue first, into the transposed RGBA block.
 */
#include "render/Bitmap.h"

#include <cstdio>

namespace {
// A byte past the end of the file reads as 255, so a short picture ends in white.
int readByte(FILE* f) {
    int c = std::fgetc(f);
    return c == EOF ? 255 : c;
}
}  // namespace

void ReadBitmap(const char* fileName, uint32_t* width, uint32_t* height, uint8_t* pixels) {
    FILE* f = std::fopen(fileName, "rb");
    if (!f) {
        std::printf("could not open bitmap\n");
        return;
    }
    uint8_t header[54];
    for (uint8_t& b : header) b = static_cast<uint8_t>(readByte(f));
    *width = header[18] + 256u * header[19];
    *height = header[22] + 256u * header[23];
    if (*width != kBitmapSize || *height != kBitmapSize) {
        std::printf("invalid bitmap size\n");
        std::fclose(f);
        return;
    }
    for (int y = 0; y < kBitmapSize; ++y) {
        for (int x = 0; x < kBitmapSize; ++x) {
            uint8_t blue = static_cast<uint8_t>(readByte(f));
            uint8_t green = static_cast<uint8_t>(readByte(f));
            uint8_t red = static_cast<uint8_t>(readByte(f));
            // Storing at x * 256 + y transposes the image; the file lists the bottom row first,
            // which matches y counted from the bottom. Rows of 256 x 3 bytes need no padding, so
            // none is skipped.
            uint8_t* out = pixels + 4 * (x * kBitmapSize + y);
            out[0] = red;
            out[1] = green;
            out[2] = blue;
            out[3] = (red == 255 && green == 255 && blue == 255) ? 0 : 255;
        }
    }
    std::fclose(f);
}
