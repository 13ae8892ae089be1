/*
 * Builds timed input events for scripted kite flights. Each input call appends a CFlightEvent to
 * events_ in any order, and script() copies the events and stable-sorts them by time. addSend
 * turns one CSend from variedSends into pointer and key events. CHandlePassWatch is called after
 * each simulation step: it records changes of mode and sends a single 'u' tap when its condition
 * is met.
 */
#include "Manoeuvres.h"

#include <algorithm>

#include "app/Commands.h"
#include "kite/Kite.h"
#include "physics/FlightState.h"

void CManoeuvres::add(double t, FlightEventKind kind, int x, int y, char key) {
    CFlightEvent e;
    e.time = t;
    e.kind = kind;
    e.x = x;
    e.y = y;
    e.key = static_cast<uint8_t>(key);
    events_.push_back(e);
}

void CManoeuvres::pointer(double t, int x, int y) {
    // Fifteen events 0.01 s apart, all at the same pixel: t = 2 gives times 2.00 to 2.14.
    for (int i = 0; i < 15; ++i) add(t + i * 0.01, FlightEventKind::Mouse, x, y, 0);
}

void CManoeuvres::press(double t, char key) { add(t, FlightEventKind::Key, 0, 0, key); }
void CManoeuvres::hold(double t, char key) { add(t, FlightEventKind::Hold, 0, 0, key); }
void CManoeuvres::release(double t, char key) { add(t, FlightEventKind::Release, 0, 0, key); }

void CManoeuvres::raiseWind(float wind) {
    // int() truncates: a wind of 55 gives (55 - 48) / 2 = 3.5, so 3 presses at 1.0, 1.1 and 1.2 s,
    // reaching 54. A wind of 50 or below adds no presses.
    for (int i = 0; i < int((wind - 48.0f) / 2.0f); ++i) press(1.0 + 0.1 * i, 'r');
}

CFlightScript CManoeuvres::script() const {
    CFlightScript s;
    s.events = events_;
    // Stable: events given for the same moment keep their order (keys held one after the other).
    std::stable_sort(s.events.begin(), s.events.end(),
                     [](const CFlightEvent& a, const CFlightEvent& b) { return a.time < b.time; });
    return s;
}

std::vector<CSend> variedSends() {
    std::vector<CSend> sends;
    // The nesting sets the order, with the first side outermost and the bar row innermost: 2 x 4 x
    // 3 x 2 = 48 sends.
    for (int first : {1023, 0})
        for (double toSide : {0.4, 0.8, 1.2, 1.6})
            for (double back : {0.5, 1.0, 1.5})
                for (int y : {384, 768}) sends.push_back({first, toSide, back, y});
    return sends;
}

double addSend(CManoeuvres& m, double start, const CSend& send, bool withEdge) {
    // Example: start 10, toSide 0.4 and back 1.0 give turn 10.4, centre 11.4 and letGo 12.9.
    double turn = start + send.toSide, centre = turn + send.back, letGo = centre + 1.5;
    m.pointer(start, send.first, send.y);
    // Mirrors the first column: 1023 becomes 0 and 0 becomes 1023.
    m.pointer(turn, 1023 - send.first, send.y);
    // The edge is added before space at the same time, and the stable sort in script() keeps that
    // order.
    if (withEdge) m.hold(turn + 0.2, 'x');
    m.hold(turn + 0.2, ' ');
    m.pointer(centre, 512, send.y);
    if (withEdge) m.release(letGo, 'x');
    m.release(letGo, ' ');
    return letGo;
}

void CHandlePassWatch::afterStep(const CKite& kite) {
    int mode = kite.control->mode;
    if (modes.empty() || modes.back() != mode) modes.push_back(mode);
    // modes.size() > 1 means the mode has changed at least once, so a mode of 0 seen at the start
    // does not trigger the tap. hookedAgain limits it to one tap.
    if (!hookedAgain && modes.size() > 1 && mode == 0 && unhooked == 1) {
        onKey('u');
        onKeyUp('u');
        hookedAgain = true;
    }
}
