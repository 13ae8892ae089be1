#pragma once
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "ManModelChunks.h"
#include "model3ds/C3dsFileLoader.h"

// Writes a fixture's bytes to a file of its own in the test temp directory.
inline std::string saveFixture(const C3dsChunkWriter& writer, const std::string& name) {
    const std::string path = testing::TempDir() + "breezora_" + name + ".3ds";
    EXPECT_TRUE(writer.save(path));
    return path;
}

// Loads path with the given loader and returns what it printed.
inline std::string loadAndCapture(C3dsFileLoader& loader, const std::string& path) {
    std::ostringstream out;
    loader.console = &out;
    loader.Load(path.c_str());
    return out.str();
}

inline std::string dumpOf(const C3dsChunkWriter& writer, const std::string& name) {
    C3dsFileLoader loader;
    return loadAndCapture(loader, saveFixture(writer, name));
}

// A mesh chunk (0x4100) with the given vertices (x, y, z triples) and faces (i, j, k).
inline void writeTriMesh(C3dsChunkWriter& w, std::initializer_list<float> xyz,
                         std::initializer_list<uint16_t> ijk) {
    w.begin(0x4100);
    w.begin(0x4110);
    w.u16(static_cast<uint16_t>(xyz.size() / 3));
    for (float value : xyz) w.f32(value);
    w.end();
    w.begin(0x4140);
    w.u16(static_cast<uint16_t>(xyz.size() / 3));
    for (size_t i = 0; i < xyz.size() / 3; ++i) {
        w.f32(0.1f * float(i));
        w.f32(0.5f);
    }
    w.end();
    w.begin(0x4120);
    w.u16(static_cast<uint16_t>(ijk.size() / 3));
    int n = 0;
    for (uint16_t index : ijk) {
        w.u16(index);
        if (++n % 3 == 0) w.u16(0);
    }
    w.end();
    w.end();
}

// A main and editor chunk holding two triangle meshes of one face each.
inline C3dsChunkWriter twoMeshFile(std::initializer_list<float> first,
                                   std::initializer_list<float> second) {
    C3dsChunkWriter w;
    w.begin(0x4D4D);
    w.begin(0x3D3D);
    writeTriMesh(w, first, {0, 1, 2});
    writeTriMesh(w, second, {0, 1, 2});
    w.end();
    w.end();
    return w;
}
