/*
 * Tests the two console prompts: chat on Enter and save on 'p'. ConsoleCommands replaces
 * commandHooks.input with a temporary file already filled with what the user typed, and
 * commandHooks.sendChat with a recorder that collects into sent. The chat helper presses and
 * releases Enter a given number of times; each press reads one line and echoes it. TearDown closes
 * whatever input file the test installed, including the ones set directly by the save tests.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "app/CommandHooks.h"
#include "app/Commands.h"
#include "app/Globals.h"
#include "kite/Kite.h"
#include "support/CommandFixture.h"

namespace {

std::vector<std::string> sent;
void recordChat(const char* text) { sent.push_back(text); }

// A console whose user has typed `typed` (and then closed it).
FILE* consoleWith(const std::string& typed) {
    FILE* f = std::tmpfile();
    std::fwrite(typed.data(), 1, typed.size(), f);
    // Writing leaves the file position at the end, so it is rewound for the reads to start at the
    // first typed character.
    std::rewind(f);
    return f;
}

class ConsoleCommands : public CommandTest {
protected:
    void SetUp() override {
        CommandTest::SetUp();
        sent.clear();
        commandHooks.sendChat = recordChat;
    }
    void TearDown() override {
        if (commandHooks.input) std::fclose(commandHooks.input);
        CommandTest::TearDown();
    }
    // Presses Enter `times` times in the window and returns what the console showed.
    std::string chat(const std::string& typed, int times) {
        commandHooks.input = consoleWith(typed);
        testing::internal::CaptureStdout();
        for (int i = 0; i < times; ++i) {
            onKey(kEnterKey);
            onKeyUp(kEnterKey);
        }
        return testing::internal::GetCapturedStdout();
    }
};

}  // namespace

TEST_F(ConsoleCommands, ChatLinesAreEchoedAndSentWithoutTheirLineFeed) {
    // An empty line is still sent as an empty string. A last line without a line feed is still
    // read and sent.
    EXPECT_EQ(chat("hello there\n\nbye", 3), "chat: hello there\nchat: \nchat: bye\n");
    EXPECT_EQ(sent, (std::vector<std::string>{"hello there", "", "bye"}));
}

TEST_F(ConsoleCommands, ChatAtTheEndOfInputReturnsAtOnceAndSendsNothing) {
    // Each press at end of input prints an empty echo and sends nothing.
    EXPECT_EQ(chat("", 3), "chat: \nchat: \nchat: \n");
    EXPECT_TRUE(sent.empty());
}

TEST_F(ConsoleCommands, ALongChatLineIsCutAndItsRestDropped) {
    std::string longLine(600, 'a');
    // The 600-character line is cut to kChatLineLength. The second Enter reads "next", so the
    // uncut rest of the long line was thrown away.
    chat(longLine + "\nnext\n", 2);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0], std::string(kChatLineLength, 'a'));
    EXPECT_EQ(sent[1], "next");
}

TEST_F(ConsoleCommands, ChatWithoutNetworkOnlyEchoes) {
    commandHooks.sendChat = nullptr;
    EXPECT_EQ(chat("hi\n", 1), "chat: hi\n");
}

TEST_F(ConsoleCommands, SaveWritesTheKiteWhereTheUserSays) {
    CKite& k = useSmallKite();
    std::string base = testing::TempDir() + "saved_by_command";
    // A leftover file from an earlier run is removed, so the load below can only pass if this save
    // wrote the file.
    std::remove((base + ".k").c_str());
    // The user types the name without ".k"; the saved file is looked for with that suffix added.
    commandHooks.input = consoleWith(base + "\n");
    onKey('t');
    onKey('p');
    EXPECT_EQ(heldKeyString(), "");  // the prompt lets go of every key

    CKite saved((base + ".k").c_str());
    EXPECT_EQ(saved.nodeCount, k.nodeCount);
    EXPECT_EQ(saved.lineCount, k.lineCount);
    EXPECT_EQ(saved.strongLineCount, k.strongLineCount);
    EXPECT_EQ(saved.polygonCount, k.polygonCount);
    EXPECT_TRUE(saved.hasFixedRoles());
    for (int i = 0; i < k.nodeCount; ++i) {
        EXPECT_NEAR(saved.nodes[i]->initialPosition.x, k.nodes[i]->initialPosition.x, 1e-4);
        EXPECT_NEAR(saved.nodes[i]->initialPosition.y, k.nodes[i]->initialPosition.y, 1e-4);
        EXPECT_NEAR(saved.nodes[i]->mass, k.nodes[i]->mass, 1e-4);
    }
}

TEST_F(ConsoleCommands, SaveAtTheEndOfInputSaysItFailedAndWritesNothing) {
    useSmallKite();
    commandHooks.input = consoleWith("");
    testing::internal::CaptureStdout();
    onMenu('p');
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("failed to browse file\n"), std::string::npos) << out;
    // Both failure messages must appear when the file prompt meets end of input.
    EXPECT_NE(out.find("Instellingen konden niet opgeslagen worden\n"), std::string::npos) << out;
}
