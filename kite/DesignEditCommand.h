#pragma once

class CKite;

// The designer's trim of strong lines 7 and 8 after an edit: the lines the rider holds
// while unhooked come out 1.32 shorter than the designed shape measures them.
constexpr float kDesignerHookedTrim = 1.32f;

// One arrow key in a designer view, without the window: moves the selected node and its
// mirror partners on the designed shape by the view's offset for the key, measures every
// line, strong line and panel again on the new shape, trims the control lines with
// kDesignerHookedTrim (leaving every line's active flag as it is) and runs one step so
// the flying kite starts to follow at once.
//
// Nothing happens, and no step runs, when no node is selected (selected is -1), when the
// selection is not on the leading or trailing edge, or when the kite lacks a node the
// mirrored move would touch. A key other than an arrow moves nothing but still
// re-measures and steps. Returns true when the edit ran.
bool designEditCommand(CKite& kite, int selected, int axis, int specialKey, void (*step)());
