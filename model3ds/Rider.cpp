/*
 * Poses the rider figure between joints taken from a kite's rider node and its two board ends,
 * then turns each of the ten model parts into a matrix that stretches the part between two joints.
 * Both constructors measure every part's bounding box, and setPartSize keeps the part's length and
 * top-centre pivot. PoseRider must run before partTransform, which reads joints and boardNormal.
 * kRiderDrawOrder names, for each part, the two joints it spans and the joint or board normal that
 * fixes how it turns.
 */
#include "model3ds/Rider.h"

#include <cmath>
#include <cstdio>

#include "app/Globals.h"
#include "kite/Kite.h"
#include "model3ds/CTriangleSink.h"
#include "physics/FlightState.h"

CRider* rider = nullptr;

using namespace RiderJoints;

// Entries read {part, far joint, near joint, reference}; parts 1 and 0 both span hip to neck and
// are turned by the board normal.
const CRiderSegment kRiderDrawOrder[kModelParts] = {
    {3, foot2, knee2, hip},
    {5, knee2, hip, shoulder2},
    {2, foot1, knee1, hip},
    {4, knee1, hip, shoulder1},
    {8, elbow1, shoulder1, neck},
    {9, elbow2, shoulder2, hip},
    {6, hand1, elbow1, shoulder1},
    {7, hand2, elbow2, shoulder2},
    {1, hip, neck, boardNormalReference},
    {0, hip, neck, boardNormalReference},
};

namespace {
constexpr float kLegSegment = 1.5f;
constexpr float kMinimumKneeBend = 0.01f;
constexpr float kGrabLift = 2.0f * 1.16f;   // a full grab lifts the foot this far off the board
constexpr float kSegmentCover = 1.1f;       // a part covers 1.1 times its segment
constexpr float kHeadLengthFactor = 1.5f;
}  // namespace

// Worked example with two 1.5 segments (leg length 3): at footToHip 1.8 the result is sqrt(9 -
// 3.24) / 2 = 1.2; at 3 or more it is 0, which is raised to the 0.01 minimum.
float kneeBend(float footToHip) {
    const float legLength = 2.0f * kLegSegment;
    float k = footToHip < legLength
                  ? std::sqrt(legLength * legLength - footToHip * footToHip) / 2.0f
                  : 0.0f;
    return k < kMinimumKneeBend ? kMinimumKneeBend : k;
}

// The model object is returned even when the file failed to open, so the caller always gets
// something to own; the flush makes the message appear at once.
C3DModel* loadRiderModel() {
    C3DModel* loaded = new C3DModel;
    loaded->Load(kRiderModelPath);
    if (!loaded->file.is_open()) std::printf("could not open %s\n", kRiderModelPath);
    std::fflush(stdout);
    return loaded;
}

CRider::CRider(C3DModel* loadedModel) : model(loadedModel) {
    CNullTriangleSink sizesOnly;
    for (int part = 0; part < kModelParts; ++part) {
        float box[6];
        // BuildPart fills box with the part's extent while the null sink drops the triangles.
        model->BuildPart(part, box, sizesOnly);
        setPartSize(part, box);
    }
}

// The figure owns its model, which is why copying is deleted.
CRider::~CRider() { delete model; }

// Length is the z extent: z from 2 to 4 gives 2, and 3 for the head. The pivot is the x and y
// centre at the top z, which partTransform moves to the origin before scaling.
void CRider::setPartSize(int part, const float box[6]) {
    partLength[part] = box[5] - box[4];
    if (part == 1) partLength[part] *= kHeadLengthFactor;
    partPivot[part] = {(box[0] + box[1]) / 2.0f, (box[2] + box[3]) / 2.0f, box[5]};
}

void CRider::PoseRider(const CKite& kite) {
    const CKiteNode* riderNode = kite.node(KiteSlots::rider);
    const CKiteNode* end1 = kite.node(KiteSlots::boardEnd1);
    const CKiteNode* end2 = kite.node(KiteSlots::boardEnd2);
    if (!riderNode || !end1 || !end2) return;  // a kite without a rider keeps the last pose
    const Vec3 R = riderNode->position, A = end1->position, B = end2->position;

    // U is normal to the plane through both board ends and the rider; its sign follows the order
    // of the cross product, B - A then R - A.
    const Vec3 U = normalized(cross(B - A, R - A));
    boardNormal = U;
    const Vec3 D = normalized(B - A);
    const Vec3 S = (R - A) + (R - B);
    // The body leans with the board ends, its upright part counting double.
    const Vec3 H = normalized({0.5f * S.x, S.y, 0.5f * S.z});
    // bodyAxis changes only while the local kite is posed; other kites leave it as it was.
    if (&kite == localKite) bodyAxis = normalized(S);

    // Without a control, both grabs count as zero, so the feet stay on the board ends.
    const float grab1 = kite.control ? kite.control->grab[0] : 0.0f;
    const float grab2 = kite.control ? kite.control->grab[1] : 0.0f;
    joints[hip] = R;
    joints[foot1] = A + kGrabLift * grab1 * U;
    joints[foot2] = B + kGrabLift * grab2 * U;
    // Knees bend away from the board normal, towards the rider's front.
    for (int side = 0; side < 2; ++side) {
        const Vec3 foot = joints[side == 0 ? foot1 : foot2];
        const float k = kneeBend(distance(R, foot));
        // Each knee sits at the midpoint of its foot and hip, moved k against U.
        joints[side == 0 ? knee1 : knee2] = (foot + R) * 0.5f - k * U;
    }
    // The neck sits 2 along H above the hip; the shoulders sit 0.8 up H and 0.7 to either side
    // along the board direction.
    joints[neck] = R + 2.0f * H;
    joints[shoulder1] = R + 0.8f * H - 0.7f * D;
    joints[shoulder2] = R + 0.8f * H + 0.7f * D;
}

bool CRider::partTransform(const CRiderSegment& segment, CMatrix4& out) const {
    const int part = segment.part;
    const Vec3 nearJointPos = joints[segment.nearJoint];
    const Vec3 e = joints[segment.farJoint] - nearJointPos;
    const float segmentLength = length(e);
    // Writing !(x > 0) also rejects a NaN length.
    if (!(segmentLength > 0.0f) || partLength[part] == 0.0f) return false;
    const Vec3 u = e / segmentLength;
    Vec3 v;
    if (segment.referenceJoint == boardNormalReference) {
        v = boardNormal;
    } else {
        const Vec3 r = joints[segment.referenceJoint] - nearJointPos;
        v = normalized(r - dot(u, r) * u);  // the reference made perpendicular to the part
    }
    if (lengthSquared(v) == 0.0f) return false;
    const Vec3 w = cross(u, v);

    CMatrix4 basis;
    // Parts 5 and 4 map model x and y to other signs of v and w; z always follows e, the
    // unnormalized segment.
    if (part == 5)
        basis = CMatrix4::columns(-w, v, e);
    else if (part == 4)
        basis = CMatrix4::columns(w, -v, e);
    else
        basis = CMatrix4::columns(-v, w, e);

    CMatrix4 fit;  // the part's own offset along its segment
    if (part == 0) fit = CMatrix4::translation({0.0f, 0.0f, 0.4f});
    if (part == 1)
        fit = CMatrix4::translation({0.0f, 0.0f, -0.2f}) * CMatrix4::scaling({1.1f, 1.1f, 1.1f});
    if (part == 2 || part == 3) fit = CMatrix4::scaling({1.0f, 1.0f, 0.87f});

    // Reading right to left, the pivot moves to the origin, and z is scaled by -1.1/partLength.
    // For example, with length 2 the part's bottom at z -2 maps to 1.1, so the basis places it at
    // near + 1.1 e.
    out = CMatrix4::translation(nearJointPos) * basis * fit *
          CMatrix4::scaling({1.0f, 1.0f, -kSegmentCover / partLength[part]}) *
          CMatrix4::translation(-partPivot[part]);
    // Any non-finite entry rejects the part rather than drawing it.
    for (float value : out.m)
        if (!std::isfinite(value)) return false;
    return true;
}
