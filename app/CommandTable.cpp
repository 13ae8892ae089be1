#include <cstdio>

#include "app/Camera.h"
#include "app/CommandHooks.h"
#include "app/Commands.h"
#include "app/ConsoleCommands.h"
#include "app/Globals.h"
#include "kite/Kite.h"
#include "physics/FlightState.h"
#include "physics/RiderCommands.h"
#include "physics/Simulation.h"

namespace {

constexpr float kWindLimit = 90.0f;
constexpr float kWindStep = 2.0f;
constexpr int kMaxSimSpeed = 110;

void changeWind(float delta) {
    windSpeed += delta;
    // Shown halved, as knots; printed only when the wind really changed.
    std::printf("windspeed:%4.0f\n", windSpeed * 0.5);
}

// Lines 0, 1 and strong lines 0, 3, 4 carry the bar while hooked in; line 2 and strong
// lines 7, 8 while unhooked.
void switchLines() {
    if (localKite) localKite->applyHookConfiguration(unhooked);
}

void toggleDesigner() {
    designerOn = designerOn ? 0 : 1;
    for (int view = 0; view < 3; ++view) {
        int visible = commandHooks.designerViewVisible ? commandHooks.designerViewVisible(view) : 0;
        if (designerOn && visible != 1 && commandHooks.showDesignerView)
            commandHooks.showDesignerView(view);
        if (!designerOn && visible != 0 && commandHooks.hideDesignerView)
            commandHooks.hideDesignerView(view);
    }
}

// Riding and trick commands test their own conditions; they need the rider records.
void riderCommand(void (*command)()) {
    if (localKiteFlyable()) command();
}
void riderCommand(void (*command)(int), int argument) {
    if (localKiteFlyable()) command(argument);
}

}  // namespace

void runCommand(uint8_t code) {
    switch (code) {
    case 'l': if (localKite) localKite->resetShape(); break;
    case 'r': if (windSpeed < kWindLimit) changeWind(kWindStep); break;
    case 'f': if (windSpeed > -kWindLimit) changeWind(-kWindStep); break;
    case 't': if (simSpeed < kMaxSimSpeed) simSpeed += 1; break;
    case 'g': if (simSpeed > 0) simSpeed -= 1; break;
    case 'd': simSpeed = 0; break;
    case 'i': if (localKiteFlyable()) simulationStep(); break;
    case 'v': trailingCamera(); break;
    case 'c': fixedMoveSide(); break;
    case 'b': fixedMoveDownwind(); break;
    case 'y': fixedMoveUp(); break;
    case 'h': fixedMoveDown(); break;
    case 'a': toggleHeadCam(); break;
    case 'e': toggleKiteCam(); break;
    case 'o': showForces = 1 - showForces; break;
    case 's': toggleDesigner(); break;
    case 'p': saveKiteCommand(); break;
    case 'm': if (commandHooks.disableNetwork) commandHooks.disableNetwork(); break;
    case 'u':
        unhooked = 1 - unhooked;
        switchLines();
        break;
    case kEnterKey: chatCommand(); break;
    case ' ': riderCommand(jumpAction); break;
    case 'z': riderCommand(edgeAction); break;
    case 'x': riderCommand(progressiveEdgeAction); break;
    case '1': riderCommand(flipCommand, +1); break;
    case '2': riderCommand(flipCommand, -1); break;
    case '3':
        // The pass always leaves the rider unhooked, in the air and on the water.
        riderCommand(handlePassCommand);
        unhooked = 1;
        switchLines();
        break;
    case '4': riderCommand(tuckCommand, 0); break;
    case '5': riderCommand(tuckCommand, 1); break;
    case 'q': riderCommand(grabCommand, 0); break;
    case 'w': riderCommand(grabCommand, 1); break;
    default: break;
    }
}
