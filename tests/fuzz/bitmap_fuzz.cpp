// Any bytes as a picture file: the reader must stay inside the 256 x 256 pixel array,
// keep the white-is-transparent rule, and leave the pixels alone when it rejects a file.
#include <cstdint>
#include <cstring>

#include "FuzzInput.h"
#include "render/Bitmap.h"

namespace {
// Guard bytes around the pixel array catch a write past either end even where the
// address checker would see only a neighbouring field.
constexpr size_t kGuard = 64;
constexpr uint8_t kGuardByte = 0xA5;
constexpr uint8_t kUntouched = 0x5A;
uint8_t area[kGuard + kBitmapBytes + kGuard];

bool guardsIntact() {
    for (size_t i = 0; i < kGuard; ++i)
        if (area[i] != kGuardByte || area[kGuard + kBitmapBytes + i] != kGuardByte) return false;
    return true;
}
}  // namespace

void fuzz::setUpTarget() {}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string path = fuzz::writeScratchFile(".bmp", data, size);
    std::memset(area, kGuardByte, sizeof area);
    uint8_t* pixels = area + kGuard;
    std::memset(pixels, kUntouched, kBitmapBytes);
    uint32_t width = 0, height = 0;
    ReadBitmap(path.c_str(), &width, &height, pixels);
    fuzz::require(guardsIntact());

    // The declared size is the two low bytes of each header field (missing bytes read 255).
    auto headerByte = [&](size_t i) -> uint32_t { return i < size ? data[i] : 255u; };
    fuzz::require(width == headerByte(18) + 256u * headerByte(19));
    fuzz::require(height == headerByte(22) + 256u * headerByte(23));

    bool accepted = width == kBitmapSize && height == kBitmapSize;
    for (int i = 0; i < kBitmapSize * kBitmapSize; ++i) {
        const uint8_t* p = pixels + 4 * i;
        if (!accepted) {
            fuzz::require(p[0] == kUntouched && p[1] == kUntouched && p[2] == kUntouched &&
                          p[3] == kUntouched);
            continue;
        }
        bool white = p[0] == 255 && p[1] == 255 && p[2] == 255;
        fuzz::require(p[3] == (white ? 0 : 255));
    }
    return 0;
}
