/*
 * Pins the shader source texts and the report written when shader compiles or links fail. Each
 * source is held to a known length, an FNV-1a hash and the absence of newlines, and is
 * spot-checked for the uniform declarations the program feeds. The report tests drive
 * shaderCheckReport with two callbacks, one saying whether a check passed and one giving its
 * information log. They compare the whole text, so the report's order, wording and log cut-off are
 * all fixed.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "render/ShaderSources.h"
#include "render/Shaders.h"

namespace {

// 64-bit FNV-1a: starting from the FNV offset basis, each byte is XORed into the hash and the hash
// is then multiplied by the FNV prime, so one changed character changes the result.
uint64_t fnv1a(const char* text) {
    uint64_t hash = 1469598103934665603ull;
    for (const char* p = text; *p; ++p) hash = (hash ^ static_cast<unsigned char>(*p)) * 1099511628211ull;
    return hash;
}

// Only the checks listed in failing are reported as failed; every other check passes, and each log
// reads "log".
std::string allFailedExcept(std::initializer_list<ShaderCheck> failing) {
    return shaderCheckReport(
        [&](ShaderCheck c) {
            for (ShaderCheck f : failing)
                if (f == c) return false;
            return true;
        },
        [](ShaderCheck) { return std::string("log"); });
}

}  // namespace

// The sources go to the driver as they stand; any edit, even of a blank, shows here.
TEST(ShaderSources, AreExactlyTheKnownText) {
    struct {
        const char* name;
        const char* source;
        size_t length;
        uint64_t hash;
    } cases[] = {
        {"water vertex", kWaterVertexSource, 195, 0x325ed232900f80f8ull},
        {"water fragment", kWaterFragmentSource, 694, 0xda104390b93440bdull},
        {"air vertex", kAirVertexSource, 168, 0x7d550e8680a51dbeull},
        {"air fragment", kAirFragmentSource, 434, 0x3f383b88fffb0620ull},
        {"kite vertex", kKiteVertexSource, 1579, 0xd8d8c3cc1b8e708cull},
        {"kite fragment", kKiteFragmentSource, 613, 0x49930cac17dfa910ull},
        {"particle fragment", kParticleFragmentSource, 459, 0x8b0bd90d496dfd91ull},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(std::strlen(c.source), c.length) << c.name;
        EXPECT_EQ(fnv1a(c.source), c.hash) << c.name;
        EXPECT_EQ(std::strchr(c.source, '\n'), nullptr) << c.name;
    }
}

TEST(ShaderSources, VertexSourcesKeepTheirBlanks) {
    for (const char* source : {kWaterVertexSource, kAirVertexSource, kKiteVertexSource}) {
        std::string s(source);
        // A vertex source ends with a closing brace and one blank, and keeps two blanks after the
        // semicolon before gl_TexCoord[0].
        EXPECT_EQ(s.substr(s.size() - 2), "} ");
        EXPECT_NE(s.find(";  gl_TexCoord[0]="), std::string::npos);
    }
}

TEST(ShaderSources, DeclareTheUniformsTheProgramsAreFedThrough) {
    struct {
        const char* source;
        const char* declaration;
    } cases[] = {
        {kWaterFragmentSource, "uniform sampler2D tex,bump,refr;"},
        {kWaterFragmentSource, "uniform vec3 campos;"},
        {kAirFragmentSource, "uniform vec3 campos;"},
        {kKiteVertexSource, "uniform vec3 kitepointsLE[11];uniform vec3 kitepointsTE[11];"},
        {kKiteFragmentSource, "uniform vec3 campos;"},
        {kParticleFragmentSource, "uniform float timestep;uniform float windspeed;"},
    };
    for (const auto& c : cases)
        EXPECT_NE(std::string(c.source).find(c.declaration), std::string::npos) << c.declaration;
}

TEST(ShaderChecks, NothingIsPrintedWhenEverythingCompilesAndLinks) {
    EXPECT_EQ(allFailedExcept({}), "");
}

TEST(ShaderChecks, KiteLinkIsReportedBeforeItsFragmentShaderWithZero) {
    // Each failure gives a line "<label> error 0" followed by its log and a newline. The kite link
    // line comes before the kite fragment line because that is the table order.
    EXPECT_EQ(allFailedExcept({ShaderCheck::KiteFragment, ShaderCheck::KiteProgram}),
              "kite shader link error 0\nlog\n"
              "kite frag shader compile error 0\nlog\n");
}

TEST(ShaderChecks, EveryFailureInTableOrder) {
    std::string report = shaderCheckReport([](ShaderCheck) { return false; },
                                           [](ShaderCheck) { return std::string(); });
    EXPECT_EQ(report,
              "vertex shader compile error 0\n\n"
              "frag shader compile error 0\n\n"
              "shader link error 0\n\n"
              "air vertex shader compile error 0\n\n"
              "air frag shader compile error 0\n\n"
              "air shader link error 0\n\n"
              "kite vertex shader compile error 0\n\n"
              "kite shader link error 0\n\n"
              "kite frag shader compile error 0\n\n"
              "particle shader link error 0\n\n"
              "particle frag shader compile error 0\n\n");
}

TEST(ShaderChecks, InformationLogIsCutAtTheLimit) {
    std::string longLog(2000, 'x');
    std::string report = shaderCheckReport(
        [](ShaderCheck c) { return c != ShaderCheck::AirVertex; },
        [&](ShaderCheck) { return longLog; });
    // Only the air vertex check fails, with a 2000-character log, and the report keeps only the
    // first kShaderInfoLogLimit characters of that log.
    EXPECT_EQ(report, "air vertex shader compile error 0\n" +
                          std::string(kShaderInfoLogLimit, 'x') + "\n");
}
