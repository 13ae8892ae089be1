#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer into
# build-asan/ (any report stops the program: -fno-sanitize-recover=all) and runs the
# whole test suite there: the unit tests with leak detection, then the end-to-end tests.
# The programs of the end-to-end tests load the Mesa driver, which keeps allocations of
# its own until exit; leak detection is off for them only (every other check stays on).
# The two-player test starts its programs in network namespaces of their own, where the
# runtime's check that it comes first among the loaded libraries refuses to start them;
# that order check is off for the end-to-end programs as well.
# Usage: scripts/sanitize.sh   (BREEZORA_ASAN_BUILD_TYPE=RelWithDebInfo adds line numbers)
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE="${BREEZORA_ASAN_BUILD_TYPE:-Release}" \
  -DBREEZORA_SANITIZE=ON >/dev/null
# Two jobs at most: the build machines are shared.
cmake --build build-asan -j2

export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
checks=abort_on_error=0:strict_string_checks=1:detect_stack_use_after_return=1
cd build-asan
status=0
ASAN_OPTIONS=$checks:detect_leaks=1 ctest --output-on-failure -j2 -LE e2e || status=1
ASAN_OPTIONS=$checks:detect_leaks=0:verify_asan_link_order=0 ctest --output-on-failure -L e2e || status=1
exit $status
