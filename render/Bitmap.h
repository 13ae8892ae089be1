#pragma once
#include <cstdint>

constexpr int kBitmapSize = 256;
constexpr int kBitmapBytes = kBitmapSize * kBitmapSize * 4;

// A 256 x 256 RGBA picture, stored transposed: element x * 256 + y holds image column x
// (from the left) and image row y (from the bottom). Pure white is transparent (alpha 0).
// A new CBitmap is zero-filled and declares 256 x 256, so a picture that failed to load
// is still safe to upload or sample.
struct CBitmap {
    uint8_t pixels[kBitmapBytes] = {};
    uint32_t width = kBitmapSize;
    uint32_t height = kBitmapSize;

    // RGBA of image column x, row y (from the bottom).
    const uint8_t* pixel(int x, int y) const { return pixels + 4 * (x * kBitmapSize + y); }
};

// Reads a 24-bit 256 x 256 BMP into pixels (kBitmapBytes bytes) and stores the declared
// size. Prints "could not open bitmap" or "invalid bitmap size" and leaves the pixels
// untouched on failure; a file that ends early reads as white.
void ReadBitmap(const char* fileName, uint32_t* width, uint32_t* height, uint8_t* pixels);
inline void ReadBitmap(const char* fileName, CBitmap& bitmap) {
    ReadBitmap(fileName, &bitmap.width, &bitmap.height, bitmap.pixels);
}
