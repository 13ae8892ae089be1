/*
 * Encodes the fixed 256 x 256 CPicture as a 24-bit BMP and writes it to disk. EncodeBitmap starts
 * from a zeroed 54-byte header and stores each field at its fixed offset with the little-endian
 * helpers. It then appends the pixel rows. WriteBitmap writes the whole buffer and reports any
 * failure.
 */
#include "BmpWriter.h"

#include <cstdio>

namespace {
constexpr uint32_t kHeaderBytes = 54;
constexpr uint32_t kInfoHeaderBytes = 40;

void put16(std::vector<uint8_t>& out, size_t at, uint32_t value) {
    out[at] = value & 0xff;
    out[at + 1] = (value >> 8) & 0xff;
}

void put32(std::vector<uint8_t>& out, size_t at, uint32_t value) {
    put16(out, at, value & 0xffff);
    put16(out, at + 2, value >> 16);
}
}  // namespace

std::vector<uint8_t> EncodeBitmap(const CPicture& picture) {
    const uint32_t side = CPicture::size;
    const uint32_t pixelBytes = side * side * 3;
    // Header fields not set below, such as the reserved bytes and the colour counts, stay zero
    // from this fill.
    std::vector<uint8_t> out(kHeaderBytes, 0);
    out[0] = 'B';
    out[1] = 'M';
    put32(out, 2, kHeaderBytes + pixelBytes);  // file size
    put32(out, 10, kHeaderBytes);              // where the pixels start
    put32(out, 14, kInfoHeaderBytes);
    put32(out, 18, side);                      // width
    put32(out, 22, side);                      // height; positive: bottom row first
    put16(out, 26, 1);                         // planes
    put16(out, 28, 24);                        // bits per pixel
    put32(out, 30, 0);                         // no compression
    put32(out, 34, pixelBytes);
    put32(out, 38, 2835);                      // 72 dots per inch, in dots per metre
    put32(out, 42, 2835);
    // The pixels are appended after the 54 header bytes, so the header must already have its full
    // size; 256 x 256 x 3 = 196608 bytes follow it.
    out.reserve(kHeaderBytes + pixelBytes);
    for (int y = 0; y < CPicture::size; ++y)
        for (int x = 0; x < CPicture::size; ++x) {
            const CRgb& c = picture.at(x, y);
            out.push_back(c.b);
            out.push_back(c.g);
            out.push_back(c.r);
        }
    return out;
}

bool WriteBitmap(const std::string& path, const CPicture& picture) {
    std::vector<uint8_t> bytes = EncodeBitmap(picture);
    FILE* f = std::fopen(path.c_str(), "wb");
    bool written = f && std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // Only a file that opened is closed; a failed close also counts as not written.
    if (f) written = (std::fclose(f) == 0) && written;
    if (!written) std::printf("could not write %s\n", path.c_str());
    return written;
}
