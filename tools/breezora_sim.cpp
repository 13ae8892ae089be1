// breezora_sim: flies a kite file without a window, driven by a script of timed inputs,
// and writes a CSV trace of the rider and the kite. Run with --help for the details.
#include <unistd.h>

#include <cstdio>
#include <string>

#include "FlightRunner.h"
#include "FlightScript.h"
#include "SimOptions.h"
#include "kite/Kite.h"

namespace {

int fail(int status, const std::string& message) {
    std::fprintf(stderr, "breezora_sim: %s\n", message.c_str());
    return status;
}

// The trace on standard output must stay clean: the program's console lines, which the
// simulation prints there, are sent to standard error instead.
FILE* traceOnStandardOutput() {
    std::fflush(stdout);
    int traceFd = dup(STDOUT_FILENO);
    if (traceFd < 0 || dup2(STDERR_FILENO, STDOUT_FILENO) < 0) return nullptr;
    return fdopen(traceFd, "w");
}

}  // namespace

int main(int argc, char** argv) {
    CSimOptions options;
    std::string error;
    if (!parseSimArguments(argc, argv, options, error))
        return fail(2, error + " (see breezora_sim --help)");
    if (options.help) {
        std::fputs(simUsage(), stdout);
        return 0;
    }

    CFlightScript script;
    if (!options.scriptPath.empty() && !loadFlightScript(options.scriptPath, script, error))
        return fail(1, error);

    if (FILE* probe = std::fopen(options.kitePath.c_str(), "r"))
        std::fclose(probe);
    else
        return fail(1, "cannot open kite file " + options.kitePath);
    CKite kite(options.kitePath.c_str());
    if (!kite.hasFixedRoles())
        return fail(1, options.kitePath + " cannot be flown: a kite needs at least 37 nodes, 3 lines and "
                                          "16 strong lines in their fixed slots (it has " +
                           std::to_string(kite.nodeCount) + " nodes, " + std::to_string(kite.lineCount) +
                           " lines, " + std::to_string(kite.strongLineCount) + " strong lines)");

    FILE* csv = nullptr;
    if (options.csvPath == "-")
        csv = traceOnStandardOutput();
    else if (!options.csvPath.empty())
        csv = std::fopen(options.csvPath.c_str(), "w");
    if (!options.csvPath.empty() && !csv) return fail(1, "cannot write trace " + options.csvPath);

    resetFlightSession();
    startFlight(kite);
    runFlight(script, stepsForSeconds(options.seconds), csv, options.every);
    std::fflush(stdout);
    if (csv) {
        bool written = !std::ferror(csv);
        written = std::fclose(csv) == 0 && written;
        if (!written) return fail(1, "could not write the whole trace to " + options.csvPath);
    }
    return 0;
}
