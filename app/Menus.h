#pragma once

// Creates the three right-button menus in order, all calling onMenu, and attaches the
// main menu to the right mouse button of the current (main) window.
void buildMenus();
