#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer into
# build-asan/ (any report stops the program: -fno-sanitize-recover=all) and runs the
# whole test suite there, unit and end-to-end.
# Usage: scripts/sanitize.sh [ctest arguments...]
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBREEZORA_SANITIZE=ON >/dev/null
# Two jobs at most: the build machines are shared.
cmake --build build-asan -j2

export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:strict_string_checks=1:detect_stack_use_after_return=1
cd build-asan
ctest --output-on-failure -j2 "$@"
