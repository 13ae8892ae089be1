#pragma once
#include "kite/Vec3.h"

class CKite;

// Where each designer view looks from. The three views follow the kite: their cameras are
// placed from the current node positions of the leading and trailing edges, so the kite
// stays framed however it flies.
struct CDesignCamera {
    Vec3 eye;
    Vec3 centre;
    Vec3 up;
};

// Every view's frustum: a square of half-size 0.5 at the near plane.
constexpr double kDesignFrustumHalf = 0.5;
constexpr double kDesignNearPlane = 1.5;
constexpr double kDesignFarPlane = 11790;

// The camera of the view with the given axis, with M the middle of the leading edge's
// tips (nodes 5 and 13) and T that of the trailing edge's tips (nodes 23 and 31):
//   axis 0, from ahead of the kite:  eye M + 10 (M - T), up node 9 - M;
//   axis 1, from the side:           eye M + 3 (node 5 - node 13), up node 9 - M;
//   axis 2, from above the arc:      eye M + 5 (node 9 - M), up node 9 - node 27.
// The centre is always M. Returns false, leaving camera alone, for an axis other than
// 0, 1, 2 or a kite lacking one of the nodes 5, 9, 13, 23, 27, 31.
bool designCamera(const CKite& kite, int axis, CDesignCamera& camera);

// One designer view's rectangle in main-window pixels, as two opposite corners.
struct CDesignRect {
    float x, y, x2, y2;
};
// The three views side by side in the top-left corner, axes 0, 1, 2; the third is
// 205 pixels wide, the others 200.
extern const CDesignRect kDesignViewRects[3];
// A view made without a rectangle.
extern const CDesignRect kDefaultDesignRect;

// Window size of a shown view: |x2 - x| by |y2 - y|, truncated to whole pixels.
struct CDesignSize {
    int width, height;
};
CDesignSize designViewSize(const CDesignRect& rect);
