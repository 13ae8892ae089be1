#pragma once
#include <cstdint>
#include <functional>
#include <string>

struct CRgb {
    uint8_t r, g, b;
};

// Writes a 24-bit uncompressed BMP of width x height. pixel(x, y) gives image column x
// from the left and row y from the bottom, the order in which BMP stores its rows.
// Answers false when the file cannot be written.
bool writeBmp24(const std::string& path, int width, int height,
                const std::function<CRgb(int x, int y)>& pixel);
