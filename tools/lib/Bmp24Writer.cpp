/*
 * Builds a 24-bit uncompressed BMP in memory and writes it to a file in one call. The
 * little-endian helpers append the header fields in file order. The pixels are then requested row
 * by row from y = 0 upward, and each row is padded.
 */
#include "Bmp24Writer.h"

#include <cstdio>
#include <vector>

namespace {

void put16(std::vector<uint8_t>& out, uint32_t v) {
    out.push_back(v & 0xff);
    out.push_back((v >> 8) & 0xff);
}

void put32(std::vector<uint8_t>& out, uint32_t v) {
    put16(out, v & 0xffff);
    put16(out, v >> 16);
}

}  // namespace

bool writeBmp24(const std::string& path, int width, int height,
                const std::function<CRgb(int x, int y)>& pixel) {
    if (width <= 0 || height <= 0) return false;
    // Rows are padded to a multiple of 4 bytes: width 5 gives 15 bytes, and (15 + 3) & ~3 = 16.
    const uint32_t rowBytes = (static_cast<uint32_t>(width) * 3 + 3) & ~3u;
    const uint32_t imageBytes = rowBytes * static_cast<uint32_t>(height);
    std::vector<uint8_t> out;
    out.reserve(54 + imageBytes);
    out.push_back('B');
    out.push_back('M');
    put32(out, 54 + imageBytes);
    put32(out, 0);
    put32(out, 54);  // pixel data offset
    put32(out, 40);  // info header size
    put32(out, static_cast<uint32_t>(width));
    put32(out, static_cast<uint32_t>(height));
    put16(out, 1);   // planes
    put16(out, 24);  // bits per pixel
    put32(out, 0);   // no compression
    put32(out, imageBytes);
    put32(out, 2835);  // 72 dpi
    put32(out, 2835);
    put32(out, 0);
    put32(out, 0);
    for (int y = 0; y < height; ++y) {
        size_t rowStart = out.size();
        for (int x = 0; x < width; ++x) {
            CRgb c = pixel(x, y);
            out.push_back(c.b);
            out.push_back(c.g);
            out.push_back(c.r);
        }
        // Zero-fills the row's padding; this does nothing when width x 3 is already a multiple of
        // 4.
        out.resize(rowStart + rowBytes, 0);
    }
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    bool ok = std::fwrite(out.data(), 1, out.size(), f) == out.size();
    // The file is closed even after a short write; either failure gives false.
    return std::fclose(f) == 0 && ok;
}
