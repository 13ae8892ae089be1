/*
 * Table-driven tests for extensionListHas. It must report a name only when the name equals a whole
 * space-separated word of a GL extension string; empty, null or partial matches must report it as
 * absent.
 */
#include <gtest/gtest.h>

#include "app/Extensions.h"

namespace {

struct ExtensionCase {
    const char* what;
    const char* list;
    const char* name;
    bool expected;
};

const char* const kDriverList =
    "GL_ARB_multitexture GL_ARB_vertex_buffer_object GL_EXT_framebuffer_object "
    "GL_ARB_vertex_shader GL_ARB_fragment_shader";

// The last five cases put a partial match before the real word. This checks that the search keeps
// going after it rejects a partial hit. "overlapping repeats" glues the name onto itself inside a
// single word.
const ExtensionCase kCases[] = {
    {"first word", kDriverList, "GL_ARB_multitexture", true},
    {"middle word", kDriverList, "GL_EXT_framebuffer_object", true},
    {"last word, no trailing space", kDriverList, "GL_ARB_fragment_shader", true},
    {"last word before a trailing space", "GL_A GL_B ", "GL_B", true},
    {"the only word", "GL_ARB_vertex_shader", "GL_ARB_vertex_shader", true},
    {"prefix of a word", kDriverList, "GL_ARB_vertex", false},
    {"prefix of the last word", kDriverList, "GL_ARB_fragment", false},
    {"suffix of a word", kDriverList, "vertex_shader", false},
    {"suffix of the first word", kDriverList, "ARB_multitexture", false},
    {"inside a longer name", kDriverList, "framebuffer", false},
    {"longer than every word", kDriverList, "GL_ARB_vertex_shader_extended", false},
    {"name with a space", kDriverList, "GL_ARB_vertex_shader GL_ARB_fragment_shader", false},
    {"name of a lone space", kDriverList, " ", false},
    {"empty name", kDriverList, "", false},
    {"empty list", "", "GL_ARB_vertex_shader", false},
    {"whole word after a prefix match", "GL_EXT_foo_bar GL_EXT_foo", "GL_EXT_foo", true},
    {"whole word after a suffix match", "XGL_EXT_foo GL_EXT_foo", "GL_EXT_foo", true},
    {"whole word after a match inside a word", "aGL_EXT_foob GL_EXT_foo", "GL_EXT_foo", true},
    {"only partial matches, repeated", "GL_EXT_foo_a GL_EXT_foo_b xGL_EXT_foo", "GL_EXT_foo",
     false},
    {"overlapping repeats", "GL_EXT_aGL_EXT_a GL_EXT_a", "GL_EXT_a", true},
};

TEST(ExtensionList, WholeWordsOnly) {
    for (const ExtensionCase& c : kCases)
        EXPECT_EQ(extensionListHas(c.list, c.name), c.expected) << c.what << ": " << c.name;
}

TEST(ExtensionList, NoListOrNoNameIsUnsupported) {
    // A context without an extension string (or no name at all) must not crash the test.
    EXPECT_FALSE(extensionListHas(nullptr, "GL_ARB_vertex_shader"));
    // A null name is reported as absent, the same as an empty one.
    EXPECT_FALSE(extensionListHas(kDriverList, nullptr));
}

}  // namespace
