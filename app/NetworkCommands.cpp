#include "app/NetworkCommands.h"

#include "app/CommandHooks.h"
#include "net/Multiplayer.h"

void connectCommandsToNetwork() {
    commandHooks.sendChat = [](const char* text) {
        if (network) network->SendChat(text);
    };
    // Final for the run: nothing switches the session on again.
    commandHooks.disableNetwork = [] {
        if (network) network->enabled = 0;
    };
}
