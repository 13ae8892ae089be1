#pragma once
#include <cstddef>
#include <cstdint>

#include "kite/Vec3.h"

class CKite;

// Every datagram of the session is this long. Byte 0 is the type, bytes 1 to 3 unused;
// numbers are little-endian, floats IEEE single precision.
constexpr size_t kDatagramSize = 512;
// Only the first nodes of a kite travel: 24 + 12 * 40 = 504 bytes.
constexpr int kMaxNetNodes = 40;
constexpr size_t kStateNodesOffset = 24;
constexpr size_t kPayloadOffset = 4;
// Longest chat text sent; the NUL after it is the datagram's last byte.
constexpr size_t kMaxChatLength = kDatagramSize - kPayloadOffset - 1;
// Longest chat text taken from a received datagram (it may lack the NUL).
constexpr size_t kMaxReceivedChat = kDatagramSize - kPayloadOffset;
// Grab activations travel scaled so that a peer's arms reach the board.
constexpr float kGrabWireScale = 1.16f;

enum DatagramType : uint8_t {
    kStateDatagram = 0,
    kIntroductionDatagram = 4,
    kHelloDatagram = 5,
    kChatDatagram = 6,
};

// The values of one state datagram. Every triple is decoded; the receiving kite's own
// node count decides how many of them it uses.
struct CStateValues {
    float mode = 0.0f;
    float legPull[2] = {};
    float grab[2] = {};  // as received, already scaled by the sender
    Vec3 nodes[kMaxNetNodes];
};

// A received datagram as read: bytes beyond `length` count as zero and are never read.
struct CDatagramView {
    const uint8_t* bytes = nullptr;
    size_t length = 0;

    uint8_t byteAt(size_t offset) const { return offset < length ? bytes[offset] : 0; }
    uint8_t type() const { return byteAt(0); }
    float floatAt(size_t offset) const;
    uint32_t rawU32At(size_t offset) const;  // the four bytes as stored, no reordering
    uint16_t u16At(size_t offset) const;     // little-endian
};

// Writers fill all 512 bytes (unused bytes zero) and return kDatagramSize.
size_t encodeState(const CKite& kite, uint8_t out[kDatagramSize]);
size_t encodeChat(const char* text, uint8_t out[kDatagramSize]);
size_t encodeHello(uint8_t out[kDatagramSize]);
size_t encodeIntroduction(uint32_t address, uint16_t port, uint8_t out[kDatagramSize]);

CStateValues decodeState(const CDatagramView& d);
// Copies the chat text (at most kMaxReceivedChat bytes, up to the first NUL) into out.
void decodeChat(const CDatagramView& d, char out[kMaxReceivedChat + 1]);
void decodeIntroduction(const CDatagramView& d, uint32_t* address, uint16_t* port);
