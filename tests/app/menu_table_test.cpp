/*
 * Checks that the menu table stays in step with the keyboard commands. Each command entry whose
 * text ends in a bracketed key must carry that key's code as its value. The test also fixes the
 * shape of the main menu and its two submenus.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/MenuTable.h"

// Every entry that names a key in brackets runs that key's command, so the menu and the
// keyboard cannot drift apart; help texts (value 0) name none or several.
TEST(MenuTable, EntriesRunTheKeyTheyName) {
    int commands = 0, helpTexts = 0;
    for (const CMenu& menu : menus)
        for (int i = 0; i < menu.count; ++i) {
            const CMenuEntry& e = menu.entries[i];
            std::string text = e.text;
            // Entries that open a submenu carry no command, so they are left out of both counts.
            if (e.submenu >= 0) continue;
            if (e.value == 0) {
                ++helpTexts;
                continue;
            }
            ++commands;
            size_t open = text.rfind('(');
            if (open == std::string::npos) {
                EXPECT_EQ(text, "Start/stop kitedesign");
                EXPECT_EQ(e.value, 's');
                continue;
            }
            // The hint is taken from after the last '(' up to the last character, which is assumed
            // to be ')'. For example "Faster (t)" gives "t".
            std::string hint = text.substr(open + 1, text.size() - open - 2);
            // The word "enter" stands for code 13, since that key has no printable character.
            if (hint == "enter")
                EXPECT_EQ(e.value, 13) << text;
            else
                EXPECT_EQ(std::string(1, static_cast<char>(e.value)), hint) << text;
        }
    EXPECT_EQ(commands, 20);
    EXPECT_EQ(helpTexts, 3);
}

TEST(MenuTable, MainMenuComesLastAndOpensTheTwoSubmenus) {
    // The main menu must be the last table entry; entries 3 and 4 open submenus 0 and 1.
    ASSERT_EQ(kMainMenu, kMenuCount - 1);
    const CMenu& main = menus[kMainMenu];
    ASSERT_EQ(main.count, 11);
    EXPECT_STREQ(main.entries[2].text, "Start/stop kitedesign");
    EXPECT_EQ(main.entries[2].value, 's');
    EXPECT_STREQ(main.entries[3].text, "Simulation");
    EXPECT_EQ(main.entries[3].submenu, 0);
    EXPECT_STREQ(main.entries[4].text, "View");
    EXPECT_EQ(main.entries[4].submenu, 1);
    EXPECT_EQ(menus[0].count, 6);
    EXPECT_EQ(menus[1].count, 8);
    EXPECT_STREQ(menus[1].entries[5].text, "Fixed - zoom (drag left mouse button)");
    EXPECT_EQ(menus[1].entries[5].value, 0);
}
