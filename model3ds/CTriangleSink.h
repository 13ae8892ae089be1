#pragma once
#include "kite/Vec3.h"

// Where a model part's triangles go: the GL layer turns them into glColor, glBegin,
// glNormal, glTexCoord and glVertex calls inside a display list; tests record them.
class CTriangleSink {
public:
    virtual ~CTriangleSink() = default;
    virtual void color(float r, float g, float b) = 0;
    virtual void beginTriangles() = 0;
    virtual void normal(const Vec3& n) = 0;
    virtual void texCoord(float s, float t) = 0;
    virtual void vertex(const Vec3& p) = 0;
    virtual void endTriangles() = 0;
};

// A sink that drops everything: for callers that only want a part's bounding box.
class CNullTriangleSink : public CTriangleSink {
public:
    void color(float, float, float) override {}
    void beginTriangles() override {}
    void normal(const Vec3&) override {}
    void texCoord(float, float) override {}
    void vertex(const Vec3&) override {}
    void endTriangles() override {}
};
