/*
 * Builds and drives the shader programs through GLEW. SetupShaders compiles seven shaders into
 * shaderObjects and links four programs into the chosen slot. It reports failed checks by mapping
 * each check to a GL handle, then fixes the bump map and refraction texture on units 1 and 2. The
 * Use functions make slot 0's programs current and set uniforms from the camera and wind globals.
 * A later set-up replaces shaderObjects, so the checks always look at the newest objects.
 */
#include "render/Shaders.h"

#include <GL/glew.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "app/Camera.h"
#include "app/Globals.h"
#include "render/Bitmap.h"
#include "render/ShaderSources.h"
#include "render/Textures.h"

namespace {

// The handle is returned whatever the compile outcome; objectPassed reads the status afterwards.
GLuint compileShader(GLenum type, const char* source) {
    GLuint shader = glCreateShader(type);
    glShaderSource(shader, 1, &source, nullptr);  // length from the terminating zero
    glCompileShader(shader);
    return shader;
}

// A zero handle is not attached, which lets the particle program link with a single shader.
GLuint linkProgram(GLuint first, GLuint second) {
    GLuint program = glCreateProgram();
    if (first) glAttachShader(program, first);
    if (second) glAttachShader(program, second);
    glLinkProgram(program);
    return program;
}

struct CCheckedObject {
    GLuint handle;
    bool isProgram;
};

// Shader checks read the shared objects of the latest set-up, and program checks read the given
// slot.
CCheckedObject checkedObject(ShaderCheck check, const CShaderSlot& slot) {
    const CShaderObjects& s = shaderObjects;
    switch (check) {
    case ShaderCheck::WaterVertex: return {s.waterVertex, false};
    case ShaderCheck::WaterFragment: return {s.waterFragment, false};
    case ShaderCheck::WaterProgram: return {slot.waterProgram, true};
    case ShaderCheck::AirVertex: return {s.airVertex, false};
    case ShaderCheck::AirFragment: return {s.airFragment, false};
    case ShaderCheck::AirProgram: return {slot.airProgram, true};
    case ShaderCheck::KiteVertex: return {s.kiteVertex, false};
    case ShaderCheck::KiteProgram: return {slot.kiteProgram, true};
    case ShaderCheck::KiteFragment: return {s.kiteFragment, false};
    case ShaderCheck::ParticleProgram: return {slot.particleProgram, true};
    case ShaderCheck::ParticleFragment: return {s.particleFragment, false};
    }
    return {0, false};
}

bool objectPassed(const CCheckedObject& object) {
    // Starts false, so a query that writes nothing counts as a failure.
    GLint ok = GL_FALSE;
    if (object.isProgram) glGetProgramiv(object.handle, GL_LINK_STATUS, &ok);
    else glGetShaderiv(object.handle, GL_COMPILE_STATUS, &ok);
    return ok == GL_TRUE;
}

std::string objectLog(const CCheckedObject& object) {
    // With a 600-byte buffer the driver writes at most 599 characters plus the terminating zero,
    // and length excludes that zero.
    char log[kShaderInfoLogLimit] = {};
    GLsizei length = 0;
    if (object.isProgram) glGetProgramInfoLog(object.handle, sizeof log, &length, log);
    else glGetShaderInfoLog(object.handle, sizeof log, &length, log);
    // A length of zero or less gives an empty string.
    return std::string(log, length > 0 ? static_cast<size_t>(length) : 0);
}

void compileAndLink(CShaderSlot& slot) {
    CShaderObjects& s = shaderObjects;
    s.waterVertex = compileShader(GL_VERTEX_SHADER, kWaterVertexSource);
    s.waterFragment = compileShader(GL_FRAGMENT_SHADER, kWaterFragmentSource);
    s.airVertex = compileShader(GL_VERTEX_SHADER, kAirVertexSource);
    s.airFragment = compileShader(GL_FRAGMENT_SHADER, kAirFragmentSource);
    s.kiteVertex = compileShader(GL_VERTEX_SHADER, kKiteVertexSource);
    s.kiteFragment = compileShader(GL_FRAGMENT_SHADER, kKiteFragmentSource);
    s.particleFragment = compileShader(GL_FRAGMENT_SHADER, kParticleFragmentSource);
    // The particle program keeps the fixed-function vertex stage.
    slot.waterProgram = linkProgram(s.waterFragment, s.waterVertex);
    slot.airProgram = linkProgram(s.airFragment, s.airVertex);
    slot.kiteProgram = linkProgram(s.kiteVertex, s.kiteFragment);
    slot.particleProgram = linkProgram(s.particleFragment, 0);
}

// Unit 1 keeps the bump map and unit 2 the refraction image for the whole run; only
// unit 0 is ever selected afterwards.
void bindFixedUnits() {
    // The CBitmap carries 256 KiB of pixels, so it lives on the heap and is freed on return; after
    // a failed read the zero-filled block is uploaded.
    auto bumpMap = std::make_unique<CBitmap>();
    ReadBitmap("objects/bumpmap.bmp", *bumpMap);
    glActiveTexture(GL_TEXTURE0 + kBumpMapUnit);
    // The size is fixed whatever the file declares: the pixel block is always 256 x 256.
    CreateTexture(bumpMap->pixels, kBumpMapSize, kBumpMapSize);
    glActiveTexture(GL_TEXTURE0 + kRefractionUnit);
    glBindTexture(GL_TEXTURE_2D, refractionTexture);
    // Unit 0 is made active again, so every later glBindTexture affects the unit the programs read
    // as tex.
    glActiveTexture(GL_TEXTURE0);
}

void setCampos(GLuint program) {
    // The eye position is read at the moment a program is made current, so a Use call after the
    // camera moves picks up the new position.
    glUniform3f(glGetUniformLocation(program, "campos"), eyePosition.x, eyePosition.y,
                eyePosition.z);
}

}  // namespace

void SetupShaders(int slotIndex) {
    if (!advancedRenderTargets) return;
    // An out-of-range slot is ignored before GLEW is touched.
    if (slotIndex < 0 || slotIndex >= kShaderSlotCount) return;
    // GLEW initialises against the current context, which is why the slot's context must be
    // current; a failure ends the process with status 1.
    if (glewInit() != GLEW_OK) {
        std::printf("Cannot initialize glew.\n");
        std::exit(1);
    }
    std::printf("glew initialized\n");
    CShaderSlot& slot = shaderSlots[slotIndex];
    compileAndLink(slot);
    std::printf("shaders compiled and linked\n");
    // A failure is only reported: the program stays in its slot and is used regardless.
    std::string report = shaderCheckReport(
        [&](ShaderCheck c) { return objectPassed(checkedObject(c, slot)); },
        [&](ShaderCheck c) { return objectLog(checkedObject(c, slot)); });
    // The report already ends each failure with a line break, so it is written as it stands.
    std::fputs(report.c_str(), stdout);
    bindFixedUnits();
    std::printf("shader initialized\n");
    std::fflush(stdout);
}

void UseWaterProgram() {
    if (!advancedRenderTargets) return;
    GLuint program = shaderSlots[0].waterProgram;
    glUseProgram(program);
    // Samplers name texture units, not textures: bump reads unit 1 and refr unit 2, as bound by
    // bindFixedUnits, and tex keeps its default of unit 0.
    glUniform1i(glGetUniformLocation(program, "bump"), kBumpMapUnit);
    glUniform1i(glGetUniformLocation(program, "refr"), kRefractionUnit);
    setCampos(program);
}

void UseAirProgram() {
    if (!advancedRenderTargets) return;
    GLuint program = shaderSlots[0].airProgram;
    glUseProgram(program);
    setCampos(program);
}

void UseParticleProgram(float timestep) {
    if (!advancedRenderTargets) return;
    // The program always comes from slot 0, the main window's context in which the field is made.
    GLuint program = shaderSlots[0].particleProgram;
    glUseProgram(program);
    glUniform1f(glGetUniformLocation(program, "timestep"), timestep);
    // windspeed is read from the global on every call, so a change affects the next field step.
    glUniform1f(glGetUniformLocation(program, "windspeed"), windSpeed);
}

void ReleaseProgram() {
    if (!advancedRenderTargets) return;
    glUseProgram(0);
}
