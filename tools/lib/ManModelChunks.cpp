/*
 * Implements the chunk writer: begin() pushes the offset of a new chunk and writes its header with
 * a zero length, and end() pops the newest offset and patches the length, so begin and end calls
 * must pair in nested order. All other writers append little-endian values to bytes.
 */
#include "ManModelChunks.h"

#include <cstdio>
#include <cstring>

void C3dsChunkWriter::begin(uint16_t id) {
    open.push_back(bytes.size());
    header(id, 0);
}

void C3dsChunkWriter::end() {
    const size_t start = open.back();
    open.pop_back();
    // The length counts the 6-byte header too: a chunk begun at offset 10 with 20 bytes written
    // since then gets length 20.
    const uint32_t length = static_cast<uint32_t>(bytes.size() - start);
    // The length sits after the 2-byte id, in bytes start+2 to start+5.
    for (int i = 0; i < 4; ++i) bytes[start + 2 + i] = static_cast<uint8_t>(length >> (8 * i));
}

void C3dsChunkWriter::header(uint16_t id, uint32_t length) {
    u16(id);
    u32(length);
}

void C3dsChunkWriter::u16(uint16_t value) {
    bytes.push_back(static_cast<uint8_t>(value));
    bytes.push_back(static_cast<uint8_t>(value >> 8));
}

void C3dsChunkWriter::u32(uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

void C3dsChunkWriter::f32(float value) {
    uint32_t raw;
    std::memcpy(&raw, &value, sizeof raw);
    u32(raw);
}

void C3dsChunkWriter::name(const std::string& text) {
    bytes.insert(bytes.end(), text.begin(), text.end());
    bytes.push_back(0);
}

bool C3dsChunkWriter::save(const std::string& path) const {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // Closing can still fail while flushing buffered data, so both results must succeed.
    return std::fclose(f) == 0 && written;
}
