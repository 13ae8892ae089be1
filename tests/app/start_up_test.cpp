/*
 * Checks three start-up rules: which kite files kiteCanFly accepts, the one-line report it writes
 * when it refuses, and that a picture declaring any size is never uploaded wider or taller than
 * its pixel block. The fixture gives each test an empty temporary folder. writeKite fills a kite
 * file there with chosen record counts. verdict captures what kiteCanFly prints by handing it a
 * real FILE and then reading that file back.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/Application.h"
#include "kite/Kite.h"
#include "render/Bitmap.h"
#include "render/Textures.h"

namespace {

namespace fs = std::filesystem;

class StartUpChecks : public ::testing::Test {
protected:
    fs::path dir;

    void SetUp() override {
        // The random seed and the test name make the folder name differ from test to test.
        dir = fs::temp_directory_path() /
              ("breezora_startup_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
               "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir);
    }
    // remove_all also deletes the kite and verdict files, so the next test starts from an empty
    // folder.
    void TearDown() override { fs::remove_all(dir); }

    // A kite file with that many records of each kind, every line between existing nodes.
    std::string writeKite(int nodes, int lines, int strongLines) {
        std::string path = (dir / "kite.k").string();
        std::ofstream out(path);
        for (int i = 0; i < nodes; ++i) out << ".node " << i % 7 << " " << 10 + i % 5 << " 0 1 0 0\n";
        for (int i = 0; i < lines; ++i) out << ".line " << i << " " << (i + 5) % nodes << "\n";
        for (int i = 0; i < strongLines; ++i)
            out << ".strongline " << i % nodes << " " << (i + 20) % nodes << " 0\n";
        return path;
    }

    // What kiteCanFly says about kite, and its answer.
    std::string verdict(const CKite* kite, bool& flies) {
        std::string path = (dir / "verdict.txt").string();
        FILE* out = std::fopen(path.c_str(), "w");
        flies = kiteCanFly(kite, out);
        // Closing before reading back flushes what kiteCanFly wrote; without it the read could
        // come back short.
        std::fclose(out);
        std::ifstream in(path);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
};

TEST_F(StartUpChecks, OnlyAKiteWithEveryFixedRoleFlies) {
    // The first row sits exactly at the threshold, and each failing row drops one record kind
    // below 37 nodes, 3 lines or 16 strong lines.
    struct Case {
        const char* what;
        int nodes, lines, strongLines;
        bool flies;
    } cases[] = {
        {"the fewest records that fill every role", 37, 3, 16, true},
        {"more of everything", 60, 8, 30, true},
        {"no board-normal node", 36, 3, 16, false},
        {"no unhooked line", 37, 2, 16, false},
        {"strong lines short of the last role", 37, 3, 15, false},
        {"only nodes", 37, 0, 0, false},
    };
    for (const Case& c : cases) {
        // Each case builds a fresh kite from a file rewritten with that case's counts.
        CKite kite(writeKite(c.nodes, c.lines, c.strongLines).c_str());
        bool flies = false;
        std::string said = verdict(&kite, flies);
        EXPECT_EQ(flies, c.flies) << c.what;
        if (c.flies) {
            EXPECT_EQ(said, "") << c.what;
        } else {
            // One line that names the file, what it holds and what it needs.
            std::string holds = "it has " + std::to_string(kite.nodeCount) + " nodes, " +
                                std::to_string(kite.lineCount) + " lines and " +
                                std::to_string(kite.strongLineCount) + " strong lines";
            EXPECT_NE(said.find("objects/kite.k"), std::string::npos) << c.what << ": " << said;
            EXPECT_NE(said.find(holds), std::string::npos) << c.what << ": " << said;
            EXPECT_NE(said.find("at least 37 nodes, 3 lines and 16 strong lines"), std::string::npos)
                << said;
            // The only newline is the last character, so the report is one line that ends in a
            // newline.
            EXPECT_EQ(said.find('\n'), said.size() - 1) << c.what << ": " << said;
        }
    }
}

TEST_F(StartUpChecks, MissingKiteFileOrNoKiteCannotFly) {
    CKite missing((dir / "absent.k").string().c_str());
    bool flies = true;
    // A file that cannot be opened reads as a kite with no records, so all three counts in the
    // report are 0.
    EXPECT_NE(verdict(&missing, flies).find("it has 0 nodes, 0 lines and 0 strong lines"),
              std::string::npos);
    EXPECT_FALSE(flies);
    flies = true;
    // verdict passes nullptr straight through to kiteCanFly, which must refuse it.
    EXPECT_NE(verdict(nullptr, flies).find("cannot start"), std::string::npos);
    EXPECT_FALSE(flies);
}

// A picture that declares the wrong size keeps that size, but its pixel block holds only
// 256 x 256 pixels: start-up must never upload more than the block.
TEST_F(StartUpChecks, WronglySizedPictureUploadsWithinItsBlock) {
    struct Case {
        uint16_t width, height;
    } cases[] = {{512, 512}, {1024, 256}, {256, 300}, {128, 64}, {0, 0}};
    for (const Case& c : cases) {
        std::string path = (dir / "picture.bmp").string();
        {
            // Only the 'B','M' signature and the two size fields are set; the rest of the 54-byte
            // header is zero, and no pixel data follows.
            unsigned char header[54] = {'B', 'M'};
            // Sizes go in little-endian, width at byte 18 and height at byte 22, so 1024 becomes
            // the bytes 0x00, 0x04.
            header[18] = c.width & 0xff, header[19] = c.width >> 8;
            header[22] = c.height & 0xff, header[23] = c.height >> 8;
            std::ofstream(path, std::ios::binary).write(reinterpret_cast<char*>(header), 54);
        }
        CBitmap picture;
        ReadBitmap(path.c_str(), picture);
        EXPECT_EQ(picture.width, c.width);
        EXPECT_LE(uploadExtent(picture.width), static_cast<uint32_t>(kBitmapSize));
        EXPECT_LE(uploadExtent(picture.height), static_cast<uint32_t>(kBitmapSize));
        // A smaller declared size is uploaded as declared.
        EXPECT_EQ(uploadExtent(picture.width), std::min<uint32_t>(c.width, kBitmapSize));
        EXPECT_EQ(uploadExtent(picture.height), std::min<uint32_t>(c.height, kBitmapSize));
    }
}

}  // namespace
