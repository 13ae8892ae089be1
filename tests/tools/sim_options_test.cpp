/*
 * Tests the command-line parser of the headless simulator through a helper that puts a program
 * name in front of the arguments, where argv[0] would be. The defaults are the kite path
 * objects/kite.k, no script, no trace file and a trace row every step. Every flag takes one value;
 * a missing or bad value, an unknown flag or a bare argument is refused with a non-empty message.
 */
#include <gtest/gtest.h>

#include <vector>

#include "SimOptions.h"

namespace {
bool parse(std::vector<const char*> args, CSimOptions& options, std::string& error) {
    args.insert(args.begin(), "breezora_sim");
    return parseSimArguments(static_cast<int>(args.size()), args.data(), options, error);
}
}  // namespace

TEST(SimOptions, DefaultsAndEveryOption) {
    CSimOptions options;
    std::string error;
    ASSERT_TRUE(parse({}, options, error));
    EXPECT_EQ(options.kitePath, "objects/kite.k");
    EXPECT_TRUE(options.scriptPath.empty());
    EXPECT_TRUE(options.csvPath.empty());
    EXPECT_EQ(options.every, 1);

    ASSERT_TRUE(parse({"--kite", "a.k", "--script", "s.txt", "--seconds", "2.5", "--csv", "-",
                       "--every", "10"},
                      options, error))
        << error;
    EXPECT_EQ(options.kitePath, "a.k");
    EXPECT_EQ(options.scriptPath, "s.txt");
    EXPECT_DOUBLE_EQ(options.seconds, 2.5);
    EXPECT_EQ(options.csvPath, "-");
    EXPECT_EQ(options.every, 10);
    EXPECT_FALSE(options.help);

    // The same options object is reused, so help is set on top of the values parsed just before.
    ASSERT_TRUE(parse({"--help"}, options, error));
    EXPECT_TRUE(options.help);
}

TEST(SimOptions, BadArgumentsAreRefused) {
    // seconds must be positive, finite and not as large as 1e8, every must be a positive whole
    // number, and the csv path must not be empty.
    const std::vector<std::vector<const char*>> cases = {
        {"--kite"},          {"--seconds", "0"},  {"--seconds", "-1"}, {"--seconds", "x"},
        {"--seconds", "1e8"}, {"--seconds", "nan"}, {"--every", "0"},  {"--every", "1.5"},
        {"--every", "ten"},  {"--csv", ""},       {"--frames", "3"},   {"kite.k"},
    };
    for (const auto& args : cases) {
        CSimOptions options;
        std::string error;
        EXPECT_FALSE(parse(args, options, error)) << args[0];
        EXPECT_FALSE(error.empty()) << args[0];
    }
}
