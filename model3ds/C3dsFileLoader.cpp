/*
 * Walks a 3DS file as a flat sequence of chunks, each starting with an id and a length. Container
 * chunks are entered simply by not skipping them, so their children are read next as if they were
 * at top level. Known leaf chunks are parsed by small read helpers that stop at the first short
 * read and pass the decoded values to the virtual callbacks. Chunks the walker does not use are
 * skipped by their length. Faces are tagged with a process-wide count of triangle-mesh chunks.
 */
#include "model3ds/C3dsFileLoader.h"

#include <iostream>

namespace {
// Chunk ids of the 3DS format that the walker knows.
enum : uint16_t {
    kRgbFloat = 0x0010,
    kRgbByte = 0x0011,
    kEditor = 0x3D3D,
    kObjectBlock = 0x4000,
    kTriMesh = 0x4100,
    kVertexList = 0x4110,
    kFaceList = 0x4120,
    kFaceMaterial = 0x4130,
    kMapList = 0x4140,
    kSmoothList = 0x4150,
    kLocalMatrix = 0x4160,
    kLight = 0x4600,
    kSpotLight = 0x4610,
    kCamera = 0x4700,
    kMain = 0x4D4D,
    kMaterialName = 0xA000,
    kMapFile = 0xA300,
    kMaterial = 0xAFFF,
    kKeyframer = 0xB000,
    kTrackInfo = 0xB002,
    kTrackObjectName = 0xB010,
    kTrackPosition = 0xB020,
    kTrackRotation = 0xB021,
    kTrackScale = 0xB022,
    kObjectNumber = 0xB030,
};

constexpr uint32_t kHeaderSize = 6;

// Process-wide: faces of every load carry the number of mesh chunks read so far.
int meshChunksRead = 0;
}  // namespace

C3dsFileLoader::C3dsFileLoader() : console(&std::cout) {}

int C3dsFileLoader::meshCounter() { return meshChunksRead; }
void C3dsFileLoader::resetMeshCounter() { meshChunksRead = 0; }

void C3dsFileLoader::Load(const char* fileName) {
    // Closing any earlier file and clearing the error flags lets one loader be reused. Position
    // restarts at 0 because every read seeks to it.
    if (file.is_open()) file.close();
    file.clear();
    position = 0;
    file.open(fileName, std::ios::in | std::ios::binary);
    if (!file.is_open()) return;  // the stream stays failed; the caller sees an empty load
    // A short read inside a handler leaves the stream failed, which ends this loop just as a
    // failed header or the end of the file does.
    while (file.good() && file.peek() != std::char_traits<char>::eof() && readChunk()) {
    }
    // Called after every opened file, even when the walk stopped early, so a model can close its
    // open object.
    OnEndOfFile();
}

// Stops at the first float that cannot be read; the floats before it are already stored in values.
bool C3dsFileLoader::readFloats(float* values, int count) {
    for (int i = 0; i < count; ++i)
        if (!readFloat(values[i])) return false;
    return true;
}

// Handles one chunk; false when no further header can be read.
bool C3dsFileLoader::readChunk() {
    // Saved before the header is read, because skips measure a chunk's length from its start.
    const int32_t headerOffset = position;
    uint16_t id;
    uint32_t length;
    // The header is 6 bytes: a 16-bit id, then a 32-bit length counted from the header's start.
    if (!readU16(id) || !readU32(length)) return false;
    switch (id) {
        case kRgbFloat: {
            say("Chunk RGBF detected");
            float rgb[3];
            // The colour is read and dropped; no callback receives it.
            readFloats(rgb, 3);
            break;
        }
        case kRgbByte: {
            say("Chunk RGBB detected");
            uint8_t rgb[3];
            readBytes(rgb, 3);
            break;
        }
        case kEditor:
            say("Chunk Object detected");
            // The editor chunk is a container: a new object is opened and its children follow as
            // the next chunks.
            OnObject();
            break;
        case kObjectBlock: {
            say("Chunk Object Block detected");
            char name[k3dsNameSize];
            // After the name, the object block's sub-chunks are read as the following chunks.
            if (readName(name)) {
                OnObjectName(name);
                say("");
            }
            break;
        }
        case kTriMesh:
            say("Chunk Trimesh detected");
            // Counted before its vertex and face children are read, so the faces of the first mesh
            // chunk in the process carry 1.
            ++meshChunksRead;
            break;
        case kVertexList:
            say("Chunk VertList detected at ", headerOffset);
            readVertexList();
            break;
        case kFaceList:
            say("Chunk FaceList detected");
            readFaceList();
            break;
        case kFaceMaterial:
            say("Chunk FaceMat detected");
            readFaceMaterials();
            break;
        case kMapList:
            say("Chunk MapList detected");
            readMapList();
            break;
        case kSmoothList:
            say("Chunk SmoothList detected");
            // Smoothing groups are not used, so the whole chunk is passed over.
            skipWholeChunk(headerOffset, length);
            break;
        case kLocalMatrix:
            say("Chunk TRMatrix detected");
            readTransform();
            break;
        case kLight:
            say("Chunk Light detected");
            readLight();
            break;
        case kSpotLight:
            say("Chunk SpotLight detected");
            readSpotLight();
            break;
        case kCamera:
            say("Chunk Camera detected");
            readCamera();
            break;
        // The main, material, keyframer and track-info chunks are containers, entered by reading
        // on past their header.
        case kMain:
            say("Chunk Main detected");
            break;
        case kMaterialName: {
            say("Chunk MatName detected");
            char name[k3dsNameSize];
            if (readName(name)) OnMaterialName(name);
            break;
        }
        case kMapFile: {
            say("Chunk MapFile detected");
            char name[k3dsNameSize];
            if (readName(name)) OnMapFile(name);
            break;
        }
        case kMaterial:
            say("Chunk Material detected");
            break;
        case kKeyframer:
            say("Chunk Keyframer detected");
            break;
        case kTrackInfo:
            say("Chunk TrackInfo detected");
            break;
        case kTrackObjectName:
            say("Chunk TrackObjName detected");
            readTrackObject();
            break;
        case kTrackPosition:
            say("Chunk TrackPos detected");
            readTrack(id);
            break;
        case kTrackRotation:
            say("Chunk TrackRotate detected");
            readTrack(id);
            break;
        case kTrackScale:
            say("Chunk TrackScale detected");
            readTrack(id);
            break;
        case kObjectNumber: {
            say("Chunk ObjNumber detected");
            int16_t value;
            if (readI16(value)) OnObjectNumber(value);
            break;
        }
        default:
            // Position is already past the 6-byte header here, so the reported offset is 6 more
            // than the chunk's start.
            say("Unknown Chunk at ", position, " offset");
            skipWholeChunk(headerOffset, length);
            break;
    }
    // Even a skipped or half-read chunk counts as handled; only a failed header read ends the
    // walk.
    return true;
}

void C3dsFileLoader::skipWholeChunk(int32_t headerOffset, uint32_t length) {
    // A length under 6 is reported but still passed on, and skipChunk treats it as the header
    // size.
    if (length < kHeaderSize)
        say("Chunk at ", headerOffset, " has length ", length, ", shorter than its header");
    skipChunk(headerOffset, length);
}

// A counted list of entries of `size` floats each, reported entry by entry until the
// count is used up or the file ends.
template <typename Report> void C3dsFileLoader::readFloatList(int size, Report report) {
    uint16_t count;
    if (!readU16(count)) return;
    for (uint32_t n = 0; n < count; ++n) {
        // Three slots cover both sizes in use: 3 for vertices and 2 for mapping coordinates.
        float entry[3];
        if (!readFloats(entry, size)) return;
        report(entry);
    }
}

void C3dsFileLoader::readVertexList() {
    readFloatList(3, [this](const float* v) { OnVertex(v[0], v[1], v[2]); });
}

void C3dsFileLoader::readFaceList() {
    uint16_t count;
    if (!readU16(count)) return;
    for (uint32_t n = 0; n < count; ++n) {
        uint16_t f[4];
        for (uint16_t& value : f)
            if (!readU16(value)) return;
        // Each face record is four 16-bit values, three vertex indices and a flags word, and the
        // current mesh count is attached to it.
        OnFace(f[0], f[1], f[2], f[3], meshChunksRead);
    }
}

void C3dsFileLoader::readFaceMaterials() {
    char name[k3dsNameSize];
    uint16_t count;
    // The chunk holds a material name, a count, and then that many face numbers, each reported
    // with the same name.
    if (!readName(name) || !readU16(count)) return;
    for (uint32_t n = 0; n < count; ++n) {
        uint16_t face;
        if (!readU16(face)) return;
        OnFaceMaterial(name, face);
    }
}

void C3dsFileLoader::readMapList() {
    readFloatList(2, [this](const float* uv) { OnMapCoord(uv[0], uv[1]); });
}

void C3dsFileLoader::readTransform() {
    float matrix[9], translation[3];
    if (readFloats(matrix, 9) && readFloats(translation, 3)) OnTransform(matrix, translation);
}

void C3dsFileLoader::readLight() {
    float v[3];
    if (readFloats(v, 3)) OnLight(v[0], v[1], v[2]);
}

void C3dsFileLoader::readSpotLight() {
    float v[5];
    if (readFloats(v, 5)) OnSpotLight(v[0], v[1], v[2], v[3], v[4]);
}

void C3dsFileLoader::readCamera() {
    float v[8];
    if (readFloats(v, 8)) OnCamera(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7]);
}

void C3dsFileLoader::readTrackObject() {
    char name[k3dsNameSize];
    uint16_t keys[3];
    if (!readName(name)) return;
    for (uint16_t& key : keys)
        if (!readU16(key)) return;
    OnTrackObject(name, keys[0], keys[1], keys[2]);
}

void C3dsFileLoader::readTrack(uint16_t id) {
    uint8_t skipped[10];
    uint16_t keyCount;
    if (!readBytes(skipped, 10) || !readU16(keyCount) || !readBytes(skipped, 2)) return;
    // Rotation keys hold an angle and an axis, four floats; position and scale keys hold three.
    const int floatCount = id == kTrackRotation ? 4 : 3;
    for (uint32_t n = 0; n < keyCount; ++n) {
        uint16_t frame;
        uint32_t flags;
        if (!readU16(frame) || !readU32(flags)) return;
        // Every set flag bit announces one 4-byte spline value that nothing here uses.
        for (int bit = 0; bit < 32; ++bit)
            if ((flags >> bit) & 1u)
                if (!readBytes(skipped, 4)) return;
        float v[4];
        // For flags 0x5, bits 0 and 2 are set, so 8 bytes were skipped and the floats start 14
        // bytes after the key's frame number.
        if (!readFloats(v, floatCount)) return;
        // Only one of these calls matches, because readTrack is reached only for the three track
        // ids.
        if (id == kTrackPosition) OnTrackPosition(frame, flags, v[0], v[1], v[2]);
        if (id == kTrackRotation) OnTrackRotation(frame, flags, v[0], v[1], v[2], v[3]);
        if (id == kTrackScale) OnTrackScale(frame, flags, v[0], v[1], v[2]);
    }
}
