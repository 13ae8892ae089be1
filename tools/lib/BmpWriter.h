#pragma once
#include <cstdint>
#include <string>
#include <vector>

// One colour of a picture we make.
struct CRgb {
    uint8_t r = 0, g = 0, b = 0;
};

// A 256 x 256 RGB picture in the program's own terms: column x counted from the left,
// row y counted from the bottom (the order in which a BMP stores its rows).
struct CPicture {
    static constexpr int size = 256;
    std::vector<CRgb> pixels = std::vector<CRgb>(size * size);

    CRgb& at(int x, int y) { return pixels[y * size + x]; }
    const CRgb& at(int x, int y) const { return pixels[y * size + x]; }
};

// The bytes of an uncompressed 24-bit BMP of the picture: a 54-byte header (file
// header and 40-byte information header), then the rows bottom first, each pixel as
// blue, green, red. 256 pixels make 768 bytes a row, so no row padding is needed.
std::vector<uint8_t> EncodeBitmap(const CPicture& picture);

// Writes the picture to path as a 24-bit BMP; false (with one console line) when the
// file cannot be written completely.
bool WriteBitmap(const std::string& path, const CPicture& picture);
