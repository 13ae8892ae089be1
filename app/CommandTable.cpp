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

}  // namespace

void runCommand(uint8_t code) {
    switch (code) {
    case 'l': if (localKite) localKite->resetShape(); break;
    case 'r': if (windSpeed < kWindLimit) changeWind(kWindStep); break;
    case 'f': if (windSpeed > -kWindLimit) changeWind(-kWindStep); break;
    case 't': if (simSpeed < kMaxSimSpeed) simSpeed += 1; break;
    case 'g': if (simSpeed > 0) simSpeed -= 1; break;
    case 'd': simSpeed = 0; break;
    case 'i': simulationStep(); break;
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
        // Lines 0, 1 and strong lines 0, 3, 4 carry the bar while hooked in; line 2 and
        // strong lines 7, 8 while unhooked.
        unhooked = 1 - unhooked;
        if (localKite) localKite->applyHookConfiguration(unhooked);
        break;
    case kEnterKey: chatCommand(); break;
    // The riding and trick commands test their own conditions (in the air, on the
    // water) and leave a kite that cannot fly alone.
    case ' ': jumpAction(); break;
    case 'z': edgeAction(); break;
    case 'x': progressiveEdgeAction(); break;
    case '1': flipCommand(+1); break;
    case '2': flipCommand(-1); break;
    case '3': handlePassCommand(); break;  // always ends unhooked, with the lines switched
    case '4': tuckCommand(0); break;
    case '5': tuckCommand(1); break;
    case 'q': grabCommand(0); break;
    case 'w': grabCommand(1); break;
    default: break;
    }
}
