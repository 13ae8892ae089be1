#pragma once

// The right-button menus. An entry's value is the key code of its command (runCommand);
// 0 marks a help text that does nothing. An entry with a submenu opens that menu instead.
struct CMenuEntry {
    const char* text;
    int value;
    int submenu;  // index into menus, or -1
};

struct CMenu {
    const CMenuEntry* entries;
    int count;
};

// In the order they are created: the "Simulation" submenu, the "View" submenu and the
// main menu, which is attached to the right mouse button.
constexpr int kMenuCount = 3;
constexpr int kMainMenu = 2;
extern const CMenu menus[kMenuCount];
