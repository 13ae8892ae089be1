#pragma once
#include <cstdint>
#include <istream>
#include <string>
#include <vector>

// Timed inputs for a headless flight: one event a line, "T kind arguments", where T is
// the simulated time in seconds. A line whose first word starts with '#' is a comment,
// and so is anything after a complete event that starts with '#'.
//   T mouse X Y      the pointer moves to window pixels X (0..1024), Y (0..768)
//   T key C          key C pressed and released
//   T hold C         key C goes down and stays held
//   T release C      key C is let go
//   T wind W         the wind speed becomes W (-90..90)
// C is one printable character or the word space or enter. Times must not decrease.
enum class FlightEventKind { Mouse, Key, Hold, Release, Wind };

struct CFlightEvent {
    double time = 0.0;
    FlightEventKind kind = FlightEventKind::Key;
    int x = 0, y = 0;  // mouse
    uint8_t key = 0;   // key, hold, release
    float wind = 0.0f;
    int line = 0;  // line number in the script, from 1
};

struct CFlightScript {
    std::vector<CFlightEvent> events;
};

// Parses one line. Returns false with a message (without the line number) for a bad
// line; otherwise isEvent tells whether the line held an event (blank lines and
// comments do not).
bool parseFlightLine(const std::string& text, CFlightEvent& event, bool& isEvent,
                     std::string& error);

// Parses a whole script; a bad line gives false and "line N: message".
bool parseFlightScript(std::istream& in, CFlightScript& script, std::string& error);

// Reads the script file at path; errors name the file and the line.
bool loadFlightScript(const std::string& path, CFlightScript& script, std::string& error);
