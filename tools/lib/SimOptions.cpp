/*
 * Parses the breezora_sim command line into CSimOptions and supplies its help text.
 * parseSimArguments walks argv from index 1. It treats --help or -h as a flag and every other
 * known option as a name followed by one value. Numeric values go through parsePositive, which
 * uses strtod and rejects empty, partial, out-of-range, non-finite or non-positive text. The first
 * bad argument stops parsing with a message in error and leaves options partly filled.
 */
#include "SimOptions.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {

// Longest flight accepted: well inside the step counter's range.
constexpr double kMaxSeconds = 1.0e7;

bool parsePositive(const char* text, double& value) {
    char* end = nullptr;
    // strtod sets errno only on a range error, so it is cleared first; otherwise an earlier error
    // would reject good text.
    errno = 0;
    value = std::strtod(text, &end);
    // *text rejects an empty string, which strtod reads as 0 with nothing consumed. *end == '\0'
    // rejects trailing text such as '10s'. isfinite rejects 'inf' and 'nan', which strtod accepts.
    return *text && *end == '\0' && errno == 0 && std::isfinite(value) && value > 0.0;
}

}  // namespace

const char* simUsage() {
    return "usage: breezora_sim [--kite FILE] [--script FILE] [--seconds S] [--csv FILE] [--every N]\n"
           "\n"
           "Flies a kite without a window: loads the kite, trims its control lines as the\n"
           "program does at start-up and runs the simulation for S simulated seconds\n"
           "(0.0016 s a step), feeding timed inputs through the program's own keyboard,\n"
           "pointer and wind handling. The program's console lines (jump statistics, wind\n"
           "changes) are printed as they happen.\n"
           "\n"
           "  --kite FILE     kite file to fly (default objects/kite.k)\n"
           "  --script FILE   timed inputs, below (default: none)\n"
           "  --seconds S     simulated time to fly (default 10)\n"
           "  --csv FILE      write a trace; '-' writes it to standard output and moves the\n"
           "                  console lines to standard error\n"
           "  --every N       one trace row per N steps (default 1); a row for the start too\n"
           "  --help          this text\n"
           "\n"
           "At the start the rider is hooked in, the wind is 48 and the pointer rests at the\n"
           "window centre (512, 384), as if just moved there. The world is open sea.\n"
           "\n"
           "Script: one event a line, T the simulated time in seconds; '#' starts a comment.\n"
           "Events run in order before the first step at or after their time; times must not\n"
           "decrease.\n"
           "  T mouse X Y    pointer moves to window pixels X (0..1024), Y (0..768); each move\n"
           "                 takes steering a fifth of the way to its target, as with a mouse\n"
           "  T key C        key C pressed and released\n"
           "  T hold C       key C held down (edge z, x and the tricks 1 2 4 5 q w repeat\n"
           "                 every 6 steps while held)\n"
           "  T release C    key C let go\n"
           "  T wind W       wind speed W (-90..90; shown halved as knots)\n"
           "C is one character or the word space or enter.\n"
           "\n"
           "Trace columns: t,x0,y0,z0,vx0,vy0,vz0,x9,y9,z9,airborne,mode,unhooked,steer,\n"
           "power,lean,heading (node 0 the rider, node 9 the middle of the leading edge).\n"
           "\n"
           "Exit status: 0 done; 1 the kite, script or trace file could not be used;\n"
           "2 bad arguments.\n";
}

bool parseSimArguments(int argc, const char* const* argv, CSimOptions& options, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        const char* arg = argv[i];
        // --help does not stop the loop, so a later bad option still makes parsing fail.
        if (std::strcmp(arg, "--help") == 0 || std::strcmp(arg, "-h") == 0) {
            options.help = true;
            continue;
        }
        const char* names[] = {"--kite", "--script", "--seconds", "--csv", "--every"};
        bool known = false;
        // Only names in this list take a value below. Anything else, including a stray value with
        // no option before it, is reported as unknown.
        for (const char* name : names) known = known || std::strcmp(arg, name) == 0;
        if (!known) {
            error = std::string("unknown option '") + arg + "'";
            return false;
        }
        // A known option given as the last argument has no value to take.
        if (i + 1 >= argc) {
            error = std::string(arg) + " needs a value";
            return false;
        }
        // The increment consumes the value, so the loop does not read it again as an option.
        const char* value = argv[++i];
        if (std::strcmp(arg, "--kite") == 0) {
            options.kitePath = value;
        } else if (std::strcmp(arg, "--script") == 0) {
            options.scriptPath = value;
        } else if (std::strcmp(arg, "--csv") == 0) {
            options.csvPath = value;
        } else if (std::strcmp(arg, "--seconds") == 0) {
            // For example, '0', '-1', '2e7' and 'abc' all fail here.
            if (!parsePositive(value, options.seconds) || options.seconds > kMaxSeconds) {
                error = std::string("--seconds needs a number of seconds above 0 and at most 1e7, not '") +
                        value + "'";
                return false;
            }
        } else {
            double every;
            // Whole numbers only: '2.5' fails the floor test. The 1e9 cap keeps the cast to int in
            // range.
            if (!parsePositive(value, every) || every != std::floor(every) || every > 1.0e9) {
                error = std::string("--every needs a whole number of steps, 1 or more, not '") + value + "'";
                return false;
            }
            options.every = static_cast<int>(every);
        }
        // This runs after the value is stored, so an empty --kite, --script or --csv value is
        // rejected here. Empty numeric values have already failed in parsePositive.
        if (*value == '\0') {
            error = std::string(arg) + " needs a value";
            return false;
        }
    }
    return true;
}
