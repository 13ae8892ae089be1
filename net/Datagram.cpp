/*
 * Packs and unpacks the session's fixed-size datagrams. Writers zero the whole buffer, set the
 * type byte and put little-endian values at fixed offsets. Readers go through CDatagramView, which
 * returns zero past the received length, so a short datagram decodes as if it were padded with
 * zeros.
 */
#include "net/Datagram.h"

#include <cstring>

#include "kite/Kite.h"

namespace {
void putU32(uint8_t* out, size_t offset, uint32_t v) {
    // Writes the lowest byte first: 0x11223344 becomes the bytes 44 33 22 11.
    for (int i = 0; i < 4; ++i) out[offset + i] = static_cast<uint8_t>(v >> (8 * i));
}

void putFloat(uint8_t* out, size_t offset, float f) {
    // The float's bit pattern is copied, not its converted value.
    uint32_t bits;
    std::memcpy(&bits, &f, 4);
    putU32(out, offset, bits);
}

void startDatagram(uint8_t* out, DatagramType type) {
    std::memset(out, 0, kDatagramSize);
    out[0] = type;
}
}  // namespace

float CDatagramView::floatAt(size_t offset) const {
    uint32_t bits = 0;
    for (int i = 0; i < 4; ++i) bits |= static_cast<uint32_t>(byteAt(offset + i)) << (8 * i);
    float f;
    std::memcpy(&f, &bits, 4);
    return f;
}

uint32_t CDatagramView::rawU32At(size_t offset) const {
    // The bytes keep their stored memory order, so the result equals what encodeIntroduction
    // copied in, on any host.
    uint8_t b[4] = {byteAt(offset), byteAt(offset + 1), byteAt(offset + 2), byteAt(offset + 3)};
    uint32_t v;
    std::memcpy(&v, b, 4);
    return v;
}

uint16_t CDatagramView::u16At(size_t offset) const {
    return static_cast<uint16_t>(byteAt(offset) | byteAt(offset + 1) << 8);
}

size_t encodeState(const CKite& kite, uint8_t out[kDatagramSize]) {
    startDatagram(out, kStateDatagram);
    if (const CKiteControl* c = kite.control) {
        // The mode travels as a float, just like the other values.
        putFloat(out, 4, static_cast<float>(c->mode));
        putFloat(out, 8, c->legPull[0]);
        putFloat(out, 12, c->legPull[1]);
        // Grabs are multiplied by 1.16 on sending; decodeState leaves them scaled.
        putFloat(out, 16, c->grab[0] * kGrabWireScale);
        putFloat(out, 20, c->grab[1] * kGrabWireScale);
    }
    // The zero triple that ends the nodes is already in place: the datagram starts zeroed,
    // and after a 40th node only two of its floats fit.
    for (int i = 0; i < kMaxNetNodes && kite.node(i); ++i) {
        const Vec3& p = kite.nodes[i]->position;
        // Node i starts at 24 + 12 * i, so node 39 fills bytes 492 to 503.
        size_t at = kStateNodesOffset + 12 * i;
        putFloat(out, at, p.x);
        putFloat(out, at + 4, p.y);
        putFloat(out, at + 8, p.z);
    }
    return kDatagramSize;
}

size_t encodeChat(const char* text, uint8_t out[kDatagramSize]) {
    startDatagram(out, kChatDatagram);
    // Text longer than 507 bytes is cut; the zeroed buffer supplies the final NUL in byte 511.
    size_t n = strnlen(text, kMaxChatLength);
    std::memcpy(out + kPayloadOffset, text, n);
    return kDatagramSize;
}

size_t encodeHello(uint8_t out[kDatagramSize]) {
    startDatagram(out, kHelloDatagram);
    return kDatagramSize;
}

size_t encodeIntroduction(uint32_t address, uint16_t port, uint8_t out[kDatagramSize]) {
    startDatagram(out, kIntroductionDatagram);
    std::memcpy(out + 4, &address, 4);  // network byte order, as stored
    // The port is written low byte first, the order u16At reads.
    out[8] = static_cast<uint8_t>(port);
    out[9] = static_cast<uint8_t>(port >> 8);
    return kDatagramSize;
}

CStateValues decodeState(const CDatagramView& d) {
    CStateValues v;
    v.mode = d.floatAt(4);
    v.legPull[0] = d.floatAt(8);
    v.legPull[1] = d.floatAt(12);
    v.grab[0] = d.floatAt(16);
    v.grab[1] = d.floatAt(20);
    // All 40 triples are read; nodes that were never sent decode as zero.
    for (int i = 0; i < kMaxNetNodes; ++i) {
        size_t at = kStateNodesOffset + 12 * i;
        v.nodes[i] = {d.floatAt(at), d.floatAt(at + 4), d.floatAt(at + 8)};
    }
    return v;
}

void decodeChat(const CDatagramView& d, char out[kMaxReceivedChat + 1]) {
    size_t n = 0;
    // Copying stops at 508 bytes, at the end of the received data, or at a NUL, and out is
    // terminated in every case.
    while (n < kMaxReceivedChat && kPayloadOffset + n < d.length && d.bytes[kPayloadOffset + n]) {
        out[n] = static_cast<char>(d.bytes[kPayloadOffset + n]);
        ++n;
    }
    out[n] = '\0';
}

void decodeIntroduction(const CDatagramView& d, uint32_t* address, uint16_t* port) {
    *address = d.rawU32At(4);
    *port = d.u16At(8);
}
