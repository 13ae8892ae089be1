#include <cstring>

#include "app/Commands.h"

void clearHeldKeys() { std::memset(heldKeys, 0, sizeof heldKeys); }

// Slot of key in the held list, or of the end of the list; kHeldKeyCount when the list
// is full and key is not in it.
static int findHeldKey(uint8_t key) {
    int i = 0;
    while (i < kHeldKeyCount && heldKeys[i] != 0 && heldKeys[i] != key) ++i;
    return i;
}

void onKey(uint8_t key) {
    int slot = findHeldKey(key);
    if (slot == kHeldKeyCount)
        clearHeldKeys();  // an eleventh key: nothing stays held until pressed again
    else if (heldKeys[slot] == 0)
        heldKeys[slot] = key;
    // Every key-down, the system's auto-repeat included, re-runs what is held; the edges
    // act only through the step count.
    for (int i = 0; i < kHeldKeyCount && heldKeys[i]; ++i)
        if (heldKeys[i] != 'z' && heldKeys[i] != 'x') runCommand(heldKeys[i]);
}

void onKeyUp(uint8_t key) {
    int slot = findHeldKey(key);
    if (slot == kHeldKeyCount || heldKeys[slot] != key || key == 0) return;
    std::memmove(heldKeys + slot, heldKeys + slot + 1, kHeldKeyCount - slot - 1);
    heldKeys[kHeldKeyCount - 1] = 0;
}

void onMenu(int value) {
    if (value == 0) return;  // help texts
    runCommand(static_cast<uint8_t>(value));
    clearHeldKeys();
}
