#pragma once
#include <cstdint>
#include <fstream>

// Longest name a 3DS chunk may carry here (plus its terminating zero).
constexpr int k3dsNameSize = 260;

// The byte stream of a 3DS file and the read position. Every primitive read starts at
// `position`, checks that the bytes are there, advances `position` and seeks the stream
// to it, so that a chunk handler that stops half-way leaves the walker at a known place.
class C3dsFileFormat {
public:
    std::ifstream file;
    int32_t position = 0;

    // Reads n bytes into out; false (position unchanged) when the file ends first.
    bool readBytes(void* out, int n);
    bool readU8(uint8_t& value) { return readBytes(&value, 1); }
    bool readU16(uint16_t& value);
    bool readI16(int16_t& value);
    bool readU32(uint32_t& value);
    bool readFloat(float& value);
    // Reads a zero-terminated name into name (k3dsNameSize bytes). A longer name is cut at
    // k3dsNameSize - 1 characters and the rest is skipped up to its zero, so the position
    // still ends just past the name. False when the file ends before the zero.
    bool readName(char* name);
    // Jumps to the end of the chunk whose header starts at headerOffset. A length shorter
    // than the 6-byte header cannot be right; it steps just past the header instead of
    // rereading the same header or going backwards.
    void skipChunk(int32_t headerOffset, uint32_t length);

protected:
    void seekToPosition();
};
