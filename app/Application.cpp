#include "app/Application.h"

#include "kite/Kite.h"
#include "kite/KiteFile.h"

int mainWindow = 0;

bool kiteCanFly(const CKite* kite, FILE* out) {
    if (kite && kite->hasFixedRoles()) return true;
    // Flying a kite without its rider, bar and board slots would read records that do
    // not exist, so start-up stops here with the reason instead.
    std::fprintf(out,
                 "%s is missing or is not a complete kite (it has %d nodes, %d lines and %d "
                 "strong lines; it needs at least %d nodes, %d lines and %d strong lines); "
                 "cannot start\n",
                 kDefaultKitePath, kite ? kite->nodeCount : 0, kite ? kite->lineCount : 0,
                 kite ? kite->strongLineCount : 0, KiteSlots::minNodes, KiteSlots::minLines,
                 KiteSlots::minStrongLines);
    return false;
}

void resetApplicationState() { mainWindow = 0; }
