#include "physics/Integration.h"

#include <cmath>

#include "physics/FlightState.h"
#include "physics/RiderWater.h"
#include "physics/Tricks.h"

namespace {
constexpr float kRetention = 0.99997f;
constexpr float kRiderRetention = 0.9999996f;  // extra for the rider while on the water

void clampComponent(float& c, float mass) {
    float m = std::fabs(mass);
    if (std::fabs(c) / m > kAccelerationLimit) c = std::copysign(m * kAccelerationLimit, c);
}

// v = v * retention + F dt / |m|. A massless record has no acceleration to give: its
// velocity only decays (0 / 0 would poison the whole network with NaN).
void updateVelocity(Vec3& velocity, const Vec3& force, float mass) {
    velocity *= kRetention;
    float m = std::fabs(mass);
    if (m == 0.0f) return;
    velocity.x += force.x * kTimeStep / m;
    velocity.y += force.y * kTimeStep / m;
    velocity.z += force.z * kTimeStep / m;
}

// Jump statistics and the rider's lean against the pull.
void riderStatistics(CKiteNode& rider) {
    if (airborne && rider.position.y > 15.0f) {
        float a = rider.force.x / rider.mass;
        if (a > maxAcceleration) maxAcceleration = a;
        if (rider.position.y - 11.0f > maxHeight) maxHeight = rider.position.y - 11.0f;
    }
    lean = 0.97f * lean + 0.03f * std::atan(0.0002f * rider.force.x);
}
}  // namespace

void applyGravity(CKite& kite) {
    kite.forEachNode([](CKiteNode& n, int) {
        if (!n.isFixed()) n.force.y -= kGravityFactor * n.mass;
    });
    kite.forEachPulley([](CKitePulley& p, int) {
        if (!p.isFixed()) p.force.y -= kGravityFactor * p.mass;
    });
}

void clampAcceleration(Vec3& force, float mass) {
    clampComponent(force.x, mass);
    clampComponent(force.y, mass);
    clampComponent(force.z, mass);
}

void integrateVelocity(CKite& kite, CKiteNode& node, int index) {
    using namespace KiteSlots;
    CKiteNode& riderNode = *kite.nodes[rider];
    if (index == rider) riderStatistics(node);
    // In the air the feet hand their load to the rider; it arrives in the next step,
    // since the rider has already been updated in this pass.
    if ((index == foot1 || index == foot2) && airborne)
        riderNode.addForce(node.force.x, node.force.y, node.force.z);
    // The board ends do not move during the velocity pass, so the axis written for
    // node 0 holds for every node; node 36 refreshes it for its spin controller.
    if (index == rider || index == boardNormalPoint)
        boardAxis = normalized(kite.nodes[boardEnd2]->position - kite.nodes[boardEnd1]->position);
    if (index == boardNormalPoint && kite.control->mode != RiderMode::riding)
        spinController(kite, node);
    clampAcceleration(node.force, node.mass);
    if (index == rider && !airborne) node.velocity *= kRiderRetention;
    updateVelocity(node.velocity, node.force, node.mass);
    node.force = Vec3{};
}

void integratePulley(CKitePulley& pulley) {
    clampAcceleration(pulley.force, pulley.mass);
    updateVelocity(pulley.velocity, pulley.force, pulley.mass);
    pulley.force = Vec3{};
}

float foldedHeading(const Vec3& velocity) {
    float vx = velocity.x + 0.000001f;
    float vz = velocity.z + 0.000001f;
    return vz > 0.0f ? std::atan2(vx, vz) : std::atan2(-vx, -vz);
}

void moveNode(CKite& kite, CKiteNode& node, int index) {
    node.position += node.velocity * kTimeStep;
    node.smoothedPosition = node.position * 0.05f + node.smoothedPosition * 0.95f;
    surfaceContact(node, index);
    placeRiderNode(kite, node, index);
}
