#include "render/TerrainSky.h"

#include <GL/glew.h>

#include "app/Camera.h"
#include "render/Material_gl.h"
#include "render/Shaders.h"
#include "render/TerrainChunks.h"
#include "render/TerrainMesh.h"
#include "render/World.h"

namespace {

void terrainCorner(const uint8_t* heightMap, int p, int q) {
    CTerrainVertex v = terrainVertex(heightMap, p, q);
    glNormal3f(v.normal.x, v.normal.y, v.normal.z);
    glTexCoord2f(v.s, v.t);
    glVertex3f(v.position.x, v.position.y, v.position.z);
}

void setTerrainMaterial() {
    const GLfloat specular[] = {0.4f, 0.4f, 0.4f, 1.0f};
    const GLfloat ambient[] = {0.6f, 0.6f, 0.6f, 1.0f};
    const GLfloat diffuse[] = {0.8f, 0.8f, 0.8f, 1.0f};
    setMaterial(specular, ambient, diffuse, 1.0f);
}

// Block bounds of the compiled terrain, for leaving out blocks a pass cannot show.
CTerrainChunk terrainChunks[kTerrainChunkCount];

// List terrainList holds the terrain's material and texture state, terrainList + 1 + k
// block k. The land texture bound now is the one the lists keep.
void compileTerrainLists(CWorld& world, uint32_t landTexture) {
    world.terrainList = glGenLists(1 + kTerrainChunkCount);
    world.terrainListBuilt = 1;
    glNewList(world.terrainList, GL_COMPILE);
    setTerrainMaterial();
    glEnable(GL_TEXTURE_2D);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    glBindTexture(GL_TEXTURE_2D, landTexture);
    glColor3f(1.0f, 1.0f, 1.0f);
    glEndList();
    for (int k = 0; k < kTerrainChunkCount; ++k) {
        const CTerrainChunk& c = terrainChunks[k] = terrainChunk(world.heightMap, k);
        glNewList(world.terrainList + 1 + k, GL_COMPILE);
        glBegin(GL_QUADS);
        for (int a = c.firstA; a <= c.lastA; ++a) {
            for (int b = c.firstB; b <= c.lastB; ++b) {
                terrainCorner(world.heightMap, a, b);
                terrainCorner(world.heightMap, a + 1, b);
                terrainCorner(world.heightMap, a + 1, b + 1);
                terrainCorner(world.heightMap, a, b + 1);
            }
        }
        glEnd();
        glEndList();
    }
}

CViewState currentViewState() {
    CViewState view;
    glGetFloatv(GL_MODELVIEW_MATRIX, view.modelview);
    glGetFloatv(GL_PROJECTION_MATRIX, view.projection);
    view.clipPlaneOn = glIsEnabled(GL_CLIP_PLANE1);
    if (view.clipPlaneOn) glGetClipPlane(GL_CLIP_PLANE1, view.clipPlane);
    return view;
}

// seaHidesBed: the opaque sea is already in the depth buffer and the eye is above it, so
// blocks wholly under the surface cannot show (the main pass).
void callTerrainLists(const CWorld& world, bool seaHidesBed) {
    CViewState view = currentViewState();
    glCallList(world.terrainList);
    for (int k = 0; k < kTerrainChunkCount; ++k) {
        const CTerrainChunk& c = terrainChunks[k];
        if (seaHidesBed && c.boxMax.y < kSeaLevel) continue;
        if (boxMayBeVisible(view, c.boxMin, c.boxMax)) glCallList(world.terrainList + 1 + k);
    }
    glDisable(GL_TEXTURE_2D);
}

struct CSkyCorner {
    float s, t;
    float x, y, z;  // relative to the camera point; y absolute
};

constexpr float kSkyHeight = 219.6f;
constexpr float kCeiling = 50000.0f;
constexpr float kWall = 5000.0f;

// Ceiling, the walls at -x and +x, then the walls at -z and +z.
constexpr CSkyCorner kSkyBox[20] = {
    {0, 0, -kCeiling, kSkyHeight, -kCeiling}, {0, 100, -kCeiling, kSkyHeight, kCeiling},
    {200, 100, kCeiling, kSkyHeight, kCeiling}, {200, 0, kCeiling, kSkyHeight, -kCeiling},
    {0, 0, -kWall, kSkyHeight, -kWall}, {0, 10, -kWall, kSkyHeight, kWall},
    {2, 10, -kWall, 0, kWall}, {2, 0, -kWall, 0, -kWall},
    {0, 0, kWall, 0, -kWall}, {0, 10, kWall, 0, kWall},
    {2, 10, kWall, kSkyHeight, kWall}, {2, 0, kWall, kSkyHeight, -kWall},
    {0, 0, -kWall, 0, -kWall}, {0, 2, -kWall, kSkyHeight, -kWall},
    {20, 2, kWall, kSkyHeight, -kWall}, {20, 0, kWall, 0, -kWall},
    {0, 0, -kWall, 0, kWall}, {0, 2, -kWall, kSkyHeight, kWall},
    {20, 2, kWall, kSkyHeight, kWall}, {20, 0, kWall, 0, kWall},
};

// The box travels with the trailing camera while its texture stays put on it.
void drawSkyBox(uint32_t airTexture) {
    glDisable(GL_LIGHTING);
    glEnable(GL_TEXTURE_2D);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    glBindTexture(GL_TEXTURE_2D, airTexture);
    glColor4f(0.4f, 0.6f, 0.8f, 0.65f);
    glNormal3f(0.0f, -1.0f, 0.0f);
    float cx = trailCam.x;
    float cz = trailCam.z;
    glBegin(GL_QUADS);
    for (const CSkyCorner& c : kSkyBox) {
        glTexCoord2f(c.s, c.t);
        glVertex3f(cx + c.x, c.y, cz + c.z);
    }
    glEnd();
}

}  // namespace

void DrawTerrainListAndSkyBox(CWorld& world, uint32_t landTexture, uint32_t airTexture,
                              int useAirProgram) {
    // The main pass (the one with the air program) draws over the sea of this frame.
    bool seaHidesBed = useAirProgram == 1 && eyePosition.y > kSeaLevel;
    if (world.terrainListBuilt) callTerrainLists(world, seaHidesBed);
    else compileTerrainLists(world, landTexture);  // compiles only: no terrain this time
    if (useAirProgram == 1) UseAirProgram();
    drawSkyBox(airTexture);
    glDisable(GL_TEXTURE_2D);
    glEnable(GL_LIGHTING);
}
