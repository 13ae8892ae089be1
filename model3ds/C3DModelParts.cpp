// How the rider model is cut into body parts, and the emission of one part.
#include "kite/Vec3.h"
#include "model3ds/C3DModel.h"
#include "model3ds/CTriangleSink.h"

namespace {
// Conditions on one vertex for the parts that are picked by position alone.
bool inHead(const Vec3& p) { return p.z > 2.3f; }
bool inLowerLeg(const Vec3& p, bool positiveSide) {
    return p.z < -1.2f && (positiveSide ? p.y >= 0.0f : p.y < 0.0f);
}
bool inUpperLeg(const Vec3& p, bool positiveSide) {
    return p.z > -2.5f && p.z < 0.8f && (positiveSide ? p.y >= 0.0f : p.y < 0.0f);
}
bool inForearm(const Vec3& p, bool positiveSide) {
    return (positiveSide ? p.y >= 0.55f : p.y <= -0.55f) && p.z < 0.9f;
}
bool inUpperArm(const Vec3& p, bool positiveSide) {
    return (positiveSide ? p.y >= 0.5f : p.y <= -0.5f) && p.z > 0.8f;
}

template <typename Condition>
bool all(const Vec3& a, const Vec3& b, const Vec3& c, Condition condition) {
    return condition(a) && condition(b) && condition(c);
}

// Parts 1 to 9 without the exclusions that make the arms and the torso what is left.
bool inRegion(int part, const Vec3& a, const Vec3& b, const Vec3& c) {
    switch (part) {
        case 1: return all(a, b, c, inHead);
        // Parts 3, 5, 6 and 8 lie on the y >= 0 side of the model.
        case 2: case 3:
            return all(a, b, c, [&](const Vec3& p) { return inLowerLeg(p, part == 3); });
        case 4: case 5:
            return all(a, b, c, [&](const Vec3& p) { return inUpperLeg(p, part == 5); });
        case 6: case 7:
            return all(a, b, c, [&](const Vec3& p) { return inForearm(p, part == 6); });
        case 8: case 9:
            return all(a, b, c, [&](const Vec3& p) { return inUpperArm(p, part == 8); });
    }
    return false;
}

bool inHeadOrLeg(const Vec3& a, const Vec3& b, const Vec3& c) {
    for (int part = 1; part <= 5; ++part)
        if (inRegion(part, a, b, c)) return true;
    return false;
}

void widen(float box[6], const Vec3& p) {
    const float values[3] = {p.x, p.y, p.z};
    for (int axis = 0; axis < 3; ++axis) {
        if (values[axis] < box[2 * axis]) box[2 * axis] = values[axis];
        if (values[axis] > box[2 * axis + 1]) box[2 * axis + 1] = values[axis];
    }
}
}  // namespace

bool faceInPart(int part, const Vec3& a, const Vec3& b, const Vec3& c) {
    if (part >= 1 && part <= 5) return inRegion(part, a, b, c);
    if (inHeadOrLeg(a, b, c)) return false;
    if (part >= 6 && part <= 9) return inRegion(part, a, b, c);
    if (part != 0) return false;
    for (int arm = 6; arm <= 9; ++arm)
        if (inRegion(arm, a, b, c)) return false;
    return true;
}

void C3DModel::BuildPart(int part, float box[6], CTriangleSink& sink) const {
    for (int axis = 0; axis < 3; ++axis) {
        box[2 * axis] = 9999.0f;
        box[2 * axis + 1] = -9999.0f;
    }
    sink.color(1.0f, 1.0f, 1.0f);
    sink.beginTriangles();
    for (int o = 0; o <= currentObject && o < int(objects.size()); ++o) {
        const C3DObject& object = *objects[o];
        const size_t vertexCount = object.vertices.size();
        const size_t texCount = object.texCoords.size();
        for (const C3DFace& face : object.faces) {
            if (face.meshNumber != 1) continue;
            const uint32_t corners[3] = {face.a, face.b, face.c};
            bool inRange = true;
            for (uint32_t index : corners)
                inRange = inRange && index < vertexCount && index < texCount;
            if (!inRange) continue;  // a broken file must not make us read past the arrays
            const Vec3& a = object.vertices[face.a];
            const Vec3& b = object.vertices[face.b];
            const Vec3& c = object.vertices[face.c];
            if (!faceInPart(part, a, b, c)) continue;
            sink.normal(normalized(cross(a, b)));
            for (uint32_t index : corners) {
                // The picture is stored column by column, so u runs along t and v along s.
                const Vec3& uv = object.texCoords[index];
                sink.texCoord(uv.y, uv.x);
                sink.vertex(object.vertices[index]);
                widen(box, object.vertices[index]);
            }
        }
    }
    sink.endTriangles();
}
