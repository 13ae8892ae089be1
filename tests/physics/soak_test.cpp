// The soak tool as a test: a short restless flight over land, run as two separate
// processes with one seed, must stay sound and end in bit-identical node positions;
// another seed must fly another way (else the input never reached the kite).
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <sys/wait.h>

namespace {
struct CSoakRun {
    int status = -1;
    std::string output;
};

CSoakRun runSoak(const std::string& arguments) {
    // The tool reads objects/ from the run directory, like the programs.
    std::string command = std::string("cd '") + BREEZORA_BUILD_DIR + "' && ./soak --land --quiet " +
                          arguments + " 2>&1";
    CSoakRun run;
    FILE* p = popen(command.c_str(), "r");
    if (!p) return run;
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, p)) run.output += buffer;
    run.status = pclose(p);
    return run;
}

// The hash printed on the tool's result line, or empty.
std::string hashOf(const CSoakRun& run) {
    size_t at = run.output.find("hash ");
    return at == std::string::npos ? std::string() : run.output.substr(at + 5, 16);
}
}  // namespace

TEST(Soak, ShortFlightStaysSoundAndRepeatsBitForBit) {
    const CSoakRun first = runSoak("--steps 300000 --seed 7");
    const CSoakRun second = runSoak("--steps 300000 --seed 7");
    ASSERT_EQ(first.status, 0) << first.output;
    ASSERT_EQ(second.status, 0) << second.output;
    ASSERT_EQ(hashOf(first).size(), 16u) << first.output;
    EXPECT_EQ(hashOf(first), hashOf(second)) << first.output << second.output;

    const CSoakRun other = runSoak("--steps 20000 --seed 8");
    const CSoakRun same = runSoak("--steps 20000 --seed 7");
    ASSERT_EQ(other.status, 0) << other.output;
    EXPECT_NE(hashOf(other), hashOf(same)) << other.output << same.output;
}

TEST(Soak, RefusesBadArgumentsAndKitesThatCannotFly) {
    for (const char* arguments : {"--steps 0", "--steps ten", "--seed", "--wings 2",
                                  "--kite /nonexistent.k"})
        EXPECT_EQ(WEXITSTATUS(runSoak(arguments).status), 2) << arguments;
}
