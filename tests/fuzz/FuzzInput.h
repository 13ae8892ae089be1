#pragma once
// Helpers shared by the fuzz targets: the readers under test take file names, so each
// input is written to a scratch file first, in memory-backed storage when there is any.
#include <cstddef>
#include <cstdint>
#include <string>

namespace fuzz {

// A per-process scratch file holding exactly the given bytes; returns its path.
std::string writeScratchFile(const char* suffix, const uint8_t* data, size_t size);

// A broken expectation stops the run like a sanitizer report, keeping the input.
void require(bool condition);

// Each target's one-time set-up, called after the readers' console lines have been sent
// away (they would flood the fuzzer's own output; BREEZORA_FUZZ_VERBOSE=1 keeps them).
void setUpTarget();

}  // namespace fuzz
