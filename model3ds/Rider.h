#pragma once
#include "kite/Vec3.h"

class C3DModel;
class CKite;

// The articulated rider figure, cut into ten parts from one textured model of a man and
// posed between twelve joints derived from each kite's rider and board nodes.
class CRider {
public:
    C3DModel* model = nullptr;
    unsigned int partLists[10] = {};
    unsigned int texture = 0;
    Vec3 joints[12];
    float partLength[10] = {};
    Vec3 partPivot[10];

    // Builds the texture, the model, the part lists and their sizes (needs a GL context).
    CRider();
    ~CRider();

    // Joints 0-4 and 9-11, boardNormal and (for the local kite) bodyAxis.
    void PoseRider(const CKite& kite);
    // Draws the ten parts from the current joints (unlit).
    void DrawRider() const;
};

extern CRider* rider;
