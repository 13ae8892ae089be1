/*
 * Drives the 3DS chunk walker through hand-built files and checks either the text it prints to its
 * console or, through a loader subclass that counts callbacks, what it reports. Each test builds
 * bytes with C3dsChunkWriter, saves them to a temp file through the fixture helpers and loads them
 * once; the expected dumps pin down both which chunks are recognised and the order of their lines.
 * Several cases feed damaged input (cut headers, short or huge lengths, long names, truncated
 * lists) and require that the walk still ends with the end-of-file callback. One test reads the
 * process-wide mesh counter, so it checks offsets from the starting value instead of absolute
 * numbers.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ChunkFixture.h"
#include "model3ds/C3DModel.h"

namespace {
// Counts what the walker reports, printing nothing but the chunk lines.
class CCountingLoader : public C3dsFileLoader {
public:
    int vertices = 0;
    // One entry per face, holding the mesh number the walker passed, so a test can see how
    // numbering runs across meshes and across loads.
    std::vector<int> faceMeshNumbers;
    std::string objectName;
    int ends = 0;
    // The comma expression counts the vertex first and then returns true.
    bool OnVertex(float, float, float) override { return ++vertices, true; }
    bool OnFace(uint16_t, uint16_t, uint16_t, uint16_t, int mesh) override {
        faceMeshNumbers.push_back(mesh);
        return true;
    }
    bool OnObjectName(const char* name) override { return objectName = name, true; }
    // Counts end-of-file callbacks, so a test can check that the walk ended exactly once even
    // after damaged input.
    bool OnEndOfFile() override { return ++ends, true; }
};

// A light chunk at position 1, 2, 3: 6 header bytes plus three 4-byte floats, 18 bytes in all.
// Tests place it after skipped or damaged data and take its "Chunk Light detected" line as proof
// that the walker picked up again at the right offset.
void writeLight(C3dsChunkWriter& w) {
    w.begin(0x4600);
    w.f32(1);
    w.f32(2);
    w.f32(3);
    w.end();
}
}  // namespace

TEST(ChunkWalker, MainChunkAloneEndsTheFile) {
    C3dsChunkWriter w;
    // A length of 6 covers only the header itself (2-byte id plus 4-byte length), so the main
    // chunk has no children.
    w.header(0x4D4D, 6);
    EXPECT_EQ(dumpOf(w, "main_only"), "Chunk Main detected\nEndOfFile\n");
}

TEST(ChunkWalker, UnknownChunkIsReportedAfterItsHeaderAndSkippedWhole) {
    C3dsChunkWriter w;
    // 6 for the main header, 10 for the unknown chunk (6 header bytes plus 4 data bytes) and 18
    // for the light.
    w.header(0x4D4D, 6 + 10 + 18);
    w.header(0x1234, 10);  // header at offset 6, four bytes of data follow
    w.u32(0x46004600);     // data that would read as a light header if not skipped
    writeLight(w);
    // The unknown header starts at offset 6, but it is reported at 12, the offset just past its 6
    // header bytes.
    EXPECT_EQ(dumpOf(w, "unknown"),
              "Chunk Main detected\n"
              "Unknown Chunk at 12 offset\n"
              "Chunk Light detected\n"
              "X: 1 Y: 2 Z: 3\n"
              "EndOfFile\n");
}

// 40000 is above the largest signed 16-bit value, so the test passes only if the count is read as
// unsigned.
TEST(ChunkWalker, VertexCountsAreUnsigned) {
    C3dsChunkWriter w;
    w.begin(0x4110);
    w.u16(40000);
    for (int i = 0; i < 40000 * 3; ++i) w.f32(0.5f);
    w.end();
    CCountingLoader loader;
    loadAndCapture(loader, saveFixture(w, "many_vertices"));
    EXPECT_EQ(loader.vertices, 40000);
}

// The material and smoothing chunks are nested inside the face list, after its single face of
// indices 0, 1, 2 and flags 7. The light after them shows that the 4 smoothing bytes were skipped
// as data.
TEST(ChunkWalker, FaceMaterialAndSmoothingFollowTheFaces) {
    C3dsChunkWriter w;
    w.begin(0x4D4D);
    w.begin(0x4120);
    w.u16(1);
    for (uint16_t v : {0, 1, 2, 7}) w.u16(v);
    w.begin(0x4130);
    w.name("skin");
    w.u16(1);
    w.u16(0);
    w.end();
    w.begin(0x4150);
    w.u32(0x46004600);  // one smoothing group; must not be read as a header
    w.end();
    w.end();
    writeLight(w);
    w.end();
    EXPECT_EQ(dumpOf(w, "face_extras"),
              "Chunk Main detected\n"
              "Chunk FaceList detected\n"
              "A: 0 B: 1 C:2\n"
              " Flags: 7\n"
              "Chunk FaceMat detected\n"
              "Name: skin\n"
              "Face Number: 0\n"
              "Chunk SmoothList detected\n"
              "Chunk Light detected\n"
              "X: 1 Y: 2 Z: 3\n"
              "EndOfFile\n");
}

// The counter is static, so it is shared by every loader in the process. Each load of the two-mesh
// file adds 2, and the second loader goes on from before + 3.
TEST(ChunkWalker, MeshCounterContinuesAcrossLoads) {
    const std::initializer_list<float> triangle = {0, 0, 0, 1, 0, 0, 0, 1, 0};
    const std::string path = saveFixture(twoMeshFile(triangle, triangle), "two_meshes");
    const int before = C3dsFileLoader::meshCounter();
    CCountingLoader first, second;
    loadAndCapture(first, path);
    loadAndCapture(second, path);
    EXPECT_EQ(first.faceMeshNumbers, (std::vector<int>{before + 1, before + 2}));
    EXPECT_EQ(second.faceMeshNumbers, (std::vector<int>{before + 3, before + 4}));
    EXPECT_EQ(C3dsFileLoader::meshCounter(), before + 4);
}

TEST(ChunkWalker, TruncatedListKeepsWhatWasReadAndStillEnds) {
    C3dsChunkWriter w;
    w.begin(0x4110);
    w.u16(3);
    // The count claims 3 vertices, but only 5 floats follow: the first vertex is whole and the
    // second stops after two of its floats.
    for (float v : {1.0f, 2.0f, 3.0f, 4.0f, 5.0f}) w.f32(v);  // the second vertex is cut off
    w.end();
    CCountingLoader loader;
    loadAndCapture(loader, saveFixture(w, "truncated"));
    EXPECT_EQ(loader.vertices, 1);
    EXPECT_EQ(loader.ends, 1);
}

TEST(ChunkWalker, TruncatedHeaderStopsTheWalk) {
    C3dsChunkWriter w;
    w.header(0x4D4D, 6);
    // Only 2 of the 6 header bytes are present, so no further chunk can be read.
    w.u16(0x4600);  // a header cut after its id
    EXPECT_EQ(dumpOf(w, "cut_header"), "Chunk Main detected\nEndOfFile\n");
}

TEST(ChunkWalker, MissingFileReportsNothing) {
    C3dsFileLoader loader;
    // A file that cannot be opened gives no output at all, not even the end-of-file line.
    EXPECT_EQ(loadAndCapture(loader, "/nonexistent/man.3ds"), "");
    EXPECT_FALSE(loader.file.is_open());
    EXPECT_TRUE(loader.file.fail());
}

// A skipped chunk whose length is shorter than its own header must neither be reread
// forever nor send the walker backwards: it steps past the header and carries on.
TEST(ChunkWalker, ImpossibleLengthsStepPastTheHeader) {
    // Both an unknown id and the smoothing-list id are tried with every length from 0 to 5, each
    // one below the 6-byte header size.
    for (uint16_t id : {0x1234, 0x4150}) {
        for (uint32_t length = 0; length < 6; ++length) {
            SCOPED_TRACE(testing::Message() << "id " << id << " length " << length);
            C3dsChunkWriter w;
            w.header(id, length);
            writeLight(w);
            const std::string out = dumpOf(w, "short_length");
            EXPECT_NE(out.find("Chunk at 0 has length " + std::to_string(length) +
                               ", shorter than its header\n"),
                      std::string::npos);
            EXPECT_NE(out.find("Chunk Light detected\nX: 1 Y: 2 Z: 3\nEndOfFile\n"),
                      std::string::npos);
        }
    }
}

// A length of 0xFFFFFFFF runs past the end of the file, so after reporting the chunk the walker
// stops and the light that follows is never reached.
TEST(ChunkWalker, LengthBeyondTheFileEndsTheWalk) {
    C3dsChunkWriter w;
    w.header(0x1234, 0xFFFFFFFFu);
    writeLight(w);
    EXPECT_EQ(dumpOf(w, "huge_length"), "Unknown Chunk at 6 offset\nEndOfFile\n");
}

TEST(ChunkWalker, LongNamesAreCutAndTheRestSkipped) {
    C3dsChunkWriter w;
    w.begin(0x4000);
    w.name(std::string(300, 'n'));
    w.end();
    writeLight(w);
    CCountingLoader loader;
    const std::string out = loadAndCapture(loader, saveFixture(w, "long_name"));
    // Of the 300-character name the callback receives only 259 characters; the light found
    // afterwards shows the rest of the name was skipped.
    EXPECT_EQ(loader.objectName, std::string(259, 'n'));
    EXPECT_NE(out.find("Chunk Light detected\n"), std::string::npos);
}

TEST(ChunkWalker, TrackKeysSkipOneValuePerFlagBit) {
    C3dsChunkWriter w;
    w.begin(0xB000);
    w.begin(0xB002);
    w.begin(0xB010);
    w.name("man");
    for (uint16_t v : {1, 2, 3}) w.u16(v);
    w.end();
    w.begin(0xB020);
    for (int i = 0; i < 10; ++i) w.u8(0);
    w.u16(1);  // one key
    w.u16(0);
    w.u16(5);       // frame
    // Bits 0 and 3 are set in 0x9, so the two floats 99 and 98 are dropped and the position read
    // is 1, 2, 3.
    w.u32(0x9);     // two flag bits: two values to drop
    w.f32(99);
    w.f32(98);
    for (float v : {1.0f, 2.0f, 3.0f}) w.f32(v);
    w.end();
    w.begin(0xB030);
    // Written as signed and expected back as -2 in the dump.
    w.i16(-2);
    w.end();
    w.end();
    w.end();
    EXPECT_EQ(dumpOf(w, "track"),
              "Chunk Keyframer detected\n"
              "Chunk TrackInfo detected\n"
              "Chunk TrackObjName detected\n"
              "Track Object Name: man\n"
              "First Key: 1\nSecond Key: 2\nThird Key: 3\n"
              "Chunk TrackPos detected\n"
              "Frame Number: 5\nFlags: 9\nPosition - X: 1 Y: 2 Z: 3\n"
              "Chunk ObjNumber detected\n"
              "Object Number: -2\n"
              "EndOfFile\n");
}

TEST(ChunkWalker, EditorDataIsPrintedByTheDefaults) {
    C3dsChunkWriter w;
    w.begin(0x3D3D);
    w.begin(0xAFFF);
    w.begin(0xA000);
    w.name("wetsuit");
    w.end();
    // Its header is reported as unknown at offset 32, the point where its data starts, and the
    // nested file name is never printed.
    w.begin(0xA200);  // texture map: skipped with the file name inside it
    w.begin(0xA300);
    w.name("hidden.bmp");
    w.end();
    w.end();
    w.end();
    w.begin(0x4000);
    w.name("man");
    w.begin(0x4100);
    w.begin(0x4160);
    // Nine matrix floats followed by a three-float translation, printed as three rows and then
    // one.
    for (float v : {1, 0, 0, 0, 1, 0, 0, 0, 1, 4, 5, 6}) w.f32(v);
    w.end();
    w.end();
    w.end();
    w.end();
    EXPECT_EQ(dumpOf(w, "editor"),
              "Chunk Object detected\n"
              "Chunk Material detected\n"
              "Chunk MatName detected\n"
              "Material Name: wetsuit\n"
              "Unknown Chunk at 32 offset\n"
              "Chunk Object Block detected\n"
              "Object Name: man\n"
              "\n"
              "Chunk Trimesh detected\n"
              "Chunk TRMatrix detected\n"
              "Transformation Matrix:\n1 0 0 \n0 1 0 \n0 0 1 \n"
              "Translation Matrix:\n4 5 6 \n"
              "EndOfFile\n");
}

TEST(ChunkWalker, LightsCamerasAndMappingAreReportedAsRead) {
    C3dsChunkWriter w;
    w.begin(0x4610);
    // Position, then hotspot 40 and falloff 50.
    for (float v : {1, 2, 3, 40, 50}) w.f32(v);
    w.end();
    w.begin(0x4700);
    // Position, target, bank and lens.
    for (float v : {1, 2, 3, 4, 5, 6, 7, 8}) w.f32(v);
    w.end();
    w.begin(0x4140);
    w.u16(1);
    w.f32(0.25f);
    w.f32(0.75f);
    w.end();
    w.begin(0xA300);
    w.name("man.bmp");
    w.end();
    // The two colour chunks print only their detection lines and none of their values.
    w.begin(0x0010);
    for (float v : {1, 1, 1}) w.f32(v);
    w.end();
    w.begin(0x0011);
    for (uint8_t v : {1, 2, 3}) w.u8(v);
    w.end();
    EXPECT_EQ(dumpOf(w, "lights"),
              "Chunk SpotLight detected\n"
              "X: 1 Y: 2 Z: <3\nHotSpot: 40\nFallOff: 50\n"
              "Chunk Camera detected\n"
              "Position: X:1Y: 2Z: 3\nTarget: X:4Y: 5Z: 6\nBank: 7\nLens: 8\n"
              "Chunk MapList detected\n"
              "U: 0.25 V: 0.75\n"
              "Chunk MapFile detected\n"
              "Texture FileName: man.bmp\n"
              "Chunk RGBF detected\n"
              "Chunk RGBB detected\n"
              "EndOfFile\n");
}
