#include "ManModelMesh.h"

#include <cmath>

namespace {
constexpr double kPi = 3.14159265358979323846;

constexpr uint32_t kBodySmoothing = 1, kCapSmoothing = 2;

// A straight-down mapping of a cap: picture position of its centre and picture units
// per model unit.
struct CFlatMapping {
    float u, v, scale;
};
// The soles land on the booties' colour in the middle of the leg region.
constexpr CFlatMapping kSoleMapping{0.625f, 0.065f, 0.55f};

// One cross-section of a body piece: an ellipse around (cx, cy) at height z.
struct CRing {
    float z, cx, cy, rx, ry;
};

class CTubeBuilder {
public:
    CTubeBuilder(CManMesh& mesh, const CPictureRegion& region, int segments)
        : mesh(mesh), region(region), segments(segments) {}

    // Adds the rings (bottom to top) and the bands between them; returns the index of
    // the first vertex of each ring.
    std::vector<uint16_t> addRings(const std::vector<CRing>& rings) {
        std::vector<uint16_t> starts;
        for (const CRing& ring : rings) {
            starts.push_back(static_cast<uint16_t>(mesh.vertices.size()));
            // Columns run from the back (-x) round through the front (+x) to the back again;
            // the back column is doubled so the picture wraps without a seam in front.
            for (int j = 0; j <= segments; ++j)
                addVertex(ringPoint(ring, j), float(j) / segments, ring.z);
        }
        for (size_t k = 0; k + 1 < rings.size(); ++k) {
            const Vec3 inside = axisPoint(rings[k], rings[k + 1]);
            for (int j = 0; j < segments; ++j) {
                const uint16_t a = uint16_t(starts[k] + j), b = uint16_t(a + 1);
                const uint16_t d = uint16_t(starts[k + 1] + j), c = uint16_t(d + 1);
                addFace(a, b, c, inside);
                addFace(a, c, d, inside);
            }
        }
        return starts;
    }

    // Closes the top (up = 1) or bottom (up = -1) ring with a fan to a point `beyond`
    // past it on the axis. Every fan face has its own copy of the tip, mapped at the
    // face's own column and `mappedBeyond` past the ring, so the picture's directions
    // run the same way on the cap as on the tube: readers that build tangent frames
    // then keep each vertex whole.
    void fan(const CRing& ring, uint16_t start, float up, float beyond, float mappedBeyond) {
        fanTo(start, {ring.cx, ring.cy, ring.z + up * beyond}, ring.z + up * mappedBeyond,
              {ring.cx, ring.cy, ring.z - up * 0.1f});
    }

    // Closes a ring with a flat cap of its own vertices, mapped straight down onto the
    // picture (u along x, v along y around `mapping`), in a smoothing group of its own:
    // a sharp edge, and one tangent frame for the whole cap.
    void flatCap(const CRing& ring, float up, const CFlatMapping& mapping) {
        const Vec3 inside{ring.cx, ring.cy, ring.z - up * 0.1f};
        auto mapped = [&](const Vec3& p) {
            return addMappedVertex(p, mapping.u + (p.x - ring.cx) * mapping.scale,
                                   mapping.v + (p.y - ring.cy) * mapping.scale);
        };
        const uint16_t centre = mapped({ring.cx, ring.cy, ring.z});
        const uint16_t first = uint16_t(mesh.vertices.size());
        for (int j = 0; j < segments; ++j) mapped(ringPoint(ring, j));
        for (int j = 0; j < segments; ++j)
            addFace(uint16_t(first + j), uint16_t(first + (j + 1) % segments), centre, inside,
                    kCapSmoothing);
    }

    // Closes a ring with a cone that runs back inside the tube to a point on its axis,
    // mapped as a continuation of the tube up to that point.
    void innerCone(uint16_t start, const Vec3& tip) {
        fanTo(start, tip, tip.z, tip + Vec3{0, 0, 1});
    }

private:
    CManMesh& mesh;
    CPictureRegion region;
    int segments;

    // Column j of a ring: from the back (-x) round through the front (+x) to the back.
    Vec3 ringPoint(const CRing& ring, int j) const {
        const double angle = kPi + 2.0 * kPi * j / segments;
        float y = ring.cy + ring.ry * float(std::sin(angle));
        if (std::fabs(y) < 1e-6f) y = 0.0f;  // exactly on the middle, not a hair to one side
        return {ring.cx + ring.rx * float(std::cos(angle)), y, ring.z};
    }

    // Faces from each column of the ring starting at `start` to its own copy of the tip,
    // mapped at the face's column and at model height mappedZ.
    void fanTo(uint16_t start, const Vec3& tip, float mappedZ, const Vec3& inside) {
        for (int j = 0; j < segments; ++j) {
            const uint16_t apex = addVertex(tip, (j + 0.5f) / segments, mappedZ);
            addFace(uint16_t(start + j), uint16_t(start + j + 1), apex, inside);
        }
    }

    // A vertex mapped `around` the piece (0 to 1 from back to back) at model height z.
    uint16_t addVertex(const Vec3& p, float around, float z) {
        const float height = (z - region.zLow) / (region.zHigh - region.zLow);
        return addMappedVertex(p, region.u0 + around * (region.u1 - region.u0),
                               region.v0 + height * (region.v1 - region.v0));
    }

    uint16_t addMappedVertex(const Vec3& p, float u, float v) {
        mesh.vertices.push_back(p);
        mesh.mapping.push_back({u, v});
        return static_cast<uint16_t>(mesh.vertices.size() - 1);
    }

    static Vec3 axisPoint(const CRing& a, const CRing& b) {
        return {(a.cx + b.cx) / 2, (a.cy + b.cy) / 2, (a.z + b.z) / 2};
    }

    // Adds a face wound counter-clockwise as seen from outside, i.e. facing away from
    // the given point inside the body.
    void addFace(uint16_t a, uint16_t b, uint16_t c, const Vec3& inside,
                 uint32_t smoothing = kBodySmoothing) {
        const Vec3& pa = mesh.vertices[a];
        const Vec3& pb = mesh.vertices[b];
        const Vec3& pc = mesh.vertices[c];
        const Vec3 centroid = (pa + pb + pc) / 3.0f;
        if (dot(cross(pb - pa, pc - pa), centroid - inside) < 0.0f) std::swap(b, c);
        mesh.faces.push_back({a, b, c});
        mesh.smoothingGroups.push_back(smoothing);
    }
};

// Torso rings stay within |y| < 0.5 (arms start beyond) and, below the waist, no ring
// other than the bottom one: every torso face there must reach above z = 0.8, or it
// would be taken for an upper leg. The seat is left open; the legs fill it.
void addTorso(CManMesh& mesh) {
    CTubeBuilder tube(mesh, ManRegions::torso, 16);
    const std::vector<CRing> rings = {
        {-0.3f, 0.0f, 0.0f, 0.25f, 0.44f},  // hips and seat
        {0.95f, 0.0f, 0.0f, 0.21f, 0.34f},  // waist
        {1.6f, 0.02f, 0.0f, 0.25f, 0.42f},  // chest
        {1.95f, 0.0f, 0.0f, 0.22f, 0.45f},  // shoulders, rounding over to the neck
        {2.1f, 0.0f, 0.0f, 0.20f, 0.42f},
        {2.2f, 0.01f, 0.0f, 0.17f, 0.32f},
        {2.29f, 0.02f, 0.0f, 0.13f, 0.13f}, // base of the neck
    };
    tube.addRings(rings);
}

// Head and neck: everything above z = 2.3.
void addHead(CManMesh& mesh) {
    CTubeBuilder tube(mesh, ManRegions::head, 16);
    const std::vector<CRing> rings = {
        {2.31f, 0.02f, 0.0f, 0.125f, 0.125f}, {2.55f, 0.03f, 0.0f, 0.13f, 0.13f},
        {2.62f, 0.06f, 0.0f, 0.23f, 0.21f},   {2.8f, 0.03f, 0.0f, 0.27f, 0.25f},
        {3.0f, 0.02f, 0.0f, 0.28f, 0.26f},    {3.15f, 0.0f, 0.0f, 0.25f, 0.23f},
        {3.27f, 0.0f, 0.0f, 0.17f, 0.16f},
    };
    const auto starts = tube.addRings(rings);
    tube.fan(rings.back(), starts.back(), 1.0f, 0.05f, 0.05f);
}

// A leg on one side of y = 0, foot forward. Rings sit so that no band straddles
// z = -1.2 or z = -2.5: the knee bands belong to both leg parts, the others to one.
void addLeg(CManMesh& mesh, float side) {
    CTubeBuilder tube(mesh, ManRegions::leg, 12);
    const float y = 0.22f * side;  // the inner side stays 0.02 clear of y = 0
    const std::vector<CRing> rings = {
        {-3.6f, 0.12f, y, 0.22f, 0.11f},   // sole
        {-3.45f, 0.10f, y, 0.20f, 0.11f},  // top of the foot
        {-3.3f, 0.0f, y, 0.09f, 0.09f},    // ankle
        {-2.6f, -0.01f, y, 0.12f, 0.12f},  {-2.4f, -0.02f, y, 0.14f, 0.14f},  // calf
        {-1.8f, 0.01f, y, 0.13f, 0.13f},   // knee
        {-1.3f, 0.0f, y, 0.16f, 0.16f},    {-1.15f, 0.0f, y, 0.17f, 0.17f},
        {-0.6f, 0.0f, y, 0.19f, 0.19f},    {-0.1f, 0.0f, y, 0.2f, 0.2f},  // thigh, into the seat
    };
    const auto starts = tube.addRings(rings);
    tube.flatCap(rings.front(), -1.0f, kSoleMapping);
    tube.fan(rings.back(), starts.back(), 1.0f, 0.05f, 0.05f);
}

// An arm hanging straight down away from the body. The forearm is a single band from
// the elbow ring at z = 0.85 to the hand, and the hand end is closed by a cone back to
// the elbow: a forearm face must touch the elbow band or it would count as an upper leg.
void addArm(CManMesh& mesh, float side) {
    CTubeBuilder tube(mesh, ManRegions::arm, 10);
    const float y = 0.72f * side;
    const std::vector<CRing> rings = {
        {-0.7f, 0.02f, y, 0.06f, 0.06f},   // hand
        {0.85f, 0.0f, y, 0.095f, 0.095f},  // elbow
        {0.95f, 0.0f, y, 0.10f, 0.10f},   {1.5f, 0.0f, y, 0.12f, 0.12f},
        {1.95f, 0.0f, y, 0.13f, 0.13f},   {2.1f, 0.0f, y, 0.11f, 0.11f},  // shoulder
    };
    const auto starts = tube.addRings(rings);
    tube.fan(rings.back(), starts.back(), 1.0f, 0.08f, 0.08f);
    tube.innerCone(starts.front(), {rings[1].cx, y, rings[1].z});
}
}  // namespace

CManMesh buildManMesh() {
    CManMesh mesh;
    addTorso(mesh);
    addHead(mesh);
    for (float side : {-1.0f, 1.0f}) addLeg(mesh, side);
    for (float side : {-1.0f, 1.0f}) addArm(mesh, side);
    return mesh;
}
