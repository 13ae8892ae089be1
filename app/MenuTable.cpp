/*
 * Holds the static text and key codes of the three right-button menus, in the order that
 * buildMenus creates them. An entry with a non-negative submenu index points at an earlier table
 * in menus. Each entry with a nonzero value carries the code of the key its label names in
 * brackets, so choosing it runs the same command as pressing that key.
 */
#include "app/MenuTable.h"

namespace {

// Index 0 in menus: the main menu's "Simulation" entry refers to it by that index.
const CMenuEntry simulationEntries[] = {
    {"Reset (l)", 108, -1},
    {"Wind + (r)", 114, -1},
    {"Wind - (f)", 102, -1},
    {"SimSpeed + (t)", 116, -1},
    {"SimSpeed - (g)", 103, -1},
    {"Pause (d)", 100, -1},
};

// Index 1 in menus: the main menu's "View" entry refers to it by that index.
const CMenuEntry viewEntries[] = {
    {"Trailing camera (v)", 118, -1},
    {"Fixed - move left/right (c)", 99, -1},
    {"Fixed - move downwind (b)", 98, -1},
    {"Fixed - move up (y)", 121, -1},
    {"Fixed - move down (h)", 104, -1},
    {"Fixed - zoom (drag left mouse button)", 0, -1},
    {"Headcam on/off (a)", 97, -1},
    {"Kitecam on/off (e)", 101, -1},
};

// Created last (kMainMenu), because its two submenu entries need the ids of menus 0 and 1 to exist
// already.
const CMenuEntry mainEntries[] = {
    {"Save current kite (p)", 112, -1},
    {"Disable multiplayer (m)", 109, -1},
    {"Start/stop kitedesign", 115, -1},
    {"Simulation", 0, 0},
    {"View", 0, 1},
    {"Steer/power (mouse up/down)", 0, -1},
    {"Edge (z)", 122, -1},
    {"Progressive edge (x)", 120, -1},
    {"(Un)hook (u)", 117, -1},
    {"Tricks (1-5,q,w)", 0, -1},
    {"Chat in cmd window (enter)", 13, -1},
};

// N is deduced from the array, so a menu's count always matches its table when entries are added
// or removed.
template <int N> constexpr CMenu menuOf(const CMenuEntry (&entries)[N]) { return {entries, N}; }

}  // namespace

// The order here must stay simulation, view, main: the submenu indices and kMainMenu depend on it.
const CMenu menus[kMenuCount] = {menuOf(simulationEntries), menuOf(viewEntries),
                                 menuOf(mainEntries)};
