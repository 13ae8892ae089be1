/*
 * Encodes the rider mesh as nested 3DS chunks: a version chunk, then an editor chunk holding the
 * material, a unit scale and one named object with its mesh. Each begin() is closed by an end() in
 * reverse order.
 */
#include "ManModelFile.h"

namespace {
const char* const kMaterialName = "wetsuit";
const char* const kObjectName = "man";
const char* const kPictureName = "man.bmp";

void writeMaterial(C3dsChunkWriter& w) {
    w.begin(0xAFFF);
    w.begin(0xA000);
    w.name(kMaterialName);
    w.end();
    w.begin(0xA020);  // diffuse colour, as a byte triple
    w.begin(0x0011);
    for (int i = 0; i < 3; ++i) w.u8(255);
    w.end();
    w.end();
    w.begin(0xA200);  // texture map with its file name
    w.begin(0xA300);
    w.name(kPictureName);
    w.end();
    w.end();
    w.end();
}

void writeMesh(C3dsChunkWriter& w, const CManMesh& mesh) {
    w.begin(0x4100);
    w.begin(0x4110);
    // Vertex and mapping counts are written separately; the mesh builder adds one mapping entry
    // per vertex.
    w.u16(static_cast<uint16_t>(mesh.vertices.size()));
    for (const Vec3& p : mesh.vertices) {
        w.f32(p.x);
        w.f32(p.y);
        w.f32(p.z);
    }
    w.end();
    w.begin(0x4140);
    w.u16(static_cast<uint16_t>(mesh.mapping.size()));
    for (const auto& uv : mesh.mapping) {
        w.f32(uv[0]);
        w.f32(uv[1]);
    }
    w.end();
    w.begin(0x4120);
    const uint16_t faceCount = static_cast<uint16_t>(mesh.faces.size());
    w.u16(faceCount);
    for (const auto& face : mesh.faces) {
        for (uint16_t index : face) w.u16(index);
        w.u16(0x7);  // all three edges visible
    }
    // The material and smoothing sub-chunks open before the face list's end() at 571, so they nest
    // inside it.
    w.begin(0x4130);
    // Uses the same name as the material chunk, which ties these faces to that material.
    w.name(kMaterialName);
    w.u16(faceCount);
    // Lists every face index, so the one material covers the whole mesh.
    for (uint16_t i = 0; i < faceCount; ++i) w.u16(i);
    w.end();
    w.begin(0x4150);
    // One smoothing word per face, in face order.
    for (uint32_t group : mesh.smoothingGroups) w.u32(group);
    w.end();
    w.end();
    w.begin(0x4160);  // identity: the vertices are already where the man stands
    // Nine values for an identity rotation, then a zero translation.
    for (float v : {1.0f, 0.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f, 0.0f})
        w.f32(v);
    w.end();
    w.end();
}
}  // namespace

C3dsChunkWriter encodeManModel(const CManMesh& mesh) {
    C3dsChunkWriter w;
    w.begin(0x4D4D);
    w.begin(0x0002);  // file version
    w.u32(3);
    w.end();
    w.begin(0x3D3D);
    w.begin(0x3D3E);  // mesh version
    w.u32(3);
    w.end();
    writeMaterial(w);
    w.begin(0x0100);  // one unit is one unit
    w.f32(1.0f);
    w.end();
    w.begin(0x4000);
    w.name(kObjectName);
    writeMesh(w, mesh);
    w.end();
    w.end();
    w.end();
    return w;
}
