#pragma once
#include <cstdint>

#include "kite/DesignCamera.h"
#include "render/Shaders.h"

// One of the kite designer's three small subwindows in the top-left corner of the main
// window (GL layer). Each shows the local kite from a fixed direction relative to the kite
// and lets the user point at, select and move its leading- and trailing-edge nodes.
// Every view has a GL context of its own, so it keeps its own texture, canopy list and
// shader programs.
class CDesignView {
public:
    unsigned texture = 0;   // the kite picture, uploaded again in this view's context
    int window = 0;         // GLUT subwindow
    float x = 0, y = 0;     // top-left corner in main-window pixels
    float x2 = 0, y2 = 0;   // opposite corner
    int32_t visible = 0;    // 1 while the designer is on
    int32_t axis = 0;       // 0, 1, 2: the camera and the axes the arrow keys move
    unsigned canopyList = 0;
    uint8_t canopyListBuilt = 0;
    int32_t hoveredNode = -1;   // the same in all three views
    int32_t selectedNode = -1;  // the same in all three views
    // The programs made by this view's own shader set-up; slot 1 is pointed at them
    // before the view draws its canopy.
    CShaderSlot programs;

    // Creates the subwindow of the main window, hidden (1 x 1 pixel) until the designer
    // is switched on, and leaves the main window current.
    explicit CDesignView(const CDesignRect& rect = kDefaultDesignRect, int axis = 0);

    CDesignSize shownSize() const { return designViewSize({x, y, x2, y2}); }
};

extern CDesignView* designerViews[3];

// Start-up: the three views (axes 0, 1, 2 side by side) and the designer toggle's hooks
// into the command layer.
void createDesignerViews();

// Draws one view into its own window and makes the main window current again.
void drawDesignView(CDesignView& view);
// End of the main frame: every visible view is drawn; the main window stays current.
void drawDesignerViews();

// The designer toggle's two halves for one view: shown at its full size, or hidden at
// 1 x 1 pixel. Both leave the main window current.
void showDesignView(int view);
void hideDesignView(int view);

// Subwindow callbacks.
void pickNode(int x, int y);                             // passive motion: the hover
void selectNode(int button, int state, int x, int y);    // mouse button: the selection
void editNode(int key, int x, int y);                    // special keys: move the selection
