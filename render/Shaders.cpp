/*
 * Holds the program handles of each slot and the latest shader objects, and turns pass or fail
 * answers into the console report. The check table fixes each message and the order of the lines.
 * shaderCheckReport walks that table and asks its two callbacks for the status and the log of each
 * check.
 */
#include "render/Shaders.h"

#include <cstdio>

CShaderSlot shaderSlots[kShaderSlotCount];
CShaderObjects shaderObjects;

void resetShaderState() {
    // Puts every handle back to 0 without any GL call.
    for (CShaderSlot& slot : shaderSlots) slot = CShaderSlot{};
    shaderObjects = CShaderObjects{};
}

const CShaderCheckEntry kShaderChecks[kShaderCheckCount] = {
    {ShaderCheck::WaterVertex, false, "vertex shader compile error %d\n"},
    {ShaderCheck::WaterFragment, false, "frag shader compile error %d\n"},
    {ShaderCheck::WaterProgram, true, "shader link error %d\n"},
    {ShaderCheck::AirVertex, false, "air vertex shader compile error %d\n"},
    {ShaderCheck::AirFragment, false, "air frag shader compile error %d\n"},
    {ShaderCheck::AirProgram, true, "air shader link error %d\n"},
    {ShaderCheck::KiteVertex, false, "kite vertex shader compile error %d\n"},
    {ShaderCheck::KiteProgram, true, "kite shader link error %d\n"},
    {ShaderCheck::KiteFragment, false, "kite frag shader compile error %d\n"},
    {ShaderCheck::ParticleProgram, true, "particle shader link error %d\n"},
    {ShaderCheck::ParticleFragment, false, "particle frag shader compile error %d\n"},
};

std::string shaderCheckReport(const std::function<bool(ShaderCheck)>& passed,
                              const std::function<std::string(ShaderCheck)>& infoLog) {
    std::string report;
    for (const CShaderCheckEntry& entry : kShaderChecks) {
        // Passed checks add nothing, so a set-up without failures yields an empty string.
        if (passed(entry.check)) continue;
        // The number has never carried the driver's status; it stays 0 for the
        // console readers that match these lines.
        char line[96];
        // Each message has a single %d, and it is filled with 0; 96 bytes hold the longest
        // message.
        std::snprintf(line, sizeof line, entry.message, 0);
        report += line;
        // A log shorter than the limit is kept whole.
        report += infoLog(entry.check).substr(0, kShaderInfoLogLimit);
        report += '\n';
    }
    return report;
}
