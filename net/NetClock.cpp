/*
 * Holds the session clock: a pointer that starts at a steady millisecond clock and can be pointed
 * back at it.
 */
#include "net/NetClock.h"

#include <chrono>

int steadyMilliseconds() {
    using namespace std::chrono;
    // The start point is fixed on the first call, so the first reading is 0.
    static const steady_clock::time_point start = steady_clock::now();
    return static_cast<int>(duration_cast<milliseconds>(steady_clock::now() - start).count());
}

int (*networkClock)() = steadyMilliseconds;

void resetNetworkClock() { networkClock = steadyMilliseconds; }
