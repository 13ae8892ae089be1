/*
 * Turns each fuzz input into a file the readers can open, and aborts on any broken expectation.
 * The scratch folder is chosen once per process: /dev/shm if it is a writable directory, otherwise
 * TMPDIR or /tmp.
 */
#include "FuzzInput.h"

#include <cstdio>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

namespace fuzz {

namespace {
std::string scratchFolder() {
    struct stat s;
    if (stat("/dev/shm", &s) == 0 && S_ISDIR(s.st_mode) && access("/dev/shm", W_OK) == 0)
        return "/dev/shm";
    const char* tmp = std::getenv("TMPDIR");
    return tmp && *tmp ? tmp : "/tmp";
}
}  // namespace

std::string writeScratchFile(const char* suffix, const uint8_t* data, size_t size) {
    static const std::string folder = scratchFolder();
    // The process id keeps parallel fuzzing processes apart; within one process, each call with
    // the same suffix overwrites the same file.
    std::string path = folder + "/breezora_fuzz_" + std::to_string(getpid()) + suffix;
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) std::abort();  // nothing can be tested without the scratch file
    if (size && std::fwrite(data, 1, size, f) != size) std::abort();
    std::fclose(f);
    return path;
}

void require(bool condition) {
    if (!condition) std::abort();
}

}  // namespace fuzz

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    if (!std::getenv("BREEZORA_FUZZ_VERBOSE")) std::freopen("/dev/null", "w", stdout);
    fuzz::setUpTarget();
    return 0;
}
