#pragma once
#include <cstdint>
#include <functional>
#include <string>

// The four shader programs of a GL context. Slot 0 serves the main window, slot 1 the
// kite designer's subwindows. Every operation here returns at once, without touching
// OpenGL, while advancedRenderTargets is false (always in breezora_basic).

struct CShaderSlot {
    uint32_t waterProgram = 0;     // the sea: reflection, refraction, bump map
    uint32_t airProgram = 0;       // the sky box
    uint32_t kiteProgram = 0;      // the curved canopy
    uint32_t particleProgram = 0;  // the air-flow field update
};

constexpr int kShaderSlotCount = 2;
extern CShaderSlot shaderSlots[kShaderSlotCount];

// The seven shader objects of the latest set-up; each set-up makes new ones.
struct CShaderObjects {
    uint32_t waterVertex = 0, waterFragment = 0;
    uint32_t airVertex = 0, airFragment = 0;
    uint32_t kiteVertex = 0, kiteFragment = 0;
    uint32_t particleFragment = 0;
};
extern CShaderObjects shaderObjects;

// Texture units the programs read besides unit 0 ("tex"); bound once by the set-up and
// never selected again by anything else.
constexpr int kBumpMapUnit = 1;
constexpr int kRefractionUnit = 2;
constexpr int kBumpMapSize = 256;

void resetShaderState();

// What the set-up checks after linking, in the order it reports failures. The kite
// program's link is checked before its fragment shader, and the particle program's
// before its only shader.
enum class ShaderCheck {
    WaterVertex, WaterFragment, WaterProgram,
    AirVertex, AirFragment, AirProgram,
    KiteVertex, KiteProgram, KiteFragment,
    ParticleProgram, ParticleFragment,
};
constexpr int kShaderCheckCount = 11;
struct CShaderCheckEntry {
    ShaderCheck check;
    bool isProgram;       // a link (true) or a compile (false)
    const char* message;  // printf format; its %d always shows 0
};
extern const CShaderCheckEntry kShaderChecks[kShaderCheckCount];
constexpr int kShaderInfoLogLimit = 600;

// The console text for the failed checks: each failure's message followed by its
// information log (cut to kShaderInfoLogLimit characters) and a line break.
std::string shaderCheckReport(const std::function<bool(ShaderCheck)>& passed,
                              const std::function<std::string(ShaderCheck)>& infoLog);

// Needs the GL context of the slot current. Initialises GLEW (exit status 1 when it
// cannot), compiles and links the programs of the slot, reports failures, binds the
// bump map on unit 1 and the refraction texture on unit 2.
void SetupShaders(int slot);
// Slot 0's programs made current with their uniforms set; release with program 0.
void UseWaterProgram();
void UseAirProgram();
void UseParticleProgram(float timestep);
// Back to the fixed-function pipeline (program 0).
void ReleaseProgram();
