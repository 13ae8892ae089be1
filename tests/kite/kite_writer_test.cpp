/*
 * Tests saving a kite with writeKiteFile and with the console save prompt. Kites come from fixture
 * text and are written into temporary folders, then either read back or compared byte for byte
 * with the expected record formats. The failure tests force errors through a file-size limit, a
 * read-only folder, a folder at the target and bad paths. Each checks that one fixed message is
 * printed and that the old content survives. The prompt tests feed answers through a temporary
 * FILE and check the returned path, the printed filter text and that the working folder is
 * unchanged.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "kite/Kite.h"
#include "kite/KiteFile.h"
#include "support/ConsoleCapture.h"
#include "support/KiteFixtures.h"
#include "support/TempFiles.h"

namespace {

// Every failed save must print exactly this line, newline included, because the tests compare the
// whole console output with it.
const char* const kSaveFailed = "Instellingen konden niet opgeslagen worden\n";

// A kite with awkward values: negatives, exponents, a fixed node and pulley, an
// untextured node, more digits than the file keeps.
std::string awkwardKiteText() {
    // The values are chosen so that rounding to the file's decimals shows up: 0.3333333 and
    // 0.1234567 have more digits than are written. 12345 makes one node and one pulley fixed, and
    // the strong line carries the negative tag -4.
    return flyableKiteText() +
           ".node -1.23456 7.65432e1 0.00004 0.3333333 0.1234567 -1 /37\n"
           ".node 2 3 4 12345 1 0\n"
           ".polygon 37 38 1\n"
           ".strongline 37 38 -4\n"
           ".pulley -0.0004 2.5555 1e2 12345 37 38 0\n"
           ".pulley 1 1 1 0.7777 1 2 3\n";
}

// A failed write is only recorded with EXPECT, so the file is still read back and the caller's
// count checks show what went wrong.
std::unique_ptr<CKite> saveAndReadBack(const CKite& kite, const CTempDir& dir) {
    std::string path = dir.file("saved.k");
    EXPECT_TRUE(writeKiteFile(kite, path.c_str()));
    return std::make_unique<CKite>(path.c_str());
}

void expectNear(const Vec3& a, const Vec3& b, float tolerance) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

TEST(KiteWriter, SavedKiteReadsBackWithTheSameRecords) {
    auto kite = readKiteText(awkwardKiteText());
    CTempDir dir;
    auto back = saveAndReadBack(*kite, dir);

    ASSERT_EQ(back->nodeCount, kite->nodeCount);
    for (int i = 0; i < kite->nodeCount; ++i) {
        SCOPED_TRACE(i);
        const CKiteNode& a = *kite->nodes[i];
        const CKiteNode& b = *back->nodes[i];
        // Positions are written with four decimals, so each coordinate may be off by up to 0.00005
        // after rounding; the bound grows with the position's length to allow for float precision.
        // Mass is also written to four decimals and multiplied by 1.2 on reading, hence 0.00006 ×
        // 1.2. Textures keep six decimals.
        expectNear(b.initialPosition, a.initialPosition, 0.00005f * (1 + length(a.position)));
        EXPECT_NEAR(b.mass, a.mass, 0.00006f * 1.2f);
        EXPECT_EQ(b.isFixed(), a.isFixed());
        EXPECT_NEAR(b.texT, a.texT, 0.0000005f);
        EXPECT_NEAR(b.texS, a.texS, 0.0000005f);
    }
    ASSERT_EQ(back->polygonCount, kite->polygonCount);
    for (int i = 0; i < kite->polygonCount; ++i)
        for (int k = 0; k < 3; ++k) EXPECT_EQ(back->polygons[i]->indices[k], kite->polygons[i]->indices[k]);
    ASSERT_EQ(back->lineCount, kite->lineCount);
    for (int i = 0; i < kite->lineCount; ++i) {
        EXPECT_EQ(back->lines[i]->indexA, kite->lines[i]->indexA);
        EXPECT_EQ(back->lines[i]->indexB, kite->lines[i]->indexB);
    }
    ASSERT_EQ(back->strongLineCount, kite->strongLineCount);
    for (int i = 0; i < kite->strongLineCount; ++i) {
        EXPECT_EQ(back->strongLines[i]->indexA, kite->strongLines[i]->indexA);
        EXPECT_EQ(back->strongLines[i]->indexB, kite->strongLines[i]->indexB);
        EXPECT_EQ(back->strongLines[i]->tag, kite->strongLines[i]->tag);
    }
    ASSERT_EQ(back->pulleyCount, kite->pulleyCount);
    for (int i = 0; i < kite->pulleyCount; ++i) {
        SCOPED_TRACE(i);
        const CKitePulley& a = *kite->pulleys[i];
        const CKitePulley& b = *back->pulleys[i];
        // Pulleys are written with three decimals, so their tolerances are ten times the node
        // ones.
        expectNear(b.initialPosition, a.initialPosition, 0.0005f * (1 + length(a.position)));
        EXPECT_NEAR(b.mass, a.mass, 0.0006f * 1.2f);
        EXPECT_EQ(b.isFixed(), a.isFixed());
        for (int k = 0; k < 3; ++k) EXPECT_EQ(b.indices[k], a.indices[k]);
    }
}

// Records come out grouped by kind in the order nodes, polygons, lines, strong lines, pulleys,
// whatever order the text had. Each node ends with /index in place of its own comment. Masses are
// written in file units, so the 0.6 read from 0.5 is saved as 0.5000, and 12345 is written back
// unchanged. Pulley numbers keep three decimals.
TEST(KiteWriter, WritesTheExactRecordFormatsInTableOrder) {
    auto kite = readKiteText(
        ".node 1 2 3 0.5 0.25 0.75 /ignored\n"
        ".node -1.5 0 2 12345 -1 -1\n"
        ".node 0 1 0 1 0 0\n"
        ".pulley 1 2 3 0.5 0 1 2\n"
        ".strongline 0 1 42\n"
        ".line 1 2\n"
        ".polygon 0 1 2\n");
    // The designed shape is saved, not the shape in flight.
    kite->nodes[0]->position = Vec3{9, 9, 9};
    kite->pulleys[0]->position = Vec3{9, 9, 9};
    CTempDir dir;
    std::string path = dir.file("exact.k");
    ASSERT_TRUE(writeKiteFile(*kite, path.c_str()));
    EXPECT_EQ(readWholeFile(path),
              ".node 1.0000 2.0000 3.0000 0.5000 0.250000 0.750000 /0\n"
              ".node -1.5000 0.0000 2.0000 12345.0000 -1.000000 -1.000000 /1\n"
              ".node 0.0000 1.0000 0.0000 1.0000 0.000000 0.000000 /2\n"
              ".polygon 0 1 2\n"
              ".line 1 2\n"
              ".strongline 0 1 42\n"
              ".pulley 1.000 2.000 3.000 0.500 0 1 2\n");
    // Nothing but the target is left in the folder.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()),
                            std::filesystem::directory_iterator()),
              1);
}

// The 5000-byte old file is longer than the new content, so any leftover bytes would show after
// the single node record.
TEST(KiteWriter, ReplacesAnExistingFile) {
    auto kite = readKiteText(".node 1 2 3 1 0 0\n");
    CTempDir dir;
    std::string path = dir.file("old.k");
    writeTextFile(path, std::string(5000, 'o'));
    ASSERT_TRUE(writeKiteFile(*kite, path.c_str()));
    EXPECT_EQ(readWholeFile(path), ".node 1.0000 2.0000 3.0000 1.0000 0.000000 0.000000 /0\n");
}

// A save that fails must say so and leave whatever stood at the target as it was.
class FailedSave : public testing::Test {
protected:
    // Each test gets a freshly read flyable kite, and dir is a new temporary folder per test.
    void SetUp() override { kite = readKiteText(flyableKiteText()); }

    // The whole console output must be the one failure line and nothing more.
    void expectFailedSave(const std::string& path) {
        CConsoleCapture console;
        EXPECT_FALSE(writeKiteFile(*kite, path.c_str()));
        EXPECT_EQ(console.take(), kSaveFailed);
    }

    std::unique_ptr<CKite> kite;
    CTempDir dir;
    const std::string oldContent = ".node 0 0 0 1 0 0 /the old kite\n";
};

TEST_F(FailedSave, WriteErrorLeavesTheOldFileByteForByte) {
    std::string path = dir.file("kite.k");
    writeTextFile(path, oldContent);
    // Let the file system refuse to grow any file past 256 bytes while the kite is
    // written; this fails the write even for a privileged user.
    struct rlimit saved;
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    struct rlimit small = saved;
    small.rlim_cur = 256;
    // SIGXFSZ would otherwise end the process when a write passes the limit; ignoring it makes the
    // write return an error instead.
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    expectFailedSave(path);
    // The limit is restored before anything else writes, so the checks below and later tests run
    // without the 256-byte cap.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_EQ(readWholeFile(path), oldContent);
    // The target must be the folder's only entry, so the failed save left no other file behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()),
                            std::filesystem::directory_iterator()),
              1);
}

TEST_F(FailedSave, ReadOnlyFolderLeavesTheOldFileByteForByte) {
    std::string path = dir.file("kite.k");
    writeTextFile(path, oldContent);
    // 0555 removes write permission from the folder but keeps it readable and searchable. A user
    // who can still write is skipped, because the save would succeed.
    chmod(dir.path().c_str(), 0555);
    if (access(dir.path().c_str(), W_OK) == 0) GTEST_SKIP() << "a privileged user writes anyway";
    expectFailedSave(path);
    EXPECT_EQ(readWholeFile(path), oldContent);
}

// A directory at the target must survive with its contents, and no other entry may appear beside
// it.
TEST_F(FailedSave, TargetThatIsAFolderStaysAFolder) {
    std::string path = dir.file("folder.k");
    std::filesystem::create_directory(path);
    writeTextFile(path + "/inside.k", oldContent);
    expectFailedSave(path);
    EXPECT_TRUE(std::filesystem::is_directory(path));
    EXPECT_EQ(readWholeFile(path + "/inside.k"), oldContent);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()),
                            std::filesystem::directory_iterator()),
              1);
}

// Neither a path under folders that do not exist nor an empty path may be created; both must fail
// with the same message.
TEST_F(FailedSave, MissingFolderOrEmptyPath) {
    expectFailedSave(dir.file("no/such/folder/kite.k"));
    expectFailedSave("");
}

// The console stand-in for the save dialog.
struct PromptCase {
    const char* name;
    const char* input;
    const char* path;  // empty: the dialog failed
};
void PrintTo(const PromptCase& c, std::ostream* os) { *os << c.name; }

// The default .k is added only when the last path part has no extension: my.kites/wing gets .k,
// and .wing counts as having none. A trailing \r from a Windows line end is dropped, and only the
// first line is taken.
const PromptCase kPromptCases[] = {
    {"empty_answer", "\n", ""},
    {"end_of_input", "", ""},
    {"name_without_extension", "mykite\n", "mykite.k"},
    {"name_with_extension", "mykite.kite\n", "mykite.kite"},
    {"dot_only_in_folder", "my.kites/wing\n", "my.kites/wing.k"},
    {"hidden_name", ".wing\n", ".wing.k"},
    {"windows_line_end", "wing\r\n", "wing.k"},
    {"last_line_without_end", "wing", "wing.k"},
    {"only_first_line", "first.k\nsecond.k\n", "first.k"},
};

class SavePrompt : public testing::TestWithParam<PromptCase> {};

// The answers sit in a temporary FILE rewound to its start, and the working folder is compared
// before and after the prompt. The filter text must be shown for every answer. The failure line
// must appear exactly once when the expected path is empty, and never otherwise.
TEST_P(SavePrompt, GivesThePathOrFails) {
    const PromptCase& c = GetParam();
    FILE* in = std::tmpfile();
    ASSERT_NE(in, nullptr);
    std::fputs(c.input, in);
    std::rewind(in);
    char before[4096], after[4096];
    ASSERT_NE(getcwd(before, sizeof before), nullptr);
    CConsoleCapture console;
    std::string path = promptKitePath(in);
    std::string out = console.take();
    std::fclose(in);
    ASSERT_NE(getcwd(after, sizeof after), nullptr);
    EXPECT_STREQ(after, before);
    EXPECT_EQ(path, c.path);
    EXPECT_NE(out.find("Kite files(*.k)"), std::string::npos) << out;
    EXPECT_NE(out.find("All Files(*.*)"), std::string::npos) << out;
    bool failed = *c.path == '\0';
    EXPECT_EQ(countOccurrences(out, "failed to browse file\n"), failed ? 1 : 0) << out;
}

INSTANTIATE_TEST_SUITE_P(Answers, SavePrompt, testing::ValuesIn(kPromptCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A 300-character name is refused. The rest of that line is consumed, so the next prompt reads
// next and returns next.k rather than the leftover characters.
TEST(SavePrompt, OverLongNameFailsAndDropsTheRestOfTheLine) {
    FILE* in = std::tmpfile();
    ASSERT_NE(in, nullptr);
    std::fputs((std::string(300, 'k') + "\nnext\n").c_str(), in);
    std::rewind(in);
    CConsoleCapture console;
    EXPECT_EQ(promptKitePath(in), "");
    EXPECT_NE(console.take().find("failed to browse file\n"), std::string::npos);
    EXPECT_EQ(promptKitePath(in), "next.k");
    std::fclose(in);
}

// The empty input makes the dialog fail. The working folder is switched to an empty temporary
// folder so that any file written under a relative name would show up there. Results are captured
// first, and the old folder is restored before the checks that could end the test early.
TEST(SaveCommand, CancelledDialogPrintsBothMessagesAndWritesNothing) {
    auto kite = readKiteText(".node 1 2 3 1 0 0\n");
    CTempDir dir;
    char before[4096];
    ASSERT_NE(getcwd(before, sizeof before), nullptr);
    ASSERT_EQ(chdir(dir.path().c_str()), 0);
    FILE* in = std::tmpfile();
    ASSERT_NE(in, nullptr);
    CConsoleCapture console;
    bool saved = saveKiteInteractive(*kite, in);
    std::string out = console.take();
    std::fclose(in);
    bool folderEmpty = std::filesystem::is_empty(dir.path());
    ASSERT_EQ(chdir(before), 0);
    EXPECT_FALSE(saved);
    size_t browse = out.find("failed to browse file\n");
    size_t failed = out.find(kSaveFailed);
    ASSERT_NE(browse, std::string::npos) << out;
    ASSERT_NE(failed, std::string::npos) << out;
    EXPECT_LT(browse, failed);
    EXPECT_TRUE(folderEmpty);
}

// The typed answer is a path in the temporary folder without an extension, so the saved file must
// get .k.
TEST(SaveCommand, TypedNameIsSavedWithTheDefaultExtension) {
    auto kite = readKiteText(".node 1 2 3 1 0 0\n");
    CTempDir dir;
    FILE* in = std::tmpfile();
    ASSERT_NE(in, nullptr);
    std::fputs((dir.file("mine") + "\n").c_str(), in);
    std::rewind(in);
    CConsoleCapture console;
    EXPECT_TRUE(saveKiteInteractive(*kite, in));
    console.take();
    std::fclose(in);
    EXPECT_TRUE(fileExists(dir.file("mine.k")));
}

}  // namespace
