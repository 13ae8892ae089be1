/*
 * Tests the flight script parser one line at a time and as whole scripts. A line is blank, a
 * comment, or a time followed by an event and its values: mouse coordinates from 0 to 1024 and 0
 * to 768, a single character or a named key, or a wind from -90 to 90. A bad line fails with a
 * message that says what is wrong. Whole scripts must keep times in non-decreasing order, and an
 * error names the failing line, or the file when it cannot be opened.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "FlightScript.h"

TEST(FlightScript, GoodLines) {
    struct Case {
        const char* text;
        bool isEvent;
        double time;
        FlightEventKind kind;
        int x, y, key;
        float wind;
    };
    using K = FlightEventKind;
    // Non-event lines only have isEvent checked, so their K::Key and zero fields are placeholders.
    const Case cases[] = {
        {"", false, 0, K::Key, 0, 0, 0, 0},
        {"   \t ", false, 0, K::Key, 0, 0, 0, 0},
        {"# a comment", false, 0, K::Key, 0, 0, 0, 0},
        {"  #0 key r", false, 0, K::Key, 0, 0, 0, 0},
        {"0 mouse 512 384", true, 0, K::Mouse, 512, 384, 0, 0},
        {"1.5 mouse 0 768", true, 1.5, K::Mouse, 0, 768, 0, 0},
        {"2e-1 mouse 1024 0", true, 0.2, K::Mouse, 1024, 0, 0, 0},
        {"3 key r", true, 3, K::Key, 0, 0, 'r', 0},
        {"3 key space", true, 3, K::Key, 0, 0, ' ', 0},
        {"3 key enter", true, 3, K::Key, 0, 0, 13, 0},
        {"3 key #", true, 3, K::Key, 0, 0, '#', 0},  // the key, not a comment
        {"4 hold z   # edge", true, 4, K::Hold, 0, 0, 'z', 0},
        {"\t5\trelease\tz", true, 5, K::Release, 0, 0, 'z', 0},
        {"6 wind -90", true, 6, K::Wind, 0, 0, 0, -90.0f},
        {"6 wind 37.5", true, 6, K::Wind, 0, 0, 0, 37.5f},
    };
    for (const Case& c : cases) {
        CFlightEvent e;
        // isEvent starts true so the blank and comment cases show that the parser clears it.
        bool isEvent = true;
        std::string error;
        ASSERT_TRUE(parseFlightLine(c.text, e, isEvent, error)) << c.text << ": " << error;
        EXPECT_EQ(isEvent, c.isEvent) << c.text;
        if (!c.isEvent) continue;
        EXPECT_DOUBLE_EQ(e.time, c.time) << c.text;
        EXPECT_EQ(e.kind, c.kind) << c.text;
        EXPECT_EQ(e.x, c.x) << c.text;
        EXPECT_EQ(e.y, c.y) << c.text;
        EXPECT_EQ(e.key, c.key) << c.text;
        EXPECT_FLOAT_EQ(e.wind, c.wind) << c.text;
    }
}

TEST(FlightScript, BadLinesSayWhatIsWrong) {
    struct Case {
        const char* text;
        const char* message;  // part of the error
    };
    // 'KEY' fails, so event names are case-sensitive; '-1' and 'nan' fail as times, 'inf' fails as
    // a wind, and mouse values must be whole numbers.
    const Case cases[] = {
        {"abc key r", "not a time"},
        {"-1 key r", "not a time"},
        {"nan key r", "not a time"},
        {"1", "missing"},
        {"1 jump", "unknown event 'jump'"},
        {"1 KEY r", "unknown event"},
        {"1 mouse 10", "needs two values"},
        {"1 mouse 10 2.5", "mouse Y"},
        {"1 mouse -1 10", "mouse X"},
        {"1 mouse 1025 10", "mouse X"},
        {"1 mouse 10 769", "mouse Y"},
        {"1 key", "needs a value"},
        {"1 key rr", "not a key"},
        {"1 hold tab", "not a key"},
        {"1 wind 91", "wind"},
        {"1 wind fast", "wind"},
        {"1 wind inf", "wind"},
        {"1 key r r", "unexpected 'r'"},
        {"1 wind 10 knots", "unexpected 'knots'"},
    };
    for (const Case& c : cases) {
        CFlightEvent e;
        // Only the return value and the error text are checked here, so the starting value of
        // isEvent does not matter.
        bool isEvent = false;
        std::string error;
        EXPECT_FALSE(parseFlightLine(c.text, e, isEvent, error)) << c.text;
        EXPECT_NE(error.find(c.message), std::string::npos) << c.text << " gave: " << error;
    }
}

TEST(FlightScript, ScriptKeepsOrderAndNamesTheBadLine) {
    std::istringstream good("# start\n0 mouse 600 384\n\n0 hold z\n0.5 release z\n0.5 key r\n");
    CFlightScript script;
    std::string error;
    ASSERT_TRUE(parseFlightScript(good, script, error)) << error;
    ASSERT_EQ(script.events.size(), 4u);
    EXPECT_EQ(script.events[0].kind, FlightEventKind::Mouse);
    // Line numbers count comment and blank lines too: 'hold z' is the fourth line of the text.
    EXPECT_EQ(script.events[1].line, 4);
    EXPECT_EQ(script.events[3].key, 'r');

    std::istringstream bad("0 key r\n# fine\n1 key\n");
    EXPECT_FALSE(parseFlightScript(bad, script, error));
    EXPECT_EQ(error.rfind("line 3: ", 0), 0u) << error;

    // Equal times pass, as with the two events at 0.5 above, but a time earlier than the one
    // before fails on its own line.
    std::istringstream backwards("2 key r\n1 key f\n");
    EXPECT_FALSE(parseFlightScript(backwards, script, error));
    EXPECT_EQ(error.rfind("line 2: ", 0), 0u) << error;
}

TEST(FlightScript, MissingFileIsNamed) {
    CFlightScript script;
    std::string error;
    EXPECT_FALSE(loadFlightScript("/nonexistent/flight.txt", script, error));
    EXPECT_NE(error.find("/nonexistent/flight.txt"), std::string::npos);
}
