/*
 * Checks the wire format of the state, chat and introduction datagrams. Each test encodes into a
 * buffer, then checks the bytes against explicit little-endian patterns and reads them back
 * through the matching decode function. Buffers are prefilled with 0xAB, so any byte the encoder
 * leaves unwritten fails a zero check. Decoders are also given short or NUL-less input, to show
 * that reads stop at the received length.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "net/NetFixtures.h"

using namespace nettest;

namespace {
// Copies count bytes from offset so that gtest prints a mismatch as a byte list; offset + count
// must stay inside the buffer.
std::vector<uint8_t> bytesAt(const uint8_t* d, size_t offset, size_t count) {
    return std::vector<uint8_t>(d + offset, d + offset + count);
}
using Bytes = std::vector<uint8_t>;
}  // namespace

TEST(StateDatagram, ByteLayoutOfRiderValuesAndNodes) {
    // 37 nodes: from 36 on the kite has rider records, so control is set and the rider values are
    // encoded.
    CKite kite(writeKite(37).c_str());
    ASSERT_NE(kite.control, nullptr);
    kite.control->mode = 2;
    kite.control->legPull[0] = 0.5f;
    kite.control->legPull[1] = -1.0f;
    kite.control->grab[0] = 1.0f;
    kite.control->grab[1] = 0.0f;
    kite.nodes[0]->position = {1.0f, 2.0f, 3.0f};
    kite.nodes[1]->position = {-2.0f, 0.25f, 0.0f};

    uint8_t d[kDatagramSize];
    // 0xAB marks bytes the encoder never wrote; every gap and tail byte checked below must come
    // out zero.
    std::memset(d, 0xAB, sizeof d);
    ASSERT_EQ(encodeState(kite, d), kDatagramSize);

    // Layout: bytes 0 to 3 are zero here, mode is at 4, the leg pulls at 8 and 12, the grabs at 16
    // and 20, then node triples of three little-endian floats from byte 24.
    EXPECT_EQ(bytesAt(d, 0, 4), (Bytes{0, 0, 0, 0}));
    EXPECT_EQ(bytesAt(d, 4, 4), (Bytes{0x00, 0x00, 0x00, 0x40}));   // mode 2.0
    EXPECT_EQ(bytesAt(d, 8, 4), (Bytes{0x00, 0x00, 0x00, 0x3F}));   // 0.5
    EXPECT_EQ(bytesAt(d, 12, 4), (Bytes{0x00, 0x00, 0x80, 0xBF}));  // -1.0
    EXPECT_EQ(bytesAt(d, 16, 4), (Bytes{0xE1, 0x7A, 0x94, 0x3F}));  // grab 1.0 * 1.16
    EXPECT_EQ(bytesAt(d, 20, 4), (Bytes{0, 0, 0, 0}));
    EXPECT_EQ(bytesAt(d, 24, 12), (Bytes{0x00, 0x00, 0x80, 0x3F, 0x00, 0x00, 0x00, 0x40,
                                         0x00, 0x00, 0x40, 0x40}));  // node 0 (1, 2, 3)
    EXPECT_EQ(bytesAt(d, 36, 12), (Bytes{0x00, 0x00, 0x00, 0xC0, 0x00, 0x00, 0x80, 0x3E,
                                         0, 0, 0, 0}));  // node 1 (-2, 0.25, 0)
    // After node 36 comes the zero triple, then nothing but zeros.
    for (size_t i = 24 + 12 * 37; i < kDatagramSize; ++i) ASSERT_EQ(d[i], 0) << "byte " << i;
}

TEST(StateDatagram, OnlyTheFirstFortyNodesTravel) {
    struct Case {
        int nodeCount;
        int carried;
    };
    // Kites around the forty-node limit: 12, 39 and 40 nodes carry all of theirs, while 45 carries
    // only the first 40.
    for (Case c : {Case{12, 12}, Case{39, 39}, Case{40, 40}, Case{45, 40}}) {
        SCOPED_TRACE(c.nodeCount);
        CKite kite(writeKite(c.nodeCount).c_str());
        uint8_t d[kDatagramSize];
        std::memset(d, 0xAB, sizeof d);
        encodeState(kite, d);
        CStateValues v = decodeState({d, kDatagramSize});
        for (int i = 0; i < c.carried; ++i) EXPECT_EQ(v.nodes[i], kite.nodes[i]->position);
        // The zero triple after the last node: cut to the two floats that fit after a
        // 40th node, and nothing of a 41st node gets in.
        for (size_t i = kStateNodesOffset + 12 * c.carried; i < kDatagramSize; ++i)
            ASSERT_EQ(d[i], 0) << "byte " << i;
    }
}

TEST(StateDatagram, DecodesWhatWasEncoded) {
    CKite kite(writeKite(40).c_str());
    kite.control->mode = 3;
    kite.control->legPull[1] = 0.75f;
    kite.control->grab[0] = 0.5f;
    uint8_t d[kDatagramSize];
    encodeState(kite, d);
    CStateValues v = decodeState({d, kDatagramSize});
    EXPECT_EQ(v.mode, 3.0f);
    EXPECT_EQ(v.legPull[1], 0.75f);
    // Grab goes out multiplied by kGrabWireScale and decodeState does not divide it back, so the
    // product is compared with float tolerance.
    EXPECT_FLOAT_EQ(v.grab[0], 0.5f * kGrabWireScale);
    EXPECT_EQ(v.nodes[39], (Vec3{39, 49, -39}));
}

// A short datagram reads as if the missing bytes were zero; the received bytes sit at
// the very end of their own allocation so that a read past them would be caught.
TEST(StateDatagram, ShortDatagramsReadMissingBytesAsZero) {
    CKite kite(writeKite(40).c_str());
    kite.control->mode = 1;
    uint8_t full[kDatagramSize];
    encodeState(kite, full);
    // Cut points: 0 and 1 give no full field, 6 splits the mode float and 30 ends half way through
    // node 0's y. 503 drops the last byte of node 39's z, and 511 is one byte short of a full
    // datagram.
    for (size_t length : {size_t{0}, size_t{1}, size_t{6}, size_t{30}, size_t{503}, size_t{511}}) {
        SCOPED_TRACE(length);
        // A vector of exactly length bytes, so any read past the received length leaves the
        // allocation.
        std::vector<uint8_t> received(full, full + length);
        uint8_t padded[kDatagramSize] = {};
        std::memcpy(padded, full, length);
        CStateValues got = decodeState({received.data(), received.size()});
        CStateValues want = decodeState({padded, kDatagramSize});
        EXPECT_EQ(std::memcmp(&got, &want, sizeof got), 0);
    }
}

TEST(ChatDatagram, TextIsCutToFitAndEndsWithNul) {
    struct Case {
        std::string text;
        size_t sentLength;
    };
    // Text starts at byte 4 and at most 507 characters are sent, which leaves the final datagram
    // byte for the NUL; 600 characters are cut to 507.
    for (const Case& c : {Case{"", 0}, Case{"hello", 5}, Case{std::string(507, 'a'), 507},
                          Case{std::string(600, 'b'), 507}}) {
        SCOPED_TRACE(c.text.size());
        uint8_t d[kDatagramSize];
        std::memset(d, 0xAB, sizeof d);
        encodeChat(c.text.c_str(), d);
        EXPECT_EQ(d[0], kChatDatagram);
        EXPECT_EQ(std::memcmp(d + 4, c.text.data(), c.sentLength), 0);
        for (size_t i = 4 + c.sentLength; i < kDatagramSize; ++i) ASSERT_EQ(d[i], 0);
        char text[kMaxReceivedChat + 1];
        decodeChat({d, kDatagramSize}, text);
        EXPECT_EQ(std::string(text), c.text.substr(0, c.sentLength));
    }
}

// Without a NUL, the decoded text runs from byte 4 to the end of what arrived: 4 bytes give an
// empty string, 20 give 16 characters, and a full datagram gives 508.
TEST(ChatDatagram, ReceivedTextStopsAtTheEndOfWhatArrived) {
    struct Case {
        size_t length;
        size_t textLength;
    };
    // No NUL anywhere: the text runs to the received end, at most 508 bytes.
    for (Case c : {Case{4, 0}, Case{20, 16}, Case{kDatagramSize, 508}}) {
        SCOPED_TRACE(c.length);
        std::vector<uint8_t> d(c.length, 'x');
        d[0] = kChatDatagram;
        char text[kMaxReceivedChat + 1];
        decodeChat({d.data(), d.size()}, text);
        EXPECT_EQ(std::strlen(text), c.textLength);
    }
}

TEST(IntroductionDatagram, AddressAsStoredAndLittleEndianPort) {
    uint8_t d[kDatagramSize];
    encodeIntroduction(ip("127.0.0.1"), 0x1234, d);
    EXPECT_EQ(d[0], kIntroductionDatagram);
    // Bytes 4 to 7 hold the address in its stored memory order and bytes 8 and 9 hold the port low
    // byte first, so 0x1234 arrives as 0x34, 0x12.
    EXPECT_EQ(bytesAt(d, 4, 6), (Bytes{0x7F, 0x00, 0x00, 0x01, 0x34, 0x12}));
    uint32_t address;
    uint16_t port;
    decodeIntroduction({d, kDatagramSize}, &address, &port);
    EXPECT_EQ(address, ip("127.0.0.1"));
    EXPECT_EQ(port, 0x1234);
    // As the "new player" line prints it.
    EXPECT_EQ(addressAsStoredInteger(address), 16777343);
}
