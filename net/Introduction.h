#pragma once
#include <cstdint>

// Pacing of the hello exchange after an introduction datagram: up to kIntroductionTries
// hellos kIntroductionSpacingMs apart, spread over frames so that no frame waits.
constexpr int kIntroductionTries = 40;
constexpr int kIntroductionSpacingMs = 25;

// One introduction in progress; a further introduction is ignored until this one ends.
struct CIntroduction {
    int32_t pending = 0;
    uint32_t address = 0;  // network byte order, as received
    uint16_t port = 0;
    int tries = 0;         // hellos sent for this introduction so far
    int lastTryTime = 0;   // networkClock() of the latest hello
    int helloSeen = 0;     // a hello arrived while pending

    enum Step { kWait, kSendHello, kAnswered, kGiveUp };
    // What the session should do this frame at time now.
    Step next(int now) const;
};
