#pragma once
#include <vector>

#include "FlightScript.h"

// The timed inputs of a player's manoeuvres with a kite, collected in any order and
// handed out as a flight script in time order.
class CManoeuvres {
public:
    // The hand brings the pointer to window pixel (x, y) and keeps it there: a mouse
    // sends a stream of motion events, 15 of them over 0.15 s.
    void pointer(double t, int x, int y = 384);
    void press(double t, char key);
    void hold(double t, char key);
    void release(double t, char key);
    // Raises the wind from 48 to `wind` with one press of 'r' (2 units) every 0.1 s from 1 s.
    void raiseWind(float wind);

    CFlightScript script() const;

private:
    void add(double t, FlightEventKind kind, int x, int y, char key);
    std::vector<CFlightEvent> events_;
};

// A send: the pointer hard to one side, then hard to the other; just after the turn the
// progressive edge (when wanted) and then space go down, and both stay held until 1.5 s
// after the pointer is back at the centre. The order counts: a key going down repeats
// the commands of the keys already held, apart from the edges.
struct CSend {
    int first;      // pointer column of the first phase: 1023 or 0
    double toSide;  // seconds at the first side
    double back;    // seconds at the other side before the pointer returns to the centre
    int y;          // pointer row throughout (the bar)
};

// 48 sends: both sides first, four times to the side, three times back, two bar positions.
std::vector<CSend> variedSends();

// Adds the send starting at `start`; returns the time when the keys are let go.
double addSend(CManoeuvres& m, double start, const CSend& send, bool withEdge);

class CKite;

// Watches a handle pass step by step: records each change of the rider's mode and, once
// the pass is over and the rider is still unhooked, hooks in again ('u'), as a player does.
struct CHandlePassWatch {
    std::vector<int> modes;
    bool hookedAgain = false;
    void afterStep(const CKite& kite);
};
