#pragma once
#include <cstdint>
#include <ostream>

#include "model3ds/C3dsFileFormat.h"

// Viewport layout record of a 3DS editor file (reported to derived classes only).
struct C3dsViewportLayout {
    int16_t style = 0, active = 0, unknown1 = 0, swap = 0, unknown2 = 0, swapPrior = 0,
            swapView = 0;
};

// One view of a 3DS editor file (reported to derived classes only).
struct C3dsViewData {
    uint16_t flags = 0, axisLockout = 0;
    uint16_t windowX = 0, windowY = 0, windowWidth = 0, windowHeight = 0, windowView = 0;
    float zoom = 0.0f;
    float worldOriginX = 0.0f, worldOriginY = 0.0f, worldOriginZ = 0.0f;
    float horizontalAngle = 0.0f, verticalAngle = 0.0f;
    const char* cameraName = "";
};

// Walks a 3DS file as a flat sequence of chunks and reports what it finds through one
// virtual callback per kind of data. Every default prints the data on the console, so
// the loader alone is a file dump; a model overrides the callbacks whose data it keeps.
// Console lines go to `console` (standard output unless a test redirects it), each
// ended with a newline and a flush.
class C3dsFileLoader : public C3dsFileFormat {
public:
    std::ostream* console;

    C3dsFileLoader();
    virtual ~C3dsFileLoader() = default;

    // Reads the whole file, reporting its chunks, then calls OnEndOfFile once. A file that
    // cannot be opened leaves the stream failed and reports nothing.
    void Load(const char* fileName);

    // Triangle-mesh chunks read so far by every load in the process; faces carry it.
    static int meshCounter();
    static void resetMeshCounter();  // tests only

    // The callbacks, in table order. The return value says whether the data was taken.
    virtual bool OnVertex(float x, float y, float z);
    virtual bool OnFace(uint16_t i, uint16_t j, uint16_t k, uint16_t flags, int meshNumber);
    virtual bool OnCamera(float x, float y, float z, float targetX, float targetY,
                          float targetZ, float bank, float lens);
    virtual bool OnFaceMaterial(const char* name, int faceIndex);
    virtual bool OnMapCoord(float u, float v);
    virtual bool OnTransform(const float matrix[9], const float translation[3]);
    virtual bool OnLight(float x, float y, float z);
    virtual bool OnSpotLight(float x, float y, float z, float hotspot, float falloff);
    virtual bool OnMaterialName(const char* name);
    virtual bool OnMapFile(const char* fileName);
    virtual bool OnFrameRange(int start, int end);
    virtual bool OnTrackObject(const char* name, uint16_t first, uint16_t second,
                               uint16_t third);
    virtual bool OnTrackPosition(uint16_t frame, uint32_t flags, float x, float y, float z);
    // A rotation key is an angle and an axis; the axis goes out as x, y, z.
    virtual bool OnTrackRotation(uint16_t frame, uint32_t flags, float angle, float x, float y,
                                 float z);
    virtual bool OnTrackScale(uint16_t frame, uint32_t flags, float x, float y, float z);
    virtual bool OnObjectNumber(int value);
    virtual bool OnObjectName(const char* name);
    virtual bool OnObject();
    virtual bool OnMasterScale(float unit);
    virtual bool OnViewportLayout(const C3dsViewportLayout& layout);
    virtual bool OnViewportSize(uint16_t x, uint16_t y, uint16_t width, uint16_t height);
    virtual bool OnViewData(const C3dsViewData& view);
    virtual bool OnViewCamera(float x, float y, float z, float width, float horizontalAngle,
                              float verticalAngle, float bankAngle);
    virtual bool OnDefaultCamera(const char* name);
    virtual bool OnEndOfFile();

protected:
    // Writes one console line and flushes it.
    template <typename... Parts> void say(const Parts&... parts) {
        (*console << ... << parts) << '\n' << std::flush;
    }

private:
    bool readChunk();
    // Skips a chunk the walker does not enter, saying so when its length is impossible.
    void skipWholeChunk(int32_t headerOffset, uint32_t length);
    void readVertexList();
    void readFaceList();
    void readFaceMaterials();
    void readMapList();
    void readTransform();
    void readLight();
    void readSpotLight();
    void readCamera();
    void readTrackObject();
    // Track data of a position (3), rotation (4) or scale (3) key chunk.
    void readTrack(uint16_t id);
    bool readFloats(float* values, int count);
    template <typename Report> void readFloatList(int size, Report report);
};
