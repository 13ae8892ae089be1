/*
 * Builds kites for tests from .k text: the text is written into a temporary directory and read by
 * the CKite constructor. The text helpers give rows of nodes along x and a kite that holds every
 * fixed role.
 */
#include "support/KiteFixtures.h"

#include <cstdio>

#include "kite/Kite.h"
#include "support/TempFiles.h"

std::unique_ptr<CKite> readKiteText(const std::string& text) {
    CTempDir dir;
    std::string path = dir.file("fixture.k");
    writeTextFile(path, text);
    // The directory and its file are removed when dir goes out of scope on return, after the kite
    // has been built from the file.
    return std::make_unique<CKite>(path.c_str());
}

std::string nodesAlongX(int first, int last) {
    std::string text;
    char line[96];
    for (int i = first; i < last; ++i) {
        std::snprintf(line, sizeof line, ".node %d 0 0 1 0.5 0.25\n", i);
        text += line;
    }
    return text;
}

// Lengths chosen so that every trim of the control-line set-up shows: 7 and 8 straddle
// the hooked trim, 9 and 10 straddle 3.015.
const float kFlyableStrongLength[16] = {1, 2, 3, 4, 5, 6, 7, 5, 1, 4, 2, 6, 7, 3, 8, 9};

std::string flyableKiteText() {
    std::string text = "; a kite with every fixed role, for tests\n" + nodesAlongX(0, 37);
    text += ".polygon 5 6 23\n.polygon 6 24 23\n";
    text += ".line 0 1\n.line 0 2\n.line 10 11\n";
    char line[96];
    for (int slot = 0; slot < 16; ++slot) {
        std::snprintf(line, sizeof line, ".strongline 0 %d %d\n",
                      static_cast<int>(kFlyableStrongLength[slot]), 100 + slot);
        text += line;
    }
    text += ".pulley 0 3 4 2 0 1 2\n";
    return text;
}
