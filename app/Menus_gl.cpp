/*
 * Turns the menu tables into GLUT menus. Each menu is created in table order with onMenu as its
 * callback. Submenu entries are resolved through the ids of menus made earlier, and the last one
 * created is attached to the right button.
 */
#include "app/Menus.h"

#include <GL/glut.h>

#include "app/Commands.h"
#include "app/MenuTable.h"

// onSpecialKey compares GLUT's special-key codes against the command layer's constants without
// translating them, so the two sets of values must be equal.
static_assert(kArrowKeyLeft == GLUT_KEY_LEFT && kArrowKeyUp == GLUT_KEY_UP &&
                  kArrowKeyRight == GLUT_KEY_RIGHT && kArrowKeyDown == GLUT_KEY_DOWN,
              "arrow-key codes must match the window system's");

void buildMenus() {
    int ids[kMenuCount] = {};
    for (int m = 0; m < kMenuCount; ++m) {
        // glutCreateMenu also makes the new menu current, so the entries added below go into it.
        ids[m] = glutCreateMenu(onMenu);
        for (int i = 0; i < menus[m].count; ++i) {
            const CMenuEntry& e = menus[m].entries[i];
            // ids[e.submenu] is only filled for menus created earlier, so a submenu index must be
            // smaller than m.
            if (e.submenu >= 0)
                glutAddSubMenu(e.text, ids[e.submenu]);
            else
                glutAddMenuEntry(e.text, e.value);
        }
    }
    // Attaches the current menu, which is the last one created (the main menu).
    glutAttachMenu(GLUT_RIGHT_BUTTON);
}
