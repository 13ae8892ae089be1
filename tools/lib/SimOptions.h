#pragma once
#include <string>

// Command line of breezora_sim.
struct CSimOptions {
    std::string kitePath = "objects/kite.k";
    std::string scriptPath;  // empty: no events
    double seconds = 10.0;
    std::string csvPath;  // empty: no trace; "-": standard output
    int every = 1;
    bool help = false;
};

// Parses argv[1..]; a bad argument gives false and a message.
bool parseSimArguments(int argc, const char* const* argv, CSimOptions& options, std::string& error);

// The --help text.
const char* simUsage();
