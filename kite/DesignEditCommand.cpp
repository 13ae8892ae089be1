/*
 * Runs one designer arrow-key edit. It applies the mirrored move, then re-measures rest lengths
 * and re-trims the control lines on the new shape before the optional step. It stops before any
 * re-measuring when the move fails.
 */
#include "kite/DesignEditCommand.h"

#include "kite/DesignEdit.h"
#include "kite/Kite.h"

bool designEditCommand(CKite& kite, int selected, int axis, int specialKey, void (*step)()) {
    if (selected == kNoNode) return false;
    if (!mirrorMove(kite, selected, designOffset(axis, specialKey))) return false;
    kite.recomputeRestLengths();
    // Runs after recomputeRestLengths, so the trim is applied to the new lengths.
    kite.setupControlLines(kDesignerHookedTrim, false);
    if (step) step();
    return true;
}
