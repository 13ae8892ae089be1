#pragma once
// Helpers shared by the fuzz targets: the readers under test take file names, so each
// input is written to a scratch file first, in memory-backed storage when there is any.
#include <cstddef>
#include <cstdint>
#include <string>

namespace fuzz {

// A per-process scratch file holding exactly the given bytes; returns its path.
std::string writeScratchFile(const char* suffix, const uint8_t* data, size_t size);

// Stops the readers' console lines from flooding the fuzzer's own output.
void silenceConsole();

}  // namespace fuzz
