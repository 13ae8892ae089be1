/*
 * Wraps the BSD calls for one IPv4 UDP socket and converts addresses. create() must come before
 * bind(). A failed bind closes the descriptor, so receive and send then return -1 or false at
 * once. Every receive and send passes MSG_DONTWAIT, so a frame never waits on the network.
 * Addresses stay in network byte order throughout; only ports are converted.
 */
#include "net/Socket.h"

#include <arpa/inet.h>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace {
sockaddr_in makeAddress(uint32_t address, uint16_t port) {
    sockaddr_in a{};
    a.sin_family = AF_INET;
    // The address is stored as given, already in network byte order; only the port is converted.
    a.sin_addr.s_addr = address;
    a.sin_port = htons(port);
    return a;
}
}  // namespace

CUdpSocket::~CUdpSocket() { close(); }

bool CUdpSocket::create() {
    // Closing first means calling create() again does not leak the earlier descriptor.
    close();
    fd = ::socket(AF_INET, SOCK_DGRAM, 0);
    if (fd < 0) {
        printf("error: %d\n", errno);
        return false;
    }
    // Receives must never hold up a frame.
    int flags = fcntl(fd, F_GETFL, 0);
    // If F_GETFL fails, the socket stays blocking, but MSG_DONTWAIT still keeps each receive and
    // send from waiting.
    if (flags >= 0) fcntl(fd, F_SETFL, flags | O_NONBLOCK);
    return true;
}

bool CUdpSocket::bind(uint32_t address, uint16_t port) {
    if (fd < 0) return false;
    sockaddr_in a = makeAddress(address, port);
    if (::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
        close();
        return false;
    }
    socklen_t size = sizeof a;
    // Reads back the bound port, which is the one the system picked when port 0 was asked for.
    if (getsockname(fd, reinterpret_cast<sockaddr*>(&a), &size) == 0) boundPort = ntohs(a.sin_port);
    return true;
}

void CUdpSocket::close() {
    if (fd >= 0) ::close(fd);
    // With fd at -1, repeated close() calls and the destructor do nothing more.
    fd = -1;
    boundPort = 0;
}

long CUdpSocket::receive(uint8_t* buffer, size_t capacity, uint32_t* fromAddress,
                         uint16_t* fromPort) {
    if (fd < 0) return -1;
    sockaddr_in from{};
    socklen_t size = sizeof from;
    ssize_t n = ::recvfrom(fd, buffer, capacity, MSG_DONTWAIT, reinterpret_cast<sockaddr*>(&from),
                           &size);
    // An empty queue fails with EAGAIN and lands here, the same as any other error.
    if (n < 0) return -1;
    if (fromAddress) *fromAddress = from.sin_addr.s_addr;
    if (fromPort) *fromPort = ntohs(from.sin_port);
    return static_cast<long>(n);
}

bool CUdpSocket::send(const uint8_t* data, size_t length, uint32_t address, uint16_t port) {
    if (fd < 0) return false;
    sockaddr_in to = makeAddress(address, port);
    // A partial send counts as a failure.
    return ::sendto(fd, data, length, MSG_DONTWAIT, reinterpret_cast<sockaddr*>(&to), sizeof to) ==
           static_cast<ssize_t>(length);
}

uint32_t addressFromText(const char* text) { return inet_addr(text); }

int32_t addressAsStoredInteger(uint32_t address) {
    uint8_t b[4];
    std::memcpy(b, &address, 4);
    return static_cast<int32_t>(static_cast<uint32_t>(b[0]) | static_cast<uint32_t>(b[1]) << 8 |
                                static_cast<uint32_t>(b[2]) << 16 |
                                static_cast<uint32_t>(b[3]) << 24);
}

void sleepMilliseconds(int milliseconds) {
    // Zero or negative durations return at once.
    if (milliseconds > 0) std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}
