#pragma once
#include "kite/Vec3.h"
#include "model3ds/C3DModel.h"
#include "model3ds/CMatrix4.h"

class CKite;

constexpr const char* kRiderModelPath = "objects/man.3ds";
constexpr const char* kRiderTexturePath = "objects/man.bmp";
constexpr int kRiderJoints = 12;

// Joint numbers of the figure. Hands and elbows are placed by the control-bar drawing;
// hand1 and elbow1 belong to the arm of shoulder1, on the side of board end 34 (foot1),
// hand2 and elbow2 to shoulder2 on the side of board end 35.
namespace RiderJoints {
constexpr int foot1 = 0, foot2 = 1, knee1 = 2, knee2 = 3, hip = 4;
constexpr int hand1 = 5, hand2 = 6, elbow1 = 7, elbow2 = 8;
constexpr int shoulder1 = 9, shoulder2 = 10, neck = 11;
constexpr int boardNormalReference = -1;  // parts turned by boardNormal, not by a joint
}  // namespace RiderJoints

// One drawn part: placed between a far and a near joint and turned towards a reference.
struct CRiderSegment {
    int part;
    int farJoint;
    int nearJoint;
    int referenceJoint;
};
// The parts in drawing order.
extern const CRiderSegment kRiderDrawOrder[kModelParts];

// How far a knee bends away from the straight leg for a foot this far from the hip; the
// legs are two segments of 1.5, and a straight leg still bends by 0.01.
float kneeBend(float footToHip);

// The articulated rider figure, cut into ten parts from one textured model of a man and
// posed between twelve joints derived from each kite's rider and board nodes.
class CRider {
public:
    C3DModel* model = nullptr;
    unsigned int partLists[kModelParts] = {};
    unsigned int texture = 0;
    Vec3 joints[kRiderJoints];
    float partLength[kModelParts] = {};
    Vec3 partPivot[kModelParts];

    // Builds the texture, the model, the part lists and their sizes (needs a GL context).
    // A missing model or picture leaves an empty or untextured figure.
    CRider();
    // A figure around a model read already, without GL objects (lists and texture stay
    // 0): the pose and the part transforms work as usual. Takes ownership of the model.
    explicit CRider(C3DModel* loadedModel);
    ~CRider();
    CRider(const CRider&) = delete;
    CRider& operator=(const CRider&) = delete;

    // Joints 0-4 and 9-11, boardNormal and (for the local kite) bodyAxis.
    void PoseRider(const CKite& kite);
    // Draws the ten parts from the current joints (unlit).
    void DrawRider() const;

    // Records a part's model-space length and attachment point from its bounding box
    // (x min, x max, y min, y max, z min, z max); the head counts 1.5 times its height.
    void setPartSize(int part, const float box[6]);
    // The modelview transform that places a segment's part between its joints. False when
    // the joints give the part no direction (coincident joints, reference on the axis,
    // or a part without height), so such a part is left out rather than drawn as NaN.
    bool partTransform(const CRiderSegment& segment, CMatrix4& out) const;
};

// Reads the rider model from kRiderModelPath, saying so when the file is missing.
C3DModel* loadRiderModel();

extern CRider* rider;
