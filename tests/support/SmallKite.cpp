/*
 * Writes the text and file of a small kite used by tests. It holds 37 nodes (rider, bar ends,
 * feet, a three-row canopy, bridle points, board ends and a board-normal point), then canopy
 * triangles, three lines and sixteen strong lines. Every height is given relative to the rider
 * height h, so one argument moves the whole system up or down.
 */
#include "support/SmallKite.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <unistd.h>

namespace {

void node(std::string& out, float x, float y, float z, float mass) {
    char line[128];
    std::snprintf(line, sizeof line, ".node %.4f %.4f %.4f %.4f 0.5 0.5\n", x, y, z, mass);
    out += line;
}

void record(std::string& out, const char* keyword, int a, int b, int c = -1) {
    char line[96];
    // A negative c, the default, writes only two indices, as .line needs; .polygon and .strongline
    // pass a third.
    if (c < 0)
        std::snprintf(line, sizeof line, "%s %d %d\n", keyword, a, b);
    else
        std::snprintf(line, sizeof line, "%s %d %d %d\n", keyword, a, b, c);
    out += line;
}

}  // namespace

std::string smallKiteText(float h) {
    std::string k = "# small test kite: rider, bar, feet, a 3 x 9 canopy, bridle, board\n";
    node(k, 0.0f, h, 0.0f, 45.0f);            // 0 rider
    node(k, 0.8f, h + 0.6f, -0.5f, 0.5f);     // 1, 2 bar ends
    node(k, 0.8f, h + 0.6f, 0.5f, 0.5f);
    node(k, 0.0f, h - 3.3f, -0.3f, 1.0f);     // 3, 4 foot points
    node(k, 0.0f, h - 3.3f, 0.3f, 1.0f);
    for (int row = 0; row < 3; ++row)         // 5-13, 14-22, 23-31 canopy rows
        for (int i = 0; i < 9; ++i)
            node(k, 25.0f + row, h + 25.0f - 0.3f * row, -4.0f + i, 0.1f);
    node(k, 24.0f, h + 22.0f, -2.0f, 0.05f);  // 32, 33 bridle points
    node(k, 24.0f, h + 22.0f, 2.0f, 0.05f);
    node(k, 0.0f, h - 3.6f, -0.7f, 1.5f);     // 34, 35 board ends
    node(k, 0.0f, h - 3.6f, 0.7f, 1.5f);
    node(k, 0.5f, h - 3.6f, 0.0f, 0.2f);      // 36 board-normal point
    for (int row = 0; row < 2; ++row)
        for (int i = 0; i < 8; ++i) {
            // Each of the 2 x 8 cells between two canopy rows gets two triangles; for row 0 and i
            // 0 these are (5, 6, 14) and (6, 15, 14).
            int a = 5 + 9 * row + i;
            record(k, ".polygon", a, a + 1, a + 9);
            record(k, ".polygon", a + 1, a + 10, a + 9);
        }
    record(k, ".line", 1, 32);  // 0, 1 hooked-in front lines
    record(k, ".line", 2, 33);
    record(k, ".line", 0, 9);   // 2 unhooked line
    const int strong[16][2] = {{32, 5}, {32, 7}, {33, 11}, {33, 13}, {1, 23}, {2, 31},
                               {32, 33}, {0, 32}, {0, 33}, {1, 0}, {2, 0}, {5, 13},
                               {23, 31}, {9, 27}, {1, 2}, {3, 4}};
    // The strong line's third number is its index, 0 to 15.
    for (int i = 0; i < 16; ++i) record(k, ".strongline", strong[i][0], strong[i][1], i);
    return k;
}

std::string writeSmallKiteFile(const std::string& name, float riderHeight) {
    // Per process: ctest runs test cases in parallel processes that write the same name.
    std::string path = testing::TempDir() + std::to_string(getpid()) + "_" + name;
    FILE* f = std::fopen(path.c_str(), "w");
    EXPECT_NE(f, nullptr) << path;
    // If the open fails, the failure is recorded and the path is still returned, with nothing
    // written.
    if (!f) return path;
    std::string text = smallKiteText(riderHeight);
    std::fwrite(text.data(), 1, text.size(), f);
    std::fclose(f);
    return path;
}
