#include "model3ds/C3dsFileFormat.h"

#include <cstring>
#include <limits>

namespace {
constexpr uint32_t kHeaderSize = 6;
}

void C3dsFileFormat::seekToPosition() { file.seekg(position, std::ios::beg); }

bool C3dsFileFormat::readBytes(void* out, int n) {
    if (!file.is_open() || !file.good()) return false;
    file.read(static_cast<char*>(out), n);
    if (file.gcount() != n) return false;
    position += n;
    seekToPosition();
    return true;
}

// The file is little-endian; assemble the values byte by byte so the host order does
// not matter.
bool C3dsFileFormat::readU16(uint16_t& value) {
    uint8_t b[2];
    if (!readBytes(b, 2)) return false;
    value = static_cast<uint16_t>(b[0] | (b[1] << 8));
    return true;
}

bool C3dsFileFormat::readI16(int16_t& value) {
    uint16_t raw;
    if (!readU16(raw)) return false;
    value = static_cast<int16_t>(raw);
    return true;
}

bool C3dsFileFormat::readU32(uint32_t& value) {
    uint8_t b[4];
    if (!readBytes(b, 4)) return false;
    value = uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 | uint32_t(b[3]) << 24;
    return true;
}

bool C3dsFileFormat::readFloat(float& value) {
    uint32_t raw;
    if (!readU32(raw)) return false;
    std::memcpy(&value, &raw, sizeof value);
    return true;
}

bool C3dsFileFormat::readName(char* name) {
    int length = 0;
    for (;;) {
        char c;
        if (!readBytes(&c, 1)) {
            name[length] = '\0';
            return false;
        }
        if (c == '\0') break;
        if (length < k3dsNameSize - 1) name[length++] = c;
    }
    name[length] = '\0';
    return true;
}

void C3dsFileFormat::skipChunk(int32_t headerOffset, uint32_t length) {
    if (length < kHeaderSize) length = kHeaderSize;
    int64_t end = int64_t(headerOffset) + length;
    // An end beyond what the position can hold is past any file we can read: park the
    // position at the largest offset, where the next header read fails.
    if (end > std::numeric_limits<int32_t>::max()) end = std::numeric_limits<int32_t>::max();
    position = static_cast<int32_t>(end);
    seekToPosition();
}
