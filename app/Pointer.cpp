#include <cmath>

#include "app/Camera.h"
#include "app/Commands.h"
#include "kite/Kite.h"
#include "physics/FlightState.h"
#include "app/Globals.h"

void onMouseMove(int x, int y) {
    if (!localKite || !localKite->control) return;
    CKiteControl& control = *localKite->control;
    // Cubic across the window: gentle near the centre, 1 -/+ 1.15 at the edges; each
    // event moves a fifth of the way, so the bar follows the hand smoothly.
    float d = static_cast<float>(x - 512);
    double target = 1.0 + 8.568167686462402e-9 * d * std::fabs(d) * std::fabs(d);
    control.steer = static_cast<float>(0.8 * control.steer + 0.2 * target);
    if (control.steer > 2.0f) control.steer = 2.0f;
    if (control.steer < -2.0f) control.steer = -2.0f;
    control.power = static_cast<float>(2.0 - (y * 0.00048828125 + 0.62) - 0.5 * unhooked);
}

void onMouseDrag(int, int y) { fixedZoomDrag(y); }

void onSpecialKey(int key) {
    switch (key) {
    case kArrowKeyLeft: fixedNudge(Arrow::Left); break;
    case kArrowKeyUp: fixedNudge(Arrow::Up); break;
    case kArrowKeyRight: fixedNudge(Arrow::Right); break;
    case kArrowKeyDown: fixedNudge(Arrow::Down); break;
    default: break;
    }
}
