/*
 * Tests the headless flight runner. Each case writes the small test kite, parses a timed input
 * script, resets the session, starts the flight and runs it for a number of steps, then reads the
 * CSV trace back from a temporary file and picks out columns by their header name. The cases check
 * the step timing of events, the trace layout, how pointer, key and wind events reach the
 * program's inputs, that two runs give identical traces, and the repeat rate of a held key. Each
 * helper sets the global localKite back to null before its local kite goes out of scope.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "FlightRunner.h"
#include "app/Globals.h"
#include "kite/Kite.h"
#include "support/CommandFixture.h"
#include "support/SmallKite.h"

namespace {

// Rewinds first because writing leaves the file position at the end of the trace, then appends
// 4096-byte chunks until fread returns 0.
std::string readAll(FILE* f) {
    std::string text;
    std::rewind(f);
    char buffer[4096];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) text.append(buffer, n);
    return text;
}

// Loads the small kite afresh, flies it through the script and returns the trace.
std::string flyTrace(const std::string& scriptText, long steps, int every,
                     float riderHeight = 13.4f) {
    CFlightScript script;
    std::istringstream in(scriptText);
    std::string error;
    // EXPECT rather than ASSERT, since ASSERT cannot be used in a function that returns a value; a
    // parse failure is reported but the flight still runs.
    EXPECT_TRUE(parseFlightScript(in, script, error)) << error;
    CKite kite(writeSmallKiteFile("runner_kite.k", riderHeight).c_str());
    // Clears session state left by an earlier flight before the new flight starts.
    resetFlightSession();
    startFlight(kite);
    // tmpfile opens for update, so the same handle can be rewound and read once runFlight has
    // written to it.
    FILE* csv = std::tmpfile();
    runFlight(script, steps, csv, every);
    std::string trace = readAll(csv);
    std::fclose(csv);
    localKite = nullptr;
    return trace;
}

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);) out.push_back(l);
    return out;
}

// Column `name` of every row of a trace.
std::vector<double> column(const std::string& trace, const std::string& name) {
    // Row 0 is the header; the position of name in it selects which comma-separated cell is read
    // from every later row.
    std::vector<std::string> rows = lines(trace);
    std::vector<double> values;
    if (rows.empty()) return values;
    std::vector<std::string> header;
    std::istringstream h(rows[0]);
    for (std::string c; std::getline(h, c, ',');) header.push_back(c);
    size_t index = 0;
    while (index < header.size() && header[index] != name) ++index;
    for (size_t r = 1; r < rows.size(); ++r) {
        std::istringstream row(rows[r]);
        std::string cell;
        // Reads index + 1 cells so that cell ends up holding column index; for index 0 it reads
        // once.
        for (size_t i = 0; i <= index; ++i) std::getline(row, cell, ',');
        values.push_back(std::stod(cell));
    }
    return values;
}

}  // namespace

using FlightRunner = CommandTest;

// One step is 0.0016 s (625 per second). An event waits for the first step at or after its time,
// so 0.0016 maps to step 1 but 0.00161 to step 2, and 0.8 s to 500.
TEST(FlightRunnerTiming, EventsWaitForTheFirstStepAtOrAfterTheirTime) {
    const std::pair<double, long> cases[] = {{0.0, 0},     {0.0016, 1}, {0.00161, 2},
                                             {0.0032, 2},  {0.8, 500},  {1.0, 625}};
    for (auto [time, step] : cases) EXPECT_EQ(firstStepAtOrAfter(time), step) << time;
    EXPECT_EQ(stepsForSeconds(1.0), 625);
    EXPECT_EQ(stepsForSeconds(0.0016), 1);
}

TEST_F(FlightRunner, TraceHasTheColumnsAndARowPerNSteps) {
    std::vector<std::string> rows = lines(flyTrace("", 10, 3));
    ASSERT_EQ(rows.size(), 5u);  // header, the start, after steps 3, 6 and 9
    EXPECT_EQ(rows[0],
              "t,x0,y0,z0,vx0,vy0,vz0,x9,y9,z9,airborne,mode,unhooked,steer,power,lean,heading");
    EXPECT_EQ(rows[1].rfind("0.0000,", 0), 0u);
    // Row 4 comes after step 9: 9 × 0.0016 = 0.0144 s, printed with four decimals.
    EXPECT_EQ(rows[4].rfind("0.0144,", 0), 0u);
}

TEST_F(FlightRunner, PointerStartsAtTheCentreAndMovesAtItsTime) {
    std::string trace = flyTrace("0.0032 mouse 1024 0\n", 4, 1);
    std::vector<double> steer = column(trace, "steer");
    std::vector<double> power = column(trace, "power");
    ASSERT_EQ(steer.size(), 5u);
    // Rows after steps 0 and 1 still show the centre; the move comes before step 2.
    for (int i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(steer[i], 1.0f) << i;
        EXPECT_FLOAT_EQ(power[i], 1.1925f) << i;
    }
    // The event at 0.0032 falls on step 2 and acts before it, so the row after step 2 is the first
    // to show the pointer at (1024, 0).
    EXPECT_FLOAT_EQ(steer[3], 1.23f);
    EXPECT_FLOAT_EQ(power[3], 1.38f);
}

TEST_F(FlightRunner, KeysAndWindGoThroughTheProgramsInputs) {
    testing::internal::CaptureStdout();
    std::string trace = flyTrace("0 hold t\n0 key r\n0.0016 wind -20\n0.0016 key u\n", 3, 1);
    std::string console = testing::internal::GetCapturedStdout();
    EXPECT_EQ(console, "windspeed:  25\n");
    EXPECT_EQ(simSpeed, 11);  // 't' held: re-run at the 'r' and 'u' key-downs
    EXPECT_FLOAT_EQ(windSpeed, -20.0f);
    std::vector<double> hook = column(trace, "unhooked");
    // The 'u' at 0.0016 falls on step 1 and acts before it, so the third value, the row after step
    // 1, is the first unhooked one.
    EXPECT_EQ(hook, (std::vector<double>{0, 0, 1, 1}));
}

TEST_F(FlightRunner, SameKiteAndScriptGiveIdenticalTraces) {
    const char* script =
        "0 mouse 700 300\n0.05 mouse 800 300\n0.1 hold z\n0.3 release z\n0.3 key space\n"
        "0.4 mouse 300 500\n0.5 key u\n0.6 wind 60\n0.7 hold 4\n0.8 key 3\n";
    std::string first = flyTrace(script, 800, 7);
    std::string second = flyTrace(script, 800, 7);
    // One header line and one start row, plus a row every 7 of the 800 steps: 800 / 7 = 114, so
    // 116 lines.
    EXPECT_EQ(lines(first).size(), 2u + 800 / 7);
    // The second flight also starts from resetFlightSession, so any state the reset failed to
    // clear would show here as a differing trace.
    EXPECT_TRUE(first == second);
}

TEST_F(FlightRunner, AHeldKeyRepeatsEverySixSteps) {
    // The rider hangs far above the sea, so the tuck acts on every repeat; the tuck sets
    // the leg target to exactly 1 and each step fades it, so 1 marks a repeat.
    CFlightScript script;
    std::istringstream in("0 hold 4\n0.0496 release 4\n");
    std::string error;
    ASSERT_TRUE(parseFlightScript(in, script, error)) << error;
    CKite kite(writeSmallKiteFile("runner_kite.k", 200.0f).c_str());
    resetFlightSession();
    startFlight(kite);
    std::vector<long> repeats;
    // With a null file no trace is written; the callback gets each step's zero-based number and
    // records the steps where the target reads exactly 1.
    runFlight(script, 60, nullptr, 1, [&](long step) {
        if (kite.control->legPullTarget[0] == 1.0f) repeats.push_back(step);
    });
    localKite = nullptr;
    // Released before step 31: the repeat due at step 36 never comes.
    EXPECT_EQ(repeats, (std::vector<long>{6, 12, 18, 24, 30}));
}
