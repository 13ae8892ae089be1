#pragma once
#include <cstddef>
#include <cstdint>

// A UDP socket over the BSD socket calls. Every receive is non-blocking, so polling it
// from a frame never waits. Addresses are IPv4 in network byte order (as they travel),
// ports in host byte order.
class CUdpSocket {
public:
    int fd = -1;
    uint16_t boundPort = 0;  // the port actually bound (differs from the asked one for 0)

    CUdpSocket() = default;
    ~CUdpSocket();
    CUdpSocket(const CUdpSocket&) = delete;
    CUdpSocket& operator=(const CUdpSocket&) = delete;

    // Creates the socket; on failure prints "error: <code>" and leaves it closed.
    bool create();
    // Binds to the given local address (network order; 0 = any) and port (0 = any free
    // one). A failed bind closes the socket without a message, so later calls do nothing.
    bool bind(uint32_t address, uint16_t port);
    bool isOpen() const { return fd >= 0; }
    void close();

    // Reads one waiting datagram into buffer; returns its length (which may be 0 for an
    // empty datagram) or -1 when nothing is waiting or the socket is closed.
    long receive(uint8_t* buffer, size_t capacity, uint32_t* fromAddress, uint16_t* fromPort);
    // Sends one datagram; errors are ignored by the callers (a lost datagram is missed).
    bool send(const uint8_t* data, size_t length, uint32_t address, uint16_t port);
};

// Dotted IPv4 text to an address in network byte order; invalid text gives 255.255.255.255.
uint32_t addressFromText(const char* text);
// The four stored bytes of an address read as a little-endian signed integer, as the
// introduction message prints it.
int32_t addressAsStoredInteger(uint32_t address);

void sleepMilliseconds(int milliseconds);
