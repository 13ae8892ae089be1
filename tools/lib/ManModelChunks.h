#pragma once
#include <cstdint>
#include <string>
#include <vector>

// Builds the bytes of a 3DS file: chunks nest by begin()/end(), and end() writes each
// chunk's length (header, data and sub-chunks) back into its header. Little-endian.
class C3dsChunkWriter {
public:
    std::vector<uint8_t> bytes;

    void begin(uint16_t id);
    void end();
    // A bare header with a length of the caller's choosing (for damaged-file fixtures).
    void header(uint16_t id, uint32_t length);
    void u8(uint8_t value) { bytes.push_back(value); }
    void u16(uint16_t value);
    void i16(int16_t value) { u16(static_cast<uint16_t>(value)); }
    void u32(uint32_t value);
    void f32(float value);
    void name(const std::string& text);  // with its terminating zero
    // Writes the bytes to path; false when the file cannot be written completely.
    bool save(const std::string& path) const;

private:
    std::vector<size_t> open;
};
